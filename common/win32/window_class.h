// Registers a window class with the fields every class of the suite fills the same way.
#pragma once

#include <windows.h>

namespace suite::win32 {

// What sets one class apart from another; what is left out stays zero, as Windows takes it.
struct WindowClassLook {
    UINT style = 0;
    HICON icon = nullptr;         // none: Windows' default application icon
    HBRUSH background = nullptr;  // none: the window paints its whole background itself
    const char* menu = nullptr;   // a menu resource's name or MAKEINTRESOURCEA id
    int windowExtra = 0;          // bytes kept with each window (GetWindowLongPtr)
    bool arrowCursor = true;      // false for windows never shown, which need no cursor
};

// Registers the class name of the module instance with procedure and look; the cursor is the
// system's arrow unless look says otherwise. True when the class is registered, also when this
// module had registered it before (a window of it may have been made twice in one run).
bool RegisterWindowClass(HINSTANCE instance, const char* name, WNDPROC procedure,
                         const WindowClassLook& look = {});

}  // namespace suite::win32
