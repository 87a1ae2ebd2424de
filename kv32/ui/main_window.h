// The main window of the resident table (class "clsKV32"): creation, the message, key and
// command tables, its place on the screen and the question before it leaves memory.
#pragma once

#include <windows.h>

#include "kv32/ui/table_state.h"
#include "kv32/core/texts.h"

namespace kv32 {

extern const char kClassName[];  // "clsKV32"

// The window's state travels in CreateWindowExA's creation parameter.
LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

void PlaceWindow(HWND window, bool atBottom);

// The class kClassName: double clicks, the program's icon and menu, light grey.
bool RegisterMainClass(HINSTANCE instance);
// The table window, minimised at the top right of the screen, without Maximise and Size in
// its system menu; nullptr when it cannot be made.
HWND CreateMainWindow(HINSTANCE instance, ProgramState& program);

}  // namespace kv32
