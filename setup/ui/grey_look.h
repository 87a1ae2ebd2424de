// The installer's light-grey look: buttons, dialogs, message boxes and static texts are drawn
// on the stock light-grey brush with a transparent text background.
#pragma once

#include <windows.h>

namespace setup {

// The brush for a colour request of those kinds, or 0 for any other message.
INT_PTR GreyColours(UINT message, WPARAM wParam);

}  // namespace setup
