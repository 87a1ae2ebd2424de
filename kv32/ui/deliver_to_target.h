// Hands the selected character or a generated text to the application in use: the table
// minimises itself so the system re-activates that application, then types or pastes.
#pragma once

#include <windows.h>

#include <string>

#include "kv32/ui/table_state.h"

namespace kv32 {

void DeliverCharacter(ProgramState& program);
void PasteLongDate(ProgramState& program);
void PasteTime(ProgramState& program);
void PasteNumbering(ProgramState& program, int lineCount);
void PasteWeekdays(ProgramState& program);
void PasteMonths(ProgramState& program);
void PasteContactText(ProgramState& program, const std::string& text);

void MinimiseTable(HWND window);

}  // namespace kv32
