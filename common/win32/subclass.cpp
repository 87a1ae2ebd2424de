#include "common/win32/subclass.h"

#include <algorithm>
#include <utility>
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

// A critical section, not a slim lock: the 32-bit programs run on Windows XP, which has none.
class TableLock {
public:
    TableLock() { EnterCriticalSection(Section()); }
    ~TableLock() { LeaveCriticalSection(Section()); }
    TableLock(const TableLock&) = delete;
    TableLock& operator=(const TableLock&) = delete;

private:
    struct Initialised {
        Initialised() { InitializeCriticalSection(&section); }
        CRITICAL_SECTION section;
    };
    static CRITICAL_SECTION* Section() {
        static Initialised lock;
        return &lock.section;
    }
};

bool Find(HWND window, Subclassed& found) {
    TableLock lock;
    auto it = std::find_if(g_subclassed.rbegin(), g_subclassed.rend(),
                           [window](const Subclassed& s) { return s.window == window; });
    const bool known = it != g_subclassed.rend();
    if (known) found = *it;
    return known;
}

void Forget(HWND window) {
    TableLock lock;
    g_subclassed.erase(std::remove_if(g_subclassed.begin(), g_subclassed.end(),
                                      [window](const Subclassed& s) { return s.window == window; }),
                       g_subclassed.end());
}

LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Subclassed entry{};
    if (!Find(window, entry)) return DefWindowProcA(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(entry.previous));
        Forget(window);
        return CallWindowProcA(entry.previous, window, message, wParam, lParam);
    }
    return entry.handler(window, message, wParam, lParam, PreviousProc(window, entry.previous));
}

// Enters a window in the table (before its procedure changes: the next message already looks it
// up) or, where our procedure already sits on it, swaps only its handler; true in that case.
bool Remember(HWND window, WNDPROC current, SubclassHandler handler) {
    TableLock lock;
    auto it = std::find_if(g_subclassed.begin(), g_subclassed.end(),
                           [window](const Subclassed& s) { return s.window == window; });
    if (it != g_subclassed.end() && current == SubclassProc) {
        it->handler = std::move(handler);
        return true;
    }
    // An entry without our procedure is left from a window destroyed while another procedure
    // sat on top of ours; its handle now names a new window.
    if (it != g_subclassed.end()) g_subclassed.erase(it);
    g_subclassed.push_back({window, current, std::move(handler)});
    return false;
}

}  // namespace

bool Subclass(HWND window, SubclassHandler handler) {
    if (!IsWindow(window)) return false;
    const auto current = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
    if (!Remember(window, current, std::move(handler)))
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SubclassProc));
    return true;
}

}  // namespace suite::win32
