#include "common/win32/subclass.h"

#include <algorithm>
#include <vector>

namespace suite::win32 {
namespace {

struct Subclassed {
    HWND window;
    WNDPROC previous;
    SubclassHandler handler;
};

// A handful of controls at a time: a vector searched from the end (the newest first) is enough.
// The lock is held only to read or change the table, never while a procedure runs, since a
// procedure may subclass or destroy other windows.
std::vector<Subclassed> g_subclassed;
SRWLOCK g_lock = SRWLOCK_INIT;

bool Find(HWND window, Subclassed& found) {
    AcquireSRWLockShared(&g_lock);
    auto it = std::find_if(g_subclassed.rbegin(), g_subclassed.rend(),
                           [window](const Subclassed& s) { return s.window == window; });
    const bool known = it != g_subclassed.rend();
    if (known) found = *it;
    ReleaseSRWLockShared(&g_lock);
    return known;
}

void Forget(HWND window) {
    AcquireSRWLockExclusive(&g_lock);
    g_subclassed.erase(std::remove_if(g_subclassed.begin(), g_subclassed.end(),
                                      [window](const Subclassed& s) { return s.window == window; }),
                       g_subclassed.end());
    ReleaseSRWLockExclusive(&g_lock);
}

LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Subclassed entry;
    if (!Find(window, entry)) return DefWindowProcA(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(entry.previous));
        Forget(window);
        return CallWindowProcA(entry.previous, window, message, wParam, lParam);
    }
    return entry.handler(window, message, wParam, lParam, PreviousProc(window, entry.previous));
}

}  // namespace

bool Subclass(HWND window, SubclassHandler handler) {
    if (!IsWindow(window)) return false;
    const auto current = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
    AcquireSRWLockExclusive(&g_lock);
    auto it = std::find_if(g_subclassed.begin(), g_subclassed.end(),
                           [window](const Subclassed& s) { return s.window == window; });
    const bool ours = it != g_subclassed.end() && current == SubclassProc;
    if (ours) {
        it->handler = handler;
    } else {
        // An entry without our procedure is left from a window destroyed while another
        // procedure sat on top of ours; its handle now names a new window.
        if (it != g_subclassed.end()) g_subclassed.erase(it);
        // In the table before the procedure changes: the next message already looks it up.
        g_subclassed.push_back({window, current, handler});
    }
    ReleaseSRWLockExclusive(&g_lock);
    if (!ours) SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SubclassProc));
    return true;
}

}  // namespace suite::win32
