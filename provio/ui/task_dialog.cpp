// DLG_AUFGABE: chooses which bookmarked proverb is the question of a task.
#include <array>
#include <string>

#include "common/win32/window_state.h"
#include "provio/ui/dialog_common.h"
#include "provio/ui/dialogs.h"
#include "provio/ui/line_tips.h"
#include "provio/ui/program.h"
#include "provio/resources/resource.h"
#include "provio/app/texts.h"

namespace provio {

namespace {

// State of one DLG_AUFGABE run. It is made on RunTaskDialog's stack and attached at WM_INITDIALOG,
// and it lives until DialogBoxParamA returns, which covers every message of the dialog.
struct TaskDialog {
    const Marks* marks = nullptr;
    std::array<std::string, kSlotCount> german;  // for the tips of cut texts
    LineTips tips;
};

// Fills the texts of slots 1 to kSlotCount from the bookmarks and keeps each slot's German text
// for its tip. Slot n uses IDC_TASK_TEXT1 + n - 1 and IDC_TASK_BUTTON1 + n - 1, so both id runs
// must be consecutive.
void ShowBookmarks(HWND dialog, TaskDialog& state) {
    LumbraEngine& engine = TheProgram().engine;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const int32_t record = state.marks->Bookmark(slot);
        std::string text;
        // A bookmark beyond the end of the table (after a clean-up) shows no text.
        if (record != kEmptySlot && engine.DbRead(record) != kNoRecord) {
            // Both fields are read from the record DbRead just made current.
            text = engine.DbGetField(kFieldEnglish);
            state.german[slot - 1] = engine.DbGetField(kFieldGerman);
        }
        SetDlgItemTextA(dialog, IDC_TASK_TEXT1 - 1 + slot, text.c_str());
        // Only an empty slot loses its button; a slot whose record lies past the table's end keeps
        // an enabled button with an empty text.
        if (record == kEmptySlot) EnableWindow(GetDlgItem(dialog, IDC_TASK_BUTTON1 - 1 + slot), FALSE);
    }
}

}  // namespace

INT_PTR CALLBACK DLGAufgabe(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (INT_PTR brush = suite::win32::GreyDialogColours(message, wParam)) return brush;
    // The tips see a message only once state is attached, and they see it ahead of the switch, so
    // every later message reaches them.
    if (auto* state = suite::win32::StateOf<TaskDialog>(dialog)) state->tips.Filter(message, wParam);
    switch (message) {
    case WM_INITDIALOG: {
        TaskDialog& state = *suite::win32::AttachDialogState<TaskDialog>(dialog, lParam);
        ShowBookmarks(dialog, state);
        // The finder maps a point to one of the slot texts and answers with that slot's German
        // text; state is held by reference and lives as long as the dialog.
        state.tips.Attach(dialog, [dialog, &state](POINT p) {
            return StaticTextAt(
                dialog, IDC_TASK_TEXT1, IDC_TASK_TEXT1 + kSlotCount - 1,
                [&state](int id) { return state.german[id - IDC_TASK_TEXT1]; }, p);
        });
        PlaceOverMain(dialog);
        return TRUE;
    }
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        if (id >= IDC_TASK_BUTTON1 && id < IDC_TASK_BUTTON1 + kSlotCount) {
            // A slot button ends the dialog with its slot number, counting from 1: the third
            // button gives 3. OK and Cancel give 0, meaning no question was chosen.
            EndDialog(dialog, id - IDC_TASK_BUTTON1 + 1);
            return TRUE;
        }
        switch (id) {
        case IDOK:
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        case IDC_HELP_BUTTON: HelpTopic(dialog, kHelpTask); return TRUE;
        }
        break;
    }
    }
    return FALSE;
}

INT_PTR RunTaskDialog(HWND owner, const Marks& marks) {
    TaskDialog state;
    // The marks are only read, and they must outlive the modal call.
    state.marks = &marks;
    return DialogBoxParamA(TheProgram().instance, "DLG_AUFGABE", owner, DLGAufgabe,
                           reinterpret_cast<LPARAM>(&state));
}

}  // namespace provio
