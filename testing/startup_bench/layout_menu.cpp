/*
 * Builds a menu bar from popup descriptions, reading each entry string character by character and
 * giving entries ids from one running counter shared across all popups.
 */
#include "testing/startup_bench/layout_menu.h"

#include <string>

namespace layout {
namespace {

void AppendItem(HMENU menu, UINT id) {
    const std::string text = "Menu item " + std::to_string(id);
    AppendMenuA(menu, MF_STRING, id, text.c_str());
}

}  // namespace

HMENU BuildMenuBar(const MenuPopup* popups, std::size_t count, UINT firstId) {
    HMENU bar = CreateMenu();
    UINT id = firstId;
    for (std::size_t p = 0; p < count; ++p) {
        HMENU menu = CreatePopupMenu();
        for (const char* entry = popups[p].entries; *entry; ++entry) {
            if (*entry == '-') {
                // A separator still takes an id, so with firstId 1000 the entries "i-i" get 1001,
                // none, and 1003.
                ++id;
                AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
            } else if (*entry == 's') {
                HMENU sub = CreatePopupMenu();
                // Only the submenu's eleven items take ids; the submenu entry itself takes none.
                for (int i = 0; i < 11; ++i) AppendItem(sub, ++id);
                AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "Submenu");
            } else {
                AppendItem(menu, ++id);
            }
        }
        AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), popups[p].title);
    }
    return bar;
}

}  // namespace layout
