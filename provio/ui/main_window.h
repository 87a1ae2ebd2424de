// The main window: toolbar, the two synchronised proverb lists of eight lines, the scroll bar
// over the whole table, the record counter and the status line.
#pragma once

#include <windows.h>

namespace provio {

// The window class of the main window (the list window), by its historical name.
inline constexpr char kMainClassName[] = "TorvaneClass";

// Registers the main window's class, the preview window's class and "QX_3DBorder".
bool RegisterProgramClasses(HINSTANCE instance);

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Creates the main window (not yet shown); nullptr on failure.
HWND CreateMainWindow(HINSTANCE instance);

// Writes the record count into the counter and sets the scroll range to 0 ... count - 8.
void UpdateRecordCount(HWND main);

// Draws the status line's progress bar (value of total).
void ShowProgress(HWND main, long value, long total);

}  // namespace provio
