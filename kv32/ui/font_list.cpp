/*
 * Fills the font combo box with one entry per family and turns the chosen entry into the table's
 * face name and character set. FillFontList empties the list and enumerates families on the
 * window's DC, and AddFamily adds an entry only when no equal text is listed yet. SelectFont
 * selects an entry by name, reads it back through SelectedEntry, stores the face (cut to 127
 * characters) and the character set, and then refocuses and repaints the table.
 */
#include "common/win32/gdi.h"
#include "kv32/ui/font_list.h"

#include <vector>

namespace kv32 {

namespace {

int CALLBACK AddFamily(const LOGFONTA* font, const TEXTMETRICA* metric, DWORD, LPARAM list) {
    bool trueType = (metric->tmPitchAndFamily & TMPF_TRUETYPE) != 0;
    std::string entry = FontListEntry(font->lfFaceName, trueType, metric->tmCharSet);
    auto text = reinterpret_cast<LPARAM>(entry.c_str());
    // Some systems (Wine) call back once per character set of a family; the list keeps one.
    HWND fontList = reinterpret_cast<HWND>(list);
    if (SendMessageA(fontList, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), text) == CB_ERR)
        SendMessageA(fontList, CB_ADDSTRING, 0, text);
    // Returning nonzero keeps the enumeration going through all families.
    return 1;
}

std::string SelectedEntry(HWND list) {
    LRESULT index = SendMessageA(list, CB_GETCURSEL, 0, 0);
    if (index == CB_ERR) {
        // Refilled after a font change and nothing matched: the first family stands in.
        if (SendMessageA(list, CB_GETCOUNT, 0, 0) <= 0) return "";
        SendMessageA(list, CB_SETCURSEL, 0, 0);
        index = 0;
    }
    LRESULT length = SendMessageA(list, CB_GETLBTEXTLEN, index, 0);
    if (length == CB_ERR) return "";
    std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
    SendMessageA(list, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    return text.data();
}

}  // namespace

void FillFontList(HWND window, TableState& table) {
    SendMessageA(table.fontList, CB_RESETCONTENT, 0, 0);
    suite::win32::WindowDc dc(window);
    EnumFontFamiliesA(dc, nullptr, AddFamily, reinterpret_cast<LPARAM>(table.fontList));
}

void SelectFont(HWND window, TableState& table, const char* name) {
    // A null name keeps the current selection. CB_SELECTSTRING selects the first entry that begins
    // with the given text.
    if (name)
        SendMessageA(table.fontList, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                     reinterpret_cast<LPARAM>(name));
    FaceAndCharSet face = FaceFromListEntry(SelectedEntry(table.fontList));
    table.faceName = face.faceName.substr(0, 127);
    table.charSet = face.charSet;
    SetFocus(window);
    InvalidateRect(window, nullptr, TRUE);
}

std::string TrueTypeEntry(const char* face) { return std::string(face) + kTrueTypeMark; }

}  // namespace kv32
