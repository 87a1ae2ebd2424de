/*
 * Builds a group box with radio buttons on a page, and reads or sets the checked button by walking
 * the ids from group.firstItemId for itemCount buttons. Buttons are found by id on the page, so
 * every function needs the page the group was added to.
 */
#include "jabster/ui/radio_group.h"

#include "jabster/ui/application.h"

namespace jabster::ui {

void AddRadioGroup(HWND page, const RadioGroup& group, const char* caption, const char* const* items,
                   suite::win32::ChildPlace place, int columns) {
    HWND box = suite::win32::CreateChild(page, "BUTTON", caption, BS_GROUPBOX, place, group.groupId,
                                         App().font);
    // Underneath its items, so that an item may clip itself against what lies over it.
    SetWindowPos(box, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // The items start below the box's caption and inside its frame.
    const int top = 16, bottom = 4, left = 8;
    // Rows round up, so 5 items in 2 columns give 3 rows, with items 0 to 2 in the first column
    // and 3 to 4 in the second.
    int rows = (group.itemCount + columns - 1) / columns;
    // A place 76 pixels high with 3 rows gives (76 - 16 - 4) / 3 = 18 pixels per item.
    int itemHeight = (place.height - top - bottom) / rows;
    int columnWidth = (place.width - left) / columns;
    for (int item = 0; item < group.itemCount; ++item) {
        int column = item / rows, row = item % rows;
        // Only the first button starts a group and takes a tab stop, so Tab enters the group once
        // and the arrow keys move among its buttons.
        DWORD style = BS_AUTORADIOBUTTON | (item == 0 ? WS_GROUP | WS_TABSTOP : 0);
        suite::win32::CreateChild(page, "BUTTON", items[item], style,
                                  {place.x + left + column * columnWidth,
                                   place.y + top + row * itemHeight, columnWidth - 2, itemHeight},
                                  group.firstItemId + item, App().font);
    }
}

HWND ItemOf(HWND page, const RadioGroup& group, int item) {
    return GetDlgItem(page, group.firstItemId + item);
}

int SelectedItem(HWND page, const RadioGroup& group) {
    for (int item = 0; item < group.itemCount; ++item)
        if (SendMessageA(ItemOf(page, group, item), BM_GETCHECK, 0, 0) == BST_CHECKED) return item;
    return -1;
}

void SelectItem(HWND page, const RadioGroup& group, int selected) {
    // A selected value outside 0 to itemCount - 1, such as -1, leaves every button cleared.
    for (int item = 0; item < group.itemCount; ++item)
        SendMessageA(ItemOf(page, group, item), BM_SETCHECK,
                     item == selected ? BST_CHECKED : BST_UNCHECKED, 0);
}

}  // namespace jabster::ui
