// The procedure behind the message dialogs (Willkommen, Fehlerexit, Okexit): grey colours,
// OK ends with 1, Abbruch and the close command with 0.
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

}  // namespace setup
