// The program's modal dialogs, one file each. Every entry point runs its dialog over the main
// window and returns the dialog's result.
#pragma once

#include <windows.h>

#include <cstdint>

#include "provio/app/marks.h"

namespace provio {

// DLG_SUCHEN: true when a record was found; firstShown and line say where it lands.
struct SearchHit {
    int32_t firstShown = 0;
    int32_t line = 0;
};
bool RunSearchDialog(HWND owner, SearchHit& hit);

// DLG_NEU: appends the proverb on OK; 1 after OK and after Abbruch. `added` is the new
// record's number, kNoRecord after Abbruch or a failed append.
INT_PTR RunNewDialog(HWND owner, int32_t& added);

// DLG_EDIT for a record, or kNoRecord when no line is selected: 1 after OK, 0 after Abbruch.
INT_PTR RunEditDialog(HWND owner, int32_t record);

// DLG_BEREINIGEN: 1 when the user agreed to remove the flagged records.
INT_PTR RunCleanupDialog(HWND owner);

// DLG_GRUPPELOESCHEN: removes the chosen groups from every record on OK (1), 0 after Abbruch.
INT_PTR RunGroupDeleteDialog(HWND owner);

// DLG_AUFGABE: the bookmark slot (1 ... 5) chosen as the question, 0 when cancelled.
INT_PTR RunTaskDialog(HWND owner, const Marks& marks);

// DLG_PARAMETER: edits the settings record in memory.
INT_PTR RunOptionsDialog(HWND owner);

// DLG_COPYRIGHT.
void RunCopyrightDialog(HWND owner);

}  // namespace provio
