// Scrolling the table through the two lists: the scroll bar and the lists' paging keys.
#include <windows.h>

#include <algorithm>

#include "provio/ui/main_window_parts.h"
#include "provio/ui/program.h"
#include "provio/resources/resource.h"

namespace provio {

namespace {

ScrollRequest RequestOf(int code) {
    switch (code) {
    case SB_LINEUP: return ScrollRequest::LineUp;
    case SB_LINEDOWN: return ScrollRequest::LineDown;
    case SB_PAGEUP: return ScrollRequest::PageUp;
    case SB_PAGEDOWN: return ScrollRequest::PageDown;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: return ScrollRequest::Thumb;
    case SB_TOP: return ScrollRequest::Top;
    case SB_BOTTOM: return ScrollRequest::Bottom;
    default: return ScrollRequest::Other;
    }
}

// Line 7 on a full page; a table of fewer than eight records ends on an earlier line, and
// selecting the missing line 7 would leave the selection where it was.
int LastShownLine(const MainWindow& w) {
    const auto lines = static_cast<int>(SendMessageA(w.listEnglish, LB_GETCOUNT, 0, 0));
    return std::min(lines, static_cast<int>(kLinesPerPage)) - 1;
}

}  // namespace

void Scroll(MainWindow& w, int code, int32_t thumb) {
    const int32_t p = ScrollTarget(RequestOf(code), w.scrollPosition, Engine().DbCount(), thumb);
    w.scrollPosition = p;
    if (p != w.previousScrollPosition) {
        SetScrollPos(w.scrollBar, SB_CTL, p, TRUE);
        w.firstShown = p;
        SendMessageA(w.window, WM_COMMAND, IDM_REFRESH_LIST, 0);
    }
    w.previousScrollPosition = p;
}

LRESULT OnVScroll(MainWindow& w, WPARAM wParam, LPARAM lParam) {
    const int code = LOWORD(wParam);
    int32_t thumb = HIWORD(wParam);
    // The message carries only 16 bits of the position; a larger table needs the full one.
    if ((code == SB_THUMBTRACK || code == SB_THUMBPOSITION) &&
        reinterpret_cast<HWND>(lParam) == w.scrollBar && LastFirstShown(Engine().DbCount()) > 0xFFFF) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_TRACKPOS;
        // Taken only when it agrees with the 16 bits the message carries.
        if (GetScrollInfo(w.scrollBar, SB_CTL, &info) && (info.nTrackPos & 0xFFFF) == thumb) {
            thumb = info.nTrackPos;
        }
    }
    Scroll(w, code, thumb);
    return 0;
}

LRESULT OnListKey(MainWindow& w, WORD key, WORD caret) {
    switch (key) {
    case VK_RETURN:
        if (TheProgram().settings.EditOnEnter()) RunCommand(w, IDM_EDIT);
        return -1;
    case VK_PRIOR: Scroll(w, SB_PAGEUP, 0); return -1;
    case VK_NEXT: Scroll(w, SB_PAGEDOWN, 0); return -1;
    case VK_END:
        Scroll(w, SB_BOTTOM, 0);
        SelectLine(w, LastShownLine(w));
        return -2;
    case VK_HOME:
        Scroll(w, SB_TOP, 0);
        SelectLine(w, 0);
        return -2;
    case VK_UP:
        if (caret == 0) Scroll(w, SB_LINEUP, 0);
        return -1;
    case VK_DOWN:
        if (caret == kLinesPerPage - 1) {
            Scroll(w, SB_LINEDOWN, 0);
            SelectLine(w, kLinesPerPage - 1);
        }
        return -1;
    default: return -1;
    }
}

}  // namespace provio
