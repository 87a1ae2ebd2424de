// frmAbout: the modal About window without title bar, centred and on top.
#pragma once

#include <windows.h>

namespace quirkle {

void ShowAboutForm(HINSTANCE instance, HWND owner);

}  // namespace quirkle
