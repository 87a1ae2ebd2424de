// DLG_AUFGABE: chooses which bookmarked proverb is the question of a task.
#include "dialog_common.h"
#include "dialogs.h"
#include "program.h"
#include "resource.h"

namespace provio {

namespace {

// Writes the English text of each bookmarked slot into its static control; slot n is
// IDC_TASK_TEXT1 + n - 1, and its button is IDC_TASK_BUTTON1 + n - 1.
void ShowBookmarks(HWND dialog, const Marks& marks) {
    LumbraEngine& engine = TheProgram().engine;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const int32_t record = marks.Bookmark(slot);
        std::string text;
        // A bookmark beyond the end of the table (after a clean-up) shows no text.
        if (record != kEmptySlot && engine.DbRead(record) != kNoRecord) {
            text = engine.DbGetField(kFieldEnglish);
        }
        SetDlgItemTextA(dialog, IDC_TASK_TEXT1 - 1 + slot, text.c_str());
        // Only an empty slot loses its button; a bookmark past the table's end keeps an enabled
        // button with an empty text.
        if (record == kEmptySlot) EnableWindow(GetDlgItem(dialog, IDC_TASK_BUTTON1 - 1 + slot), FALSE);
    }
}

}  // namespace

INT_PTR CALLBACK DLGAufgabe(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (INT_PTR brush = DialogColours(message, wParam)) return brush;
    switch (message) {
    case WM_INITDIALOG:
        // lParam is the Marks address RunTaskDialog passes; it is used only here, while the modal
        // call keeps the marks alive.
        ShowBookmarks(dialog, *reinterpret_cast<const Marks*>(lParam));
        PlaceOverMain(dialog);
        return TRUE;
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        if (id >= IDC_TASK_BUTTON1 && id < IDC_TASK_BUTTON1 + kSlotCount) {
            // The slot number, counting from 1, is the result: the second button gives 2. OK and
            // Cancel give 0, meaning none.
            EndDialog(dialog, id - IDC_TASK_BUTTON1 + 1);
            return TRUE;
        }
        switch (id) {
        case IDOK:
        case IDCANCEL:
            EndDialog(dialog, 0);
            return TRUE;
        case IDC_HELP_BUTTON:
            HelpTopic(dialog, "Bestimmen der Frage");
            return TRUE;
        }
        break;
    }
    }
    return FALSE;
}

INT_PTR RunTaskDialog(HWND owner, const Marks& marks) {
    return DialogBoxParamA(TheProgram().instance, "DLG_AUFGABE", owner, DLGAufgabe,
                           reinterpret_cast<LPARAM>(&marks));
}

}  // namespace provio
