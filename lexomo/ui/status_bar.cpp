/*
 * Drives a three-pane status control: pane 0 shows a menu prompt or the idle text, and panes 1 and
 * 2 show date and time, each sized to its measured text. texts_ keeps the current text of every
 * pane so that ApplyParts can send all three again after each layout change. widths_ caches the
 * measured clock widths so that UpdateClock re-lays the parts only when one of them changes. Menu
 * notifications pass through menu_, which reports when pane 0 switches to or back from its
 * stretched layout. Resize and UpdateClock do nothing until Create has made the control.
 */
#include "lexomo/ui/status_bar.h"

#include "lexomo/resources/resource.h"
#include "lexomo/ui/trainer.h"

#include "common/win32/child_control.h"
#include "common/win32/gdi.h"

#include <commctrl.h>

namespace lexomo {
namespace {

constexpr int kPanePadding = 8;  // border and margin around a pane's text

// The prompt of a menu command: its string, up to the first line feed.
std::string CommandPrompt(unsigned id) {
    // Id 0 gives an empty prompt without a string-table lookup.
    if (id == 0) return {};
    const std::string prompt = ResourceString(id);
    // find returns npos when there is no line feed, and substr then keeps the whole string; "Opens
    // a file\nOpen" gives "Opens a file".
    return prompt.substr(0, prompt.find('\n'));
}

}  // namespace

bool StatusBar::Create(HWND frame, int id) {
    // The control places and sizes itself along the frame's bottom edge.
    bar_ = suite::win32::CreateChild(frame, STATUSCLASSNAMEA, "", SBARS_SIZEGRIP, {0, 0, 0, 0}, id);
    if (!bar_) return false;
    pane0_ = PaneLayout{0, SBT_NOBORDERS, 0};
    texts_[0] = kIdlePrompt;
    texts_[1] = ResourceString(IDS_DATE_PANE);
    texts_[2] = ResourceString(IDS_TIME_PANE);
    // Both clock widths must be measured before ApplyParts, which derives the pane edges from
    // them.
    widths_[1] = TextWidth(texts_[1]);
    widths_[2] = TextWidth(texts_[2]);
    ApplyParts();
    return true;
}

int StatusBar::TextWidth(const std::string& text) const {
    suite::win32::WindowDc dc(bar_);
    SIZE size{};
    {
        // The inner scope ends the font selection before dc is destroyed. Measuring with the bar's
        // own font makes the width match what the control draws.
        suite::win32::Selection font(dc, reinterpret_cast<HFONT>(SendMessageA(bar_, WM_GETFONT, 0, 0)));
        GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
    }
    return size.cx;
}

void StatusBar::ApplyParts() {
    RECT client;
    GetClientRect(bar_, &client);
    int edges[3];
    const int pane1 = widths_[1] + kPanePadding;
    // Pane 2 gets a vertical scroll bar's width on top of its text width and padding.
    const int pane2 = widths_[2] + kPanePadding + GetSystemMetrics(SM_CXVSCROLL);
    // Stretched: pane 0 has a fixed width and the clock panes follow it. Otherwise the edges are
    // counted back from the right. With client.right 600, pane1 100 and pane2 80, the edges are
    // {420, 520, -1}, and -1 runs the last pane to the bar's end. Pane 0 is clamped to 0 on a
    // narrow bar.
    if (menu_.Stretched()) {
        edges[0] = kStretchedPaneWidth;
        edges[1] = edges[0] + pane1;
        edges[2] = edges[1] + pane2;
    } else {
        edges[2] = -1;
        edges[1] = client.right - pane2;
        edges[0] = edges[1] - pane1;
        if (edges[0] < 0) edges[0] = 0;
    }
    SendMessageA(bar_, SB_SETPARTS, 3, reinterpret_cast<LPARAM>(edges));
    // Every pane's text is sent again, so pane 0 also takes the border style that matches the
    // current layout.
    for (int pane = 0; pane < 3; ++pane) SetPaneText(pane, texts_[pane]);
}

void StatusBar::SetPaneText(int pane, const std::string& text) {
    // Pane 0 loses its borders only while stretched; the style flag shares wParam with the pane
    // index.
    const unsigned style = pane == 0 && menu_.Stretched() ? SBT_NOBORDERS : 0;
    SendMessageA(bar_, SB_SETTEXTA, static_cast<WPARAM>(pane) | style,
                 reinterpret_cast<LPARAM>(text.c_str()));
}

void StatusBar::Resize() {
    if (!bar_) return;
    // The bare WM_SIZE lets the control re-place itself in the frame first, so the parts are
    // computed from its new client width.
    SendMessageA(bar_, WM_SIZE, 0, 0);
    ApplyParts();
}

void StatusBar::UpdateClock() {
    if (!bar_) return;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_s(&local, &now);
    texts_[1] = StatusDate(local);
    texts_[2] = StatusTime(local);
    const int date = TextWidth(texts_[1]);
    const int time = TextWidth(texts_[2]);
    // A width change needs a full relayout, which also sends both clock texts. Otherwise only
    // panes 1 and 2 are sent, and pane 0 is left alone.
    if (date != widths_[1] || time != widths_[2]) {
        widths_[1] = date;
        widths_[2] = time;
        ApplyParts();
        return;
    }
    SetPaneText(1, texts_[1]);
    SetPaneText(2, texts_[2]);
}

void StatusBar::SetPrompt(const std::string& text) {
    texts_[0] = text;
    // Before Create only the stored text changes, and Create then replaces it with the idle
    // prompt.
    if (bar_) SetPaneText(0, text);
}

void StatusBar::OnInitMenuPopup() {
    PaneLayout stretched;
    // Parts are re-laid only when menu_ reports that opening the popup changed the layout;
    // ApplyParts reads menu_.Stretched() for that.
    if (menu_.OnPopupOpened(pane0_, stretched)) ApplyParts();
}

void StatusBar::OnMenuSelect(unsigned item, unsigned flags, HMENU menu) {
    PaneLayout restored;
    // When menu_ hands back the restored layout, pane 0 takes it together with the idle text.
    // ApplyParts then sends everything, so no separate prompt update follows.
    if (menu_.OnMenuSelect(flags, menu != nullptr, restored)) {
        pane0_ = restored;
        texts_[0] = kIdlePrompt;
        ApplyParts();
        return;
    }
    // Pane 0 prompts commands only; a submenu or separator is no command and, like the closed
    // menu, shows the idle text. A command without a prompt leaves the pane empty.
    const bool closed = flags == kMenuClosedFlags && !menu;
    // Flags with MF_POPUP or MF_SEPARATOR set fall back to the idle prompt, just as a closed menu
    // does.
    const bool command = !closed && !(flags & (MF_POPUP | MF_SEPARATOR));
    SetPrompt(command ? CommandPrompt(item) : std::string(kIdlePrompt));
}

}  // namespace lexomo
