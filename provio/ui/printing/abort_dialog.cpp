// DLG_PRINTABOART: the modeless dialog shown while a print job runs; any command cancels.
#include "provio/ui/dialog_common.h"
#include "provio/ui/printing/printing.h"
#include "provio/ui/program.h"

namespace provio {

INT_PTR CALLBACK AbbruchDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (INT_PTR brush = suite::win32::GreyDialogColours(message, wParam)) return brush;
    switch (message) {
    case WM_INITDIALOG: PlaceOverMain(dialog); return TRUE;
    case WM_COMMAND: {
        PrintState& s = ThePrintState();
        s.printingActive = false;
        DestroyWindow(dialog);
        s.abortDialog = nullptr;
        return TRUE;
    }
    }
    return FALSE;
}

HWND CreateAbortDialog(HWND owner) {
    return CreateDialogParamA(TheProgram().instance, "DLG_PRINTABOART", owner, AbbruchDlgProc, 0);
}

}  // namespace provio
