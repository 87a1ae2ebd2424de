// The font list: one entry per installed family with its marks, and the selection of an
// entry, which gives the table its face and character set.
#pragma once

#include <windows.h>

#include "kv32/ui/table_state.h"

namespace kv32 {

void FillFontList(HWND window, TableState& table);
// name == nullptr takes the list's present selection; otherwise the first entry that begins
// with name (case-blind) is selected, and the present one stays when none does.
void SelectFont(HWND window, TableState& table, const char* name);
// "<face> TT" as the font shortcuts and a change of the installed fonts ask for it.
std::string TrueTypeEntry(const char* face);

}  // namespace kv32
