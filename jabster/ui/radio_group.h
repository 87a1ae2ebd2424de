// A radio group: a group box with its items laid out in columns, each item a radio button with
// an id of its own, counted from the group's first item id on.
#pragma once

#include <windows.h>

#include "common/win32/child_control.h"

namespace jabster::ui {

struct RadioGroup {
    int groupId;
    int firstItemId;
    int itemCount;
};

// Adds the group box and its items to page, filling the columns one after the other. items
// holds group.itemCount texts.
void AddRadioGroup(HWND page, const RadioGroup& group, const char* caption, const char* const* items,
                   suite::win32::ChildPlace place, int columns = 1);

HWND ItemOf(HWND page, const RadioGroup& group, int item);
// The checked item, or -1 when none is.
int SelectedItem(HWND page, const RadioGroup& group);
// Checks the item selected (none when it is -1) and clears the others.
void SelectItem(HWND page, const RadioGroup& group, int selected);

}  // namespace jabster::ui
