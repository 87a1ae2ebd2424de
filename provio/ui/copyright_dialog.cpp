// DLG_COPYRIGHT: the program's name, its purpose and the terms of use.
#include "provio/ui/dialog_common.h"
#include "provio/ui/dialogs.h"
#include "provio/ui/program.h"
#include "provio/resources/resource.h"

namespace provio {

// Both lines come from the string table when the dialog opens. OK and IDCANCEL (Escape, the close
// box) both end with 1, so the result carries no choice.
INT_PTR CALLBACK DLGCopyright(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (INT_PTR brush = suite::win32::GreyDialogColours(message, wParam)) return brush;
    switch (message) {
    case WM_INITDIALOG:
        SetDlgItemTextA(dialog, IDC_COPYRIGHT_LINE1,
                        LoadText(IDS_COPYRIGHT_LINE1, kStringLineRoom).c_str());
        SetDlgItemTextA(dialog, IDC_COPYRIGHT_LINE2,
                        LoadText(IDS_COPYRIGHT_LINE2, kStringLineRoom).c_str());
        PlaceOverMain(dialog);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 1);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

// The result is dropped because every exit returns the same value.
void RunCopyrightDialog(HWND owner) {
    DialogBoxParamA(TheProgram().instance, "DLG_COPYRIGHT", owner, DLGCopyright, 0);
}

}  // namespace provio
