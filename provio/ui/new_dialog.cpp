// DLG_NEU: adds a proverb at the end of the table.
#include "common/win32/window_state.h"
#include "provio/ui/dialog_common.h"
#include "provio/ui/dialogs.h"
#include "provio/app/groups.h"
#include "provio/ui/main_window.h"
#include "provio/ui/program.h"
#include "provio/resources/resource.h"
#include "provio/app/texts.h"

namespace provio {

namespace {

// The new record's number, or kNoRecord when none was added.
int32_t AppendRecord(HWND dialog) {
    // The three fields are set on the engine first, then DbAppend adds the record. The new
    // record's number is taken as count - 1; e.g. a count of 500 after the append gives record
    // 499.
    LumbraEngine& engine = TheProgram().engine;
    engine.DbSetField(kFieldEnglish, ControlText(dialog, IDC_EDIT_ENGLISH, kProverbTextRoom));
    engine.DbSetField(kFieldGerman, ControlText(dialog, IDC_EDIT_GERMAN, kProverbTextRoom));
    engine.DbSetField(kFieldGroup, GroupText(CheckedGroups(dialog)));
    // A failing append is not reported; the counter then shows the unchanged count.
    const bool appended = engine.DbAppend();
    // Runs whether or not the append succeeded.
    UpdateRecordCount(TheProgram().mainWindow);
    return appended ? engine.DbCount() - 1 : kNoRecord;
}

}  // namespace

INT_PTR CALLBACK DLGNeueingabe(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (INT_PTR brush = suite::win32::GreyDialogColours(message, wParam)) return brush;
    switch (message) {
    case WM_INITDIALOG:
        // The dialog's state is the int32_t whose address RunNewDialog passes in lParam.
        suite::win32::AttachDialogState<int32_t>(dialog, lParam);
        // Typing is limited to kProverbTextLimit, while the text is read back with room
        // kProverbTextRoom.
        SendDlgItemMessageA(dialog, IDC_EDIT_ENGLISH, EM_LIMITTEXT, kProverbTextLimit, 0);
        SendDlgItemMessageA(dialog, IDC_EDIT_GERMAN, EM_LIMITTEXT, kProverbTextLimit, 0);
        SetGroupCaptions(dialog);
        PlaceOverMain(dialog);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            *suite::win32::StateOf<int32_t>(dialog) = AppendRecord(dialog);
            // OK and Abbruch both end with 1, so the caller tells them apart only through the
            // stored record number.
            EndDialog(dialog, 1);
            return TRUE;
        case IDCANCEL: EndDialog(dialog, 1); return TRUE;
        case IDC_HELP_BUTTON: HelpTopic(dialog, kHelpNew); return TRUE;
        }
        break;
    }
    return FALSE;
}

INT_PTR RunNewDialog(HWND owner, int32_t& added) {
    // Reset first, so a cancelled dialog leaves kNoRecord.
    added = kNoRecord;
    return DialogBoxParamA(TheProgram().instance, "DLG_NEU", owner, DLGNeueingabe,
                           reinterpret_cast<LPARAM>(&added));
}

}  // namespace provio
