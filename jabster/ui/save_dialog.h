// SaveDialog1: the system's save dialog for the archive, asking for a text file.
#pragma once

#include <windows.h>

#include <string>

namespace jabster::ui {

// False when the user cancelled; otherwise path is the chosen file, with ".txt" added when it
// had no extension. The working directory stays where the word lists are.
bool RunSaveDialog1(HWND owner, std::string& path);

}  // namespace jabster::ui
