// frmQuirkle: the viewer window. It shows the current law next to the nerd, in the layout the
// law's length calls for, and ends the program when it is closed.
#pragma once

#include <windows.h>

namespace quirkle {

constexpr char kQuirkleFormClass[] = "QuirkleViewer";

bool RegisterMainClass(HINSTANCE instance);

// Creates the window, sets up what it shows first (the law of this start, the band, the
// position) and shows it. nullptr if the window cannot be created.
HWND ShowQuirkleForm(HINSTANCE instance, HWND owner);

}  // namespace quirkle
