/*
 * Answers the dialog colour requests with the stock light-grey brush and a transparent text
 * background.
 */
#include "common/win32/dialog_colours.h"

namespace suite::win32 {

INT_PTR GreyDialogColours(UINT message, WPARAM wParam) {
    switch (message) {
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLORSTATIC: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetBkColor(dc, RGB(192, 192, 192));
        SetBkMode(dc, TRANSPARENT);
        return reinterpret_cast<INT_PTR>(GetStockObject(LTGRAY_BRUSH));
    }
    // A dialog procedure returning 0 leaves the message unhandled, so default colours apply.
    default: return 0;
    }
}

}  // namespace suite::win32
