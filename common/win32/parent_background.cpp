/*
 * Has the parent print what lies behind a control by moving the context's viewport origin for the
 * print.
 */
#include "common/win32/parent_background.h"

namespace suite::win32 {

void PaintParentBackground(HWND control, HDC dc) {
    HWND parent = GetParent(control);
    POINT origin = {0, 0};
    MapWindowPoints(control, parent, &origin, 1);
    POINT old;
    // A control at (25, 15) in its parent shifts the origin by (-25, -15), so parent point (25,
    // 15) lands at (0, 0).
    OffsetViewportOrgEx(dc, -origin.x, -origin.y, &old);
    SendMessageA(parent, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    SetViewportOrgEx(dc, old.x, old.y, nullptr);
}

}  // namespace suite::win32
