// The grid, the large glyph and the status line of the client area, the caret on the
// selected cell, and the moves of the selection by keys, typed characters and clicks.
#pragma once

#include <windows.h>

#include "kv32/ui/table_state.h"

namespace kv32 {

void PaintTable(HWND window, TableState& table);
void PlaceCaret(HWND window, const TableState& table);
void MoveSelection(HWND window, TableState& table, int delta);
void MoveSelectionByKey(HWND window, TableState& table, MoveKey key);
void SelectAtPoint(HWND window, TableState& table, WORD x, WORD y);
void SelectCode(HWND window, TableState& table, unsigned int typed);

}  // namespace kv32
