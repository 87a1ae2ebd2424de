/*
 * Fills, sets and reads a dialog's group check boxes by walking kGroupCheckIds in group order, so
 * box i always stands for group i. GroupChecks and GroupMask convert between the mask and the
 * per-box flags, and PlaceOverMain centres nothing itself but hands the main window to
 * PlaceDialog.
 */
#include "provio/ui/dialog_common.h"

#include "provio/app/groups.h"
#include "provio/app/proverb_text.h"
#include "provio/ui/program.h"
#include "provio/widgets/widgets.h"

namespace provio {

void SetGroupCaptions(HWND dialog) {
    for (int i = 0; i < kGroupCount; ++i) {
        SetDlgItemTextA(dialog, kGroupCheckIds[i],
                        AsCaption(TheProgram().settings.GroupName(i)).c_str());
    }
}

void CheckGroups(HWND dialog, int mask) {
    const std::array<bool, kGroupCount> checked = GroupChecks(mask);
    for (int i = 0; i < kGroupCount; ++i) {
        CheckDlgButton(dialog, kGroupCheckIds[i], checked[i] ? BST_CHECKED : BST_UNCHECKED);
    }
}

int CheckedGroups(HWND dialog) {
    std::array<bool, kGroupCount> checked{};
    for (int i = 0; i < kGroupCount; ++i) {
        // Only BST_CHECKED counts; an indeterminate box reads as not in the mask.
        checked[i] = IsDlgButtonChecked(dialog, kGroupCheckIds[i]) == BST_CHECKED;
    }
    return GroupMask(checked);
}

void PlaceOverMain(HWND dialog, int verticalOffset) {
    PlaceDialog(dialog, TheProgram().mainWindow, verticalOffset);
}

}  // namespace provio
