// The light-grey dialog look shared by the programs that draw their dialogs grey: buttons,
// dialogs, message boxes and static texts on the stock light-grey brush, text on a
// transparent background.
#pragma once

#include <windows.h>

namespace suite::win32 {

// The brush for a colour request of those kinds, or 0 for any other message, so that a
// dialog procedure can write `if (INT_PTR brush = GreyDialogColours(m, w)) return brush;`.
INT_PTR GreyDialogColours(UINT message, WPARAM wParam);

}  // namespace suite::win32
