// The info dialog "H": what the table is, how it delivers, its hot key and version.
#pragma once

#include <windows.h>

#include <string>

namespace kv32 {

void RunInfoDialog(HINSTANCE instance, HWND owner, const std::string& hotkeyText);
// Centres a window on the work area (the screen without the taskbar).
void CenterOnWorkArea(HWND window);

}  // namespace kv32
