// The status bar of the main window: date and time panes, and pane 0 stretched over the whole
// bar while a menu is open so that long prompts stay readable.
#pragma once

#include "lexomo/core/texts.h"

#include <ctime>
#include <string>

namespace lexomo {

// The run time's default locale: month/day/year with two digits each; 24-hour time.
std::string StatusDate(const std::tm& local);
std::string StatusTime(const std::tm& local);

// The layout of pane 0: command id, style and width.
struct PaneLayout {
    unsigned id = 0;
    unsigned style = 0;
    int width = -1;
};

inline constexpr int kStretchedPaneWidth = 16384;
// The flags of the menu-selection notification that says the menu closed (with no menu).
inline constexpr unsigned kMenuClosedFlags = 0xFFFF;

// Follows the menu notifications. The window applies the layout each call returns.
class MenuPaneState {
public:
    // A popup menu opens: the first time while a menu is active, pane 0's layout is saved and
    // the stretched layout returned; otherwise nothing changes (false).
    bool OnPopupOpened(const PaneLayout& current, PaneLayout& stretched);
    // A menu-selection notification. kMenuClosedFlags with no menu means the menu closed: the saved
    // layout, if one was saved, comes back (true, into restored). Any other notification marks
    // a menu active.
    bool OnMenuSelect(unsigned flags, bool hasMenu, PaneLayout& restored);
    bool Stretched() const { return saved_.width != -1; }

private:
    PaneLayout saved_;
    bool menuActive_ = false;
};

}  // namespace lexomo
