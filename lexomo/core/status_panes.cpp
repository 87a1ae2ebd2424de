/*
 * Formats the status bar's date and time as three two-digit fields, and tracks whether pane 0 is
 * stretched for an open menu. A saved layout whose width is -1 means not stretched. So
 * OnPopupOpened saves only on the first popup, and OnMenuSelect restores the layout and resets
 * saved_ on close.
 */
#include "lexomo/core/status_panes.h"

#include <cstdio>

namespace lexomo {
namespace {

std::string TwoDigits(int a, char separator, int b, int c) {
    char text[16];
    // Each field is cut to two digits with % 100, so the text is always 8 characters and fits the
    // 16-byte buffer. For example, tm_year 126 prints as 26.
    std::snprintf(text, sizeof text, "%02d%c%02d%c%02d", a % 100, separator, b % 100, separator,
                  c % 100);
    return text;
}

}  // namespace

std::string StatusDate(const std::tm& local) {
    return TwoDigits(local.tm_mon + 1, '/', local.tm_mday, local.tm_year % 100);
}

std::string StatusTime(const std::tm& local) {
    return TwoDigits(local.tm_hour, ':', local.tm_min, local.tm_sec);
}

bool MenuPaneState::OnPopupOpened(const PaneLayout& current, PaneLayout& stretched) {
    if (!menuActive_ || Stretched()) return false;
    saved_ = current;
    stretched = current;
    stretched.width = kStretchedPaneWidth;
    return true;
}

bool MenuPaneState::OnMenuSelect(unsigned flags, bool hasMenu, PaneLayout& restored) {
    if (flags == kMenuClosedFlags && !hasMenu && Stretched()) {
        restored = saved_;
        saved_ = PaneLayout{};
        menuActive_ = false;
        return true;
    }
    menuActive_ = true;
    return false;
}

}  // namespace lexomo
