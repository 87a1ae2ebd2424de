// The menu bars of the layout yardsticks, built by code with the shape of a program's menu.
#pragma once

#include <windows.h>

#include <cstddef>

namespace layout {

// A popup of the bar: its title and its entries, 'i' an item, '-' a separator and 's' a
// submenu of eleven items.
struct MenuPopup {
    const char* title;
    const char* entries;
};

// Ids count every entry from firstId + 1 on, separators and submenu items included, so that a
// yardstick can name the items its program changes at start.
HMENU BuildMenuBar(const MenuPopup* popups, std::size_t count, UINT firstId);

template <std::size_t N>
HMENU BuildMenuBar(const MenuPopup (&popups)[N], UINT firstId) {
    return BuildMenuBar(popups, N, firstId);
}

}  // namespace layout
