// What every dialog of the program shares besides the grey colours: its font and placement.
#include "common/win32/fonts.h"
#include "provio/widgets/widgets.h"

namespace provio {

// "Helv" at 8 points, the classic dialog font, in the screen's pixels.
HFONT CreateHelvFont(int weight) {
    return suite::win32::CreateFontAtPoints(
               {"Helv", weight, false, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS}, 8)
        .Release();
}

void PlaceDialog(HWND dialog, HWND owner, int verticalOffset) {
    RECT d;
    GetWindowRect(dialog, &d);
    widgets::Rect dialogRect{d.left, d.top, d.right, d.bottom};
    widgets::Rect ownerRect;
    if (owner) {
        RECT o;
        GetWindowRect(owner, &o);
        ownerRect = {o.left, o.top, o.right, o.bottom};
    }
    widgets::PlacementMetrics metrics;
    metrics.captionHeight = GetSystemMetrics(SM_CYCAPTION);
    metrics.menuHeight = GetSystemMetrics(SM_CYMENU);
    metrics.frameHeight = GetSystemMetrics(SM_CYFRAME);
    widgets::Point p = widgets::PlaceDialogPosition(
        dialogRect, owner ? &ownerRect : nullptr, GetSystemMetrics(SM_CXSCREEN),
        GetSystemMetrics(SM_CYSCREEN), metrics, verticalOffset);
    SetWindowPos(dialog, nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace provio
