// DLG_EDIT: changes the texts and groups of the selected proverb.
#include "common/win32/window_state.h"
#include "provio/ui/dialog_common.h"
#include "provio/ui/dialogs.h"
#include "provio/app/groups.h"
#include "provio/ui/program.h"
#include "provio/resources/resource.h"
#include "provio/app/texts.h"

namespace provio {

namespace {

// Lives on RunEditDialog's stack for the whole modal run. Its address arrives as the WM_INITDIALOG
// lParam and is attached to the dialog, so later messages find the record.
struct EditState {
    int32_t record = kNoRecord;
};

// DbRead loads the record into the engine's current record before its fields are taken. The group
// field is parsed into a mask that sets the boxes.
void FillFromRecord(HWND dialog, int32_t record) {
    LumbraEngine& engine = TheProgram().engine;
    engine.DbRead(record);
    SetDlgItemTextA(dialog, IDC_EDIT_ENGLISH, engine.DbGetField(kFieldEnglish).c_str());
    SetDlgItemTextA(dialog, IDC_EDIT_GERMAN, engine.DbGetField(kFieldGerman).c_str());
    SetGroupCaptions(dialog);
    CheckGroups(dialog, ParseGroupValue(engine.DbGetField(kFieldGroup)));
}

void StoreRecord(HWND dialog, int32_t record) {
    LumbraEngine& engine = TheProgram().engine;
    // Read the opened record again: the edit always replaces it, whatever was read meanwhile.
    engine.DbRead(record);
    engine.DbSetField(kFieldEnglish, ControlText(dialog, IDC_EDIT_ENGLISH, kProverbTextRoom));
    engine.DbSetField(kFieldGerman, ControlText(dialog, IDC_EDIT_GERMAN, kProverbTextRoom));
    engine.DbSetField(kFieldGroup, GroupText(CheckedGroups(dialog)));
    // Writes the current record back in place over the record number just read, so the three
    // fields replace the old ones.
    engine.DbRewrite();
}

}  // namespace

INT_PTR CALLBACK DLGEditieren(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (INT_PTR brush = suite::win32::GreyDialogColours(message, wParam)) return brush;
    // This is null until WM_INITDIALOG attaches the state. Only WM_INITDIALOG, after attaching,
    // and the later WM_COMMAND use it.
    auto* state = suite::win32::StateOf<EditState>(dialog);
    switch (message) {
    case WM_INITDIALOG:
        state = suite::win32::AttachDialogState<EditState>(dialog, lParam);
        // With no line selected, the error is shown and the dialog ends at once with 1, the same
        // result as OK, without touching any record.
        if (state->record == kNoRecord) {
            ShowError(dialog, kNoRecordSelected);
            EndDialog(dialog, 1);
            return TRUE;
        }
        // EM_LIMITTEXT limits typing only. The texts that FillFromRecord sets through
        // SetDlgItemTextA may be longer.
        SendDlgItemMessageA(dialog, IDC_EDIT_ENGLISH, EM_LIMITTEXT, kProverbTextLimit, 0);
        SendDlgItemMessageA(dialog, IDC_EDIT_GERMAN, EM_LIMITTEXT, kProverbTextLimit, 0);
        FillFromRecord(dialog, state->record);
        PlaceOverMain(dialog);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            // The record is stored before EndDialog while the controls still exist. Cancel leaves
            // the record untouched.
            StoreRecord(dialog, state->record);
            EndDialog(dialog, 1);
            return TRUE;
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        case IDC_HELP_BUTTON: HelpTopic(dialog, kHelpEdit); return TRUE;
        }
        break;
    }
    return FALSE;
}

INT_PTR RunEditDialog(HWND owner, int32_t record) {
    EditState state{record};
    return DialogBoxParamA(TheProgram().instance, "DLG_EDIT", owner, DLGEditieren,
                           reinterpret_cast<LPARAM>(&state));
}

}  // namespace provio
