// The grid in the symbol faces: the cell of code 0x61 shows the face's own picture, not the
// empty box of a missing glyph and not the letter "a" that a text face draws there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "kv32/tests/table_session.h"

namespace kv32_test {
namespace {

const int kLetterA = 0x61;
// No character in any of the three faces: the box of a missing glyph.
const int kMissingCode = 0x7F;

// The pixels of one grid cell.
struct Cell {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    bool operator==(const Cell& other) const { return pixels == other.pixels; }
    // Any pixel clearly darker than the white ground: smoothed outlines are grey.
    bool Ink(int x, int y) const {
        uint32_t p = pixels[static_cast<size_t>(y) * width + x];
        return ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 3 * 224;
    }
    // First and last column and row with ink; right < 0 when the cell is blank.
    RECT InkBounds() const {
        RECT b = {width, height, -1, -1};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (Ink(x, y)) {
                    b.left = std::min<LONG>(b.left, x), b.right = std::max<LONG>(b.right, x);
                    b.top = std::min<LONG>(b.top, y), b.bottom = std::max<LONG>(b.bottom, y);
                }
        return b;
    }
    bool Blank() const { return InkBounds().right < 0; }
    // A missing glyph: ink only along the edges of a rectangle (lines up to 2 pixels thick).
    bool EmptyBox() const {
        RECT b = InkBounds();
        if (b.right < 0) return false;
        for (int y = b.top + 2; y <= b.bottom - 2; ++y)
            for (int x = b.left + 2; x <= b.right - 2; ++x)
                if (Ink(x, y)) return false;
        return true;
    }
    std::string Picture() const {
        std::string text;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) text += Ink(x, y) ? '#' : '.';
            text += '\n';
        }
        return text;
    }
};

// The table's grid: 32 columns in the frame's inside less 4 on each side, rows an eighth of its
// height, the first row at y = 60.
SIZE CellSize(HWND table) {
    RECT client = wt::ClientRect(table);
    return {(client.right - 24) / 32, (client.bottom - 64) / 8};
}

Cell ShownCell(HWND table, int code) {
    SIZE size = CellSize(table);
    POINT origin = {12 + code % 32 * size.cx, 60 + (code / 32 - 1) * size.cy};
    ClientToScreen(table, &origin);
    Cell cell;
    cell.width = size.cx, cell.height = size.cy;
    cell.pixels = wt::CapturePixels({origin.x, origin.y, origin.x + size.cx, origin.y + size.cy});
    return cell;
}

// A character drawn by the test with the grid's font of a text face (weight 100, draft quality),
// black on white.
Cell DrawnCell(const char* face, SIZE size, char character) {
    Cell cell;
    cell.width = size.cx, cell.height = size.cy;
    cell.pixels = wt::DrawnPixels(size, [&](HDC dc) {
        HFONT font = CreateFontA(size.cy, 0, 0, 0, 100, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, DRAFT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
        HGDIOBJ oldFont = SelectObject(dc, font);
        PatBlt(dc, 0, 0, size.cx, size.cy, WHITENESS);
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkColor(dc, RGB(255, 255, 255));
        TextOutA(dc, 0, 0, &character, 1);
        SelectObject(dc, oldFont);
        DeleteObject(font);
    });
    return cell;
}

// The face of the list's selected entry, without its marks.
std::string SelectedFace(HWND table) {
    HWND list = wt::Control(table, IDC_FONT_LIST);
    int selection = wt::ListSelection(list);
    if (selection < 0) return "";
    std::string entry = wt::ListItems(list).at(static_cast<size_t>(selection));
    return entry.substr(0, entry.find('\xA0'));
}

// Chooses a face as the user does in the dropped list: the entry, then the list closes.
void ChooseInList(HWND table, const std::string& face) {
    HWND list = wt::Control(table, IDC_FONT_LIST);
    std::vector<std::string> entries = wt::ListItems(list);
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].substr(0, entries[i].find('\xA0')) != face) continue;
        wt::Send(list, CB_SETCURSEL, i);
        wt::Post(table, WM_COMMAND, MAKEWPARAM(IDC_FONT_LIST, CBN_CLOSEUP), reinterpret_cast<LPARAM>(list));
        return;
    }
    ADD_FAILURE() << face << " is not in the font list";
}

TEST(TableFaces, SymbolFacesShowTheirPicturesWhereTextFacesHaveLetters) {
    wt::TempDir dir;
    kv32_test::SavedSection section;
    kv32_test::SettingWrite("Facename", "Arial");
    kv32_test::Table table(dir);
    HWND window = table.Window();
    ASSERT_NE(window, nullptr);
    table.Bring();
    SIZE size = CellSize(window);
    ASSERT_GT(size.cy, 8);

    // In the text face the cell shows the letter "a" (the table has painted once it does).
    Cell letter = DrawnCell("Arial", size, static_cast<char>(kLetterA));
    ASSERT_FALSE(letter.Blank());
    ASSERT_FALSE(letter.EmptyBox()) << letter.Picture();
    bool showsLetter = wt::WaitUntil([&] { return ShownCell(window, kLetterA) == letter; }, 5000);
    if (!showsLetter) wt::Screenshot("kv32-face-Arial");
    ASSERT_TRUE(showsLetter) << SelectedFace(window) << "\n" << ShownCell(window, kLetterA).Picture();

    struct Case {
        const char* face;
        char ctrlKey;  // 0: chosen in the font list
    };
    const Case cases[] = {{"Symbol", 'S'}, {"Wingdings", 'W'}, {"Webdings", 0}};
    for (const Case& c : cases) {
        if (c.ctrlKey) {
            wt::PressKey(static_cast<WORD>(c.ctrlKey), true);
        } else {
            ChooseInList(window, c.face);
        }
        EXPECT_TRUE(wt::WaitUntil([&] { return SelectedFace(window) == c.face; }, 3000))
            << c.face << ": " << SelectedFace(window);
        Cell shown;
        bool showsPicture = wt::WaitUntil(
            [&] {
                shown = ShownCell(window, kLetterA);
                return !shown.Blank() && !shown.EmptyBox() && !(shown == letter);
            },
            5000);
        wt::Screenshot(std::string("kv32-face-") + c.face);
        EXPECT_TRUE(showsPicture) << c.face << "\n" << shown.Picture();
        // The check knows a box when it sees one.
        Cell missing;
        EXPECT_TRUE(wt::WaitUntil([&] {
            missing = ShownCell(window, kMissingCode);
            return missing.EmptyBox();
        })) << c.face
            << "\n"
            << missing.Picture();
    }
}

}  // namespace
}  // namespace kv32_test
