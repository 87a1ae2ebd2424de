// DLG_FEHLEREXIT: the installation did not finish.
#include "setup/ui/dialogs.h"

namespace setup {

INT_PTR CALLBACK DLGFehlerexit(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    return ButtonsOnlyDialog(dialog, message, wParam);
}

void RunFehlerexitDialog(HWND owner) {
    DialogBoxParamA(GetModuleHandleA(nullptr), "DLG_FEHLEREXIT", owner, DLGFehlerexit, 0);
}

}  // namespace setup
