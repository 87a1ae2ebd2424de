/*
 * Builds a zeroed WNDCLASSEXA from the caller's look and registers it, treating a class that is
 * already registered as success.
 */
#include "common/win32/window_class.h"

namespace suite::win32 {

bool RegisterWindowClass(HINSTANCE instance, const char* name, WNDPROC procedure,
                         const WindowClassLook& look) {
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = look.style;
    windowClass.lpfnWndProc = procedure;
    windowClass.cbWndExtra = look.windowExtra;
    windowClass.hInstance = instance;
    windowClass.hIcon = look.icon;
    windowClass.hCursor = look.arrowCursor ? LoadCursorA(nullptr, IDC_ARROW) : nullptr;
    windowClass.hbrBackground = look.background;
    windowClass.lpszMenuName = look.menu;
    windowClass.lpszClassName = name;
    // The || calls GetLastError only after RegisterClassExA returned zero, so an old error from
    // earlier calls never decides success.
    return RegisterClassExA(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace suite::win32
