// DLG_WILLKOMMEN: the greeting; OK goes on to the destination, Abbruch ends the installation.
#include "setup/ui/dialogs.h"

namespace setup {

INT_PTR CALLBACK DLGWillkommen(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    return ButtonsOnlyDialog(dialog, message, wParam);
}

bool RunWillkommenDialog(HWND owner) {
    return DialogBoxParamA(GetModuleHandleA(nullptr), "DLG_WILLKOMMEN", owner, DLGWillkommen, 0) == 1;
}

}  // namespace setup
