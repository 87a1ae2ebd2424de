/*
 * Makes a child control in one call: it is created with the parent's module instance and the given
 * id, then gets its font when one is passed.
 */
#include "common/win32/child_control.h"

namespace suite::win32 {

HWND CreateChild(HWND parent, const char* className, const char* text, DWORD style, ChildPlace place,
                 int id, HFONT font, DWORD exStyle) {
    auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(parent, GWLP_HINSTANCE));
    // For a child window the menu-handle argument carries the control id, so GetDlgItem(parent,
    // id) finds the control.
    HWND child = CreateWindowExA(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, place.x,
                                 place.y, place.width, place.height, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    if (child && font) SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return child;
}

}  // namespace suite::win32
