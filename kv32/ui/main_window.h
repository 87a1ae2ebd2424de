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

}  // namespace kv32
