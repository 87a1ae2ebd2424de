// Controls that let their parent show through: the parent paints what lies behind the control.
#pragma once

#include <windows.h>

namespace suite::win32 {

// Asks the parent to print its client area (WM_PRINTCLIENT) into the control's device context,
// shifted so that the part behind the control lands at the control's origin. The context's
// viewport origin is the same afterwards.
void PaintParentBackground(HWND control, HDC dc);

}  // namespace suite::win32
