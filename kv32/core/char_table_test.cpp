/*
 * Checks the character table's arithmetic and text against fixed cases: font list entries built
 * and parsed back, grid geometry for a client size, clicks mapped to codes, keys moving the
 * selection inside 32..255, and the top-band texts. Most tests walk a table of cases and stream
 * the input after each expectation, so a failure names the case that broke.
 */
#include "kv32/core/char_table.h"

#include <gtest/gtest.h>

namespace kv32_test {
namespace {

using namespace kv32;

// Sets 1 and 77 have no mark of their own, so CharSetMark gives an empty string and only the face,
// plus any TrueType mark, remains.
TEST(kv32FontListEntry, MarksFollowTheFaceTrueTypeFirst) {
    struct Case {
        const char* face;
        bool trueType;
        int charSet;
        std::string entry;
    };
    const Case cases[] = {
        {"Symbol", true, 2, "Symbol\xA0TT\xA0/s"},
        {"Arial", true, 0, "Arial\xA0TT"},
        {"System", false, 0, "System"},
        {"Terminal", false, 255, "Terminal\xA0/o"},
        {"MS Mincho", true, 128, "MS Mincho\xA0TT\xA0/j"},
        {"Fixedsys", false, 1, "Fixedsys"},
        {"Courier", false, 77, "Courier"},
    };
    for (const Case& c : cases) EXPECT_EQ(FontListEntry(c.face, c.trueType, c.charSet), c.entry);
}

// An unknown mark letter gives set 1 through CharSetFromMarkLetter, while an entry with no set
// mark keeps the struct's default 0; text of three characters or fewer, and a trailing no-break
// space that is not the start of a full mark, pass through whole.
TEST(kv32FaceFromListEntry, StripsMarksAndReadsTheCharacterSet) {
    struct Case {
        std::string entry;
        std::string face;
        int charSet;
    };
    // clang-format off
    const Case cases[] = {
        {"Symbol\xA0TT\xA0/s", "Symbol", 2},
        {"Wingdings\xA0TT\xA0/s", "Wingdings", 2},
        {"Arial\xA0TT", "Arial", 0},
        {"System", "System", 0},
        {"Terminal\xA0/o", "Terminal", 255},
        {"MS Mincho\xA0TT\xA0/j", "MS Mincho", 128},
        {"Odd\xA0TT\xA0/x", "Odd", 1},  // an unknown letter means the default set
        {"ab\xA0", "ab\xA0", 0},         // three characters or fewer are never cut
        {"\xA0TT", "\xA0TT", 0},
        {"Wide\xA0", "Wide\xA0", 0},     // a no-break space that is not a mark stays
        {"", "", 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        FaceAndCharSet result = FaceFromListEntry(c.entry);
        EXPECT_EQ(result.faceName, c.face) << c.entry;
        EXPECT_EQ(result.charSet, c.charSet) << c.entry;
    }
}

// Set 1 is left out of the loop: FontListEntry writes no mark for it, so it would come back as 0.
TEST(kv32FaceFromListEntry, RoundTripsEveryEntryItMakes) {
    for (int charSet : {0, 2, 128, 255})
        for (bool trueType : {false, true}) {
            FaceAndCharSet back = FaceFromListEntry(FontListEntry("Times New Roman", trueType, charSet));
            EXPECT_EQ(back.faceName, "Times New Roman");
            EXPECT_EQ(back.charSet, charSet);
        }
}

TEST(kv32Geometry, CellsDivideTheGridAreaIntoThirtyTwoByEight) {
    // A 632 x 179 client area: grid area 608 x 115.
    EXPECT_EQ(FrameRect(632, 179).left, 8);
    EXPECT_EQ(FrameRect(632, 179).bottom, 171);
    Rect grid = GridArea(632, 179);
    EXPECT_EQ(grid.left, 12);
    EXPECT_EQ(grid.top, 52);
    EXPECT_EQ(grid.right, 620);
    EXPECT_EQ(grid.bottom, 167);
    // Frame 8..624 by 48..171, grid 12..620 by 52..167: width 608 / 32 columns = 19, height 115 /
    // 8 shares = 14 with the remainder dropped.
    CellSize cell = CellSizeFor(632, 179);
    EXPECT_EQ(cell.width, 19);
    EXPECT_EQ(cell.height, 14);
    // Tiny windows give zero or negative sizes, truncated toward zero.
    EXPECT_EQ(CellSizeFor(40, 70).width, 0);
    EXPECT_EQ(CellSizeFor(40, 70).height, 0);
}

TEST(kv32Geometry, CellOfACodeInReadingOrder) {
    CellSize cell{19, 14};
    struct Case {
        int code, x, y;
    };
    // clang-format off
    const Case cases[] = {
        {32, 12, 60}, {63, 12 + 31 * 19, 60}, {64, 12, 74}, {169, 12 + 9 * 19, 60 + 4 * 14},
        {255, 12 + 31 * 19, 60 + 6 * 14},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Code 169 is column 169 % 32 = 9 and row 169 / 32 = 5; the row of codes 32..63 counts as
        // row 1, so y = 60 + (5 - 1) * 14.
        Point p = CellOrigin(c.code, cell);
        EXPECT_EQ(p.x, c.x) << c.code;
        EXPECT_EQ(p.y, c.y) << c.code;
    }
}

// Negative offsets truncate toward zero or are clamped to 0: (0, 0) gives column -12 / 19 = 0 and
// row -4 clamped to 0, code 32; (200, 10) gives column 188 / 19 = 9, code 41. Row 7 gives 32 + 224
// = 256, past 255.
TEST(kv32CodeAtPoint, MapsClicksToCodes) {
    CellSize cell{19, 14};
    struct Case {
        int x, y;
        std::optional<int> code;
    };
    // clang-format off
    const Case cases[] = {
        {12, 60, 32},
        {12 + 9 * 19 + 5, 60 + 4 * 14 + 3, 169},
        {0, 0, 32},                      // above and left of the grid: first row, first column
        {200, 10, 32 + (200 - 12) / 19},  // a click above the first row counts in it
        {12 + 31 * 19 + 18, 60 + 6 * 14 + 13, 255},
        {12 + 32 * 19, 60, std::nullopt},  // right of the last column
        {12, 60 + 7 * 14, std::nullopt},   // below the last row: code 256
        {65535, 65535, std::nullopt},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(CodeAtPoint(c.x, c.y, cell), c.code) << c.x << "," << c.y;
    // A zero cell size is refused before any division.
    EXPECT_EQ(CodeAtPoint(100, 100, CellSize{0, 0}), std::nullopt);  // before the first paint
}

// Page Up from 255 runs 223, 191, 159, 127, 95, 63 and refuses the seventh step to 31, ending at
// 63; Page Down from 40 stops at 232 after refusing 264. Home from 169 moves by -(169 % 32) = -9
// to 160.
TEST(kv32MoveSelection, KeysMoveAsTabledAndStopAtTheEdges) {
    struct Case {
        MoveKey key;
        int from, to;
    };
    // clang-format off
    const Case cases[] = {
        {MoveKey::Left, 64, 63},      {MoveKey::Left, 32, 32},     {MoveKey::Right, 63, 64},
        {MoveKey::Right, 255, 255},   {MoveKey::Up, 169, 137},     {MoveKey::Up, 50, 50},
        {MoveKey::Down, 169, 201},    {MoveKey::Down, 230, 230},   {MoveKey::Home, 169, 160},
        {MoveKey::Home, 160, 160},    {MoveKey::End, 169, 191},    {MoveKey::End, 191, 191},
        {MoveKey::PageUp, 100, 36},   {MoveKey::PageUp, 255, 63},  {MoveKey::PageUp, 40, 40},
        {MoveKey::PageDown, 40, 232}, {MoveKey::PageDown, 32, 224}, {MoveKey::PageDown, 250, 250},
        // The first and the last code are reached, not only refused from.
        {MoveKey::Left, 33, 32},      {MoveKey::Up, 64, 32},       {MoveKey::Home, 50, 32},
        {MoveKey::Home, 63, 32},      {MoveKey::Down, 223, 255},   {MoveKey::Right, 254, 255},
        {MoveKey::End, 224, 255},     {MoveKey::PageUp, 64, 32},   {MoveKey::PageDown, 63, 255},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(CodeAfterKey(c.key, c.from), c.to) << static_cast<int>(c.key) << " from " << c.from;
}

TEST(kv32MoveSelection, PageKeysAreSevenSingleRowMoves) {
    // Seven separate deltas instead of one jump of 224 let a page key go as far as it can rather
    // than being refused whole.
    EXPECT_EQ(MoveDeltas(MoveKey::PageUp, 100), std::vector<int>(7, -32));
    EXPECT_EQ(MoveDeltas(MoveKey::PageDown, 100), std::vector<int>(7, 32));
    // Home in the first column still yields one delta of 0, not an empty list.
    EXPECT_EQ(MoveDeltas(MoveKey::Home, 160), std::vector<int>{0});  // still redraws
}

TEST(kv32TopBandTexts, StatusLineAndHint) {
    // The number is zero-padded to four digits and the code follows as one byte, 169 as 0xA9; code
    // 32 ends the line with a blank.
    EXPECT_EQ(StatusLine(169), "Alt + 0169 :   \xA9");
    EXPECT_EQ(StatusLine(32), "Alt + 0032 :    ");
    EXPECT_EQ(StatusLine(255), "Alt + 0255 :   \xFF");
    EXPECT_EQ(HintText("<Alt>+<Ctrl>+<Z>"),
              "\xB7 Zeichen ausw\xE4hlen\r\n\xB7 ENTER dr\xFC"
              "cken\r\n\xA0\xA0Hotkey: <Alt>+<Ctrl>+<Z>");
    // An empty hot key leaves only the fixed start of the hint.
    EXPECT_EQ(HintText(""),
              "\xB7 Zeichen ausw\xE4hlen\r\n\xB7 ENTER dr\xFC"
              "cken\r\n\xA0\xA0Hotkey: ");
}

}  // namespace
}  // namespace kv32_test
