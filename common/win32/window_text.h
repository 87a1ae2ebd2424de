// A window's text (a control's contents, a window's caption) as a string.
#pragma once

#include <windows.h>

#include <string>

namespace suite::win32 {

// All of it.
std::string WindowText(HWND window);

// At most maxChars characters, as a reader with a buffer of that room sees it.
std::string WindowText(HWND window, int maxChars);

}  // namespace suite::win32
