// DLG_GRUPPELOESCHEN: removes the chosen groups from every proverb.
#include "provio/ui/dialog_common.h"
#include "provio/ui/dialogs.h"
#include "provio/app/groups.h"
#include "provio/ui/main_window.h"
#include "provio/ui/program.h"
#include "provio/resources/resource.h"
#include "provio/app/texts.h"

namespace provio {

namespace {

// For every record, the group value is parsed, the chosen groups are removed from it, and the
// result is written back. The count is taken once before the loop.
void RemoveFromAllRecords(int mask) {
    LumbraEngine& engine = TheProgram().engine;
    HWND main = TheProgram().mainWindow;
    const int32_t count = engine.DbCount();
    for (int32_t i = 0; i < count; ++i) {
        // Reads by number from 0 to count-1, the same numbering DbCount counts.
        engine.DbRead(i);
        engine.DbSetField(
            kFieldGroup, GroupText(RemoveGroups(ParseGroupValue(engine.DbGetField(kFieldGroup)), mask)));
        // Every record is written back, so every deletion flag is cleared as well.
        engine.DbRewrite();
        // i runs 0 ... count-1, so the bar never reaches count itself inside the loop.
        ShowProgress(main, i, count);
    }
}

}  // namespace

INT_PTR CALLBACK DLGGruppeLoeschen(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (INT_PTR brush = suite::win32::GreyDialogColours(message, wParam)) return brush;
    switch (message) {
    case WM_INITDIALOG:
        SetGroupCaptions(dialog);
        PlaceOverMain(dialog);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            // With no box checked the mask is 0, yet every record is still read and rewritten.
            RemoveFromAllRecords(CheckedGroups(dialog));
            EndDialog(dialog, 1);
            // Empties the bar after the loop (0 of 100) once the dialog has been told to end.
            ShowProgress(TheProgram().mainWindow, 0, 100);
            return TRUE;
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        case IDC_HELP_BUTTON: HelpTopic(dialog, kHelpDeleteGroups); return TRUE;
        }
        break;
    }
    return FALSE;
}

INT_PTR RunGroupDeleteDialog(HWND owner) {
    return DialogBoxParamA(TheProgram().instance, "DLG_GRUPPELOESCHEN", owner, DLGGruppeLoeschen, 0);
}

}  // namespace provio
