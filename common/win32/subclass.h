// Subclassing a control: our procedure sees every message first and passes on what it leaves to
// the procedure the control had.
//
// The previous procedure and the handler are kept in a table in the process, not in a window
// property: the control looks them up on every message, and under Wine a property read is a
// round trip to the window server (so is the property the common controls' subclassing keeps).
#pragma once

#include <windows.h>

namespace suite::win32 {

// What a handler passes on to the control's own procedure: `return previous(message, ...)`.
class PreviousProc {
public:
    PreviousProc(HWND window, WNDPROC proc) : window_(window), proc_(proc) {}
    LRESULT operator()(UINT message, WPARAM wParam, LPARAM lParam) const {
        return CallWindowProcA(proc_, window_, message, wParam, lParam);
    }

private:
    HWND window_;
    WNDPROC proc_;
};

using SubclassHandler = LRESULT (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                    const PreviousProc& previous);

// Routes window's messages through handler until the window is destroyed; at WM_NCDESTROY the
// window gets its own procedure back and is forgotten (the handler does not see that message).
// Subclassing a window a second time only changes its handler. False when window is no window.
bool Subclass(HWND window, SubclassHandler handler);

}  // namespace suite::win32
