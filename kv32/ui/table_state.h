// The state of the resident table, one instance for the whole run, owned by WinMain and
// lent to the main window through its creation parameter.
#pragma once

#include <windows.h>

#include <string>

#include "kv32/core/char_table.h"
#include "common/win32/settings_stores.h"
#include "kv32/core/settings.h"

namespace kv32 {

struct TableState {
    int currentCode = kStartCode;
    std::string faceName;  // without list marks, at most 127 characters
    unsigned char charSet = kAnsiCharSet;
    CellSize cell;  // 0 until the first paint
    HWND fontList = nullptr;
    std::string hotkeyText;  // empty when no hot key could be set
};

struct ProgramState {
    HINSTANCE instance = nullptr;
    HWND window = nullptr;
    HWND fontInfoBox = nullptr;
    bool rtfInfo = true;    // deliver through the clipboard with the font
    bool atBottom = false;  // at the bottom of the work area; not saved
    TableState table;
    // The table's section of WIN.INI: read at start and when F12 or a contact key is used,
    // written at exit.
    suite::win32::ProfileStore settings{"", kMaxValueLength};
};

}  // namespace kv32
