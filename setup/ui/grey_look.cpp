/*
 * Four kinds of colour request get a grey text background, drawn transparent, and the stock
 * light-grey brush as their answer; every other message gets 0.
 */
#include "grey_look.h"

namespace setup {

INT_PTR GreyColours(UINT message, WPARAM wParam) {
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
    default:
        return 0;
    }
}

}  // namespace setup
