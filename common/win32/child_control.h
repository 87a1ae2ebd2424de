// Creates a child control and gives it its font in one call.
#pragma once

#include <windows.h>

namespace suite::win32 {

struct ChildPlace {
    int x, y, width, height;
};

// A visible child (WS_CHILD | WS_VISIBLE are added to style) of parent with the control id id,
// created with the parent's module instance, so classes the program registered are found.
// font, when not null, is sent with WM_SETFONT (without redrawing); the caller keeps owning it.
// Returns nullptr when the control could not be created.
HWND CreateChild(HWND parent, const char* className, const char* text, DWORD style, ChildPlace place,
                 int id, HFONT font = nullptr, DWORD exStyle = 0);

}  // namespace suite::win32
