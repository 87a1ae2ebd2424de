// Pieces every dialog of the program shares: the group check boxes and the grey look
// (suite::win32::GreyDialogColours).
#pragma once

#include <windows.h>

#include "common/win32/dialog_colours.h"

namespace provio {

// Captions of the eight group check boxes from the settings' group names, shown as typed.
void SetGroupCaptions(HWND dialog);
// Checks the boxes of the groups in a mask.
void CheckGroups(HWND dialog, int mask);
// The mask of the checked boxes.
int CheckedGroups(HWND dialog);

// The proverb texts of DLG_NEU and DLG_EDIT: typed at most 78 characters, which the table's
// fields (80 wide) always hold; read with room for 300, so that a text the control was given
// whole (a stored one in DLG_EDIT) comes back whole and only the field width cuts it.
inline constexpr int kProverbTextLimit = 78;
inline constexpr int kProverbTextRoom = 300;

// Places a dialog over the main window.
void PlaceOverMain(HWND dialog, int verticalOffset = 0);

}  // namespace provio
