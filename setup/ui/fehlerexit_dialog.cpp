// DLG_FEHLEREXIT: the installation did not finish. Also home of the message dialogs' buttons.
#include "setup/ui/dialogs.h"
#include "common/win32/dialog_colours.h"

namespace setup {

INT_PTR CALLBACK ButtonsOnlyDialog(HWND dialog, UINT message, WPARAM wParam) {
    if (INT_PTR brush = suite::win32::GreyDialogColours(message, wParam)) return brush;
    switch (message) {
    case WM_INITDIALOG: return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK: EndDialog(dialog, 1); return TRUE;
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        }
        break;
    case WM_CLOSE: EndDialog(dialog, 0); return TRUE;
    }
    return FALSE;
}

INT_PTR CALLBACK DLGFehlerexit(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    return ButtonsOnlyDialog(dialog, message, wParam);
}

void RunFehlerexitDialog(HWND owner) {
    DialogBoxParamA(GetModuleHandleA(nullptr), "DLG_FEHLEREXIT", owner, DLGFehlerexit, 0);
}

}  // namespace setup
