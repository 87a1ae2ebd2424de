// DLG_OKEXIT: the installation finished.
#include "setup/ui/dialogs.h"

namespace setup {

// Every message goes to ButtonsOnlyDialog; the LPARAM is ignored.
INT_PTR CALLBACK DLGOkexit(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    return ButtonsOnlyDialog(dialog, message, wParam);
}

// The dialog's result is dropped, unlike RunWillkommenDialog, which compares it with 1.
void RunOkexitDialog(HWND owner) {
    DialogBoxParamA(GetModuleHandleA(nullptr), "DLG_OKEXIT", owner, DLGOkexit, 0);
}

}  // namespace setup
