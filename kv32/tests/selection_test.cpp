// Selecting in the grid: typed characters, the moving keys and clicks, read back from the
// status line the table draws ("Alt + 0169 :   ©").
#include <gtest/gtest.h>

#include <cstdio>

#include "kv32/tests/table_session.h"

namespace kv32_test {
namespace {

std::string StatusText(int code) {
    char text[32];
    std::snprintf(text, sizeof text, "Alt + %04d :   %c", code, static_cast<char>(code));
    return text;
}

class TableSelection : public ::testing::Test {
protected:
    wt::TempDir dir;
    kv32_test::SavedSection section;

    // True once the status line shows exactly the text of the code.
    bool Shows(HWND window, int code) {
        SIZE size;
        std::vector<uint32_t> expected = kv32_test::ExpectedStatusLine(StatusText(code), size);
        return wt::WaitUntil([&] { return kv32_test::ShownStatusLine(window, size) == expected; }, 2000);
    }
};

TEST_F(TableSelection, StatusLineStartsOnTheCopyrightSign) {
    kv32_test::Table table(dir);
    ASSERT_NE(table.Window(), nullptr);
    table.Bring();
    EXPECT_TRUE(Shows(table.Window(), 169));
    EXPECT_FALSE(Shows(table.Window(), 170));  // the comparison tells codes apart
}

TEST_F(TableSelection, KeysMoveTheSelectionAsTabled) {
    kv32_test::Table table(dir);
    HWND window = table.Window();
    ASSERT_NE(window, nullptr);
    table.Bring();
    struct Step {
        WORD key;
        bool ctrl;
        int code;
    };
    // clang-format off
    const Step steps[] = {
        {'3', false, 51},       // a typed character selects itself
        {VK_LEFT, false, 50},   {VK_RIGHT, false, 51},  {VK_UP, false, 51},    // no row above
        {VK_DOWN, false, 83},   {VK_HOME, false, 64},   {VK_LEFT, false, 63},  // wraps a row
        {VK_END, false, 63},    {VK_NEXT, false, 255},  {VK_RIGHT, false, 255},
        {VK_HOME, false, 224},  {VK_PRIOR, false, 32},  {VK_LEFT, false, 32},
        {VK_END, true, 63},     // moving keys act with Ctrl too
    };
    // clang-format on
    for (const Step& step : steps) {
        wt::PressKey(step.key, step.ctrl);
        EXPECT_TRUE(Shows(window, step.code)) << "key " << step.key << " expected " << step.code;
    }
}

TEST_F(TableSelection, AClickSelectsTheCellUnderIt) {
    kv32_test::Table table(dir);
    HWND window = table.Window();
    ASSERT_NE(window, nullptr);
    table.Bring();
    RECT client = wt::ClientRect(window);
    int cellWidth = (client.right - 24) / 32;
    int cellHeight = (client.bottom - 64) / 8;
    const int x = 12 + 5 * cellWidth + cellWidth / 2, y = 60 + 2 * cellHeight + cellHeight / 2;
    // Two clicks on one cell whose times are a whole double-click interval apart are two
    // clicks: the second selects again and does not deliver (which would hide the table).
    const DWORD now = GetTickCount();
    wt::ClickAtTime(window, x, y, now - GetDoubleClickTime());
    EXPECT_TRUE(Shows(window, 32 + 5 + 64));
    wt::ClickAtTime(window, x, y, now);
    EXPECT_FALSE(IsIconic(window)) << "delivered as a double click";
    // A click on another cell selects that one (too far from the last for a double click).
    wt::ClickAt(window, 12 + 31 * cellWidth + 2, 60 + 6 * cellHeight + 2);
    bool shows255 = Shows(window, 255);
    if (!shows255) wt::Screenshot("kv32-click-255");
    EXPECT_TRUE(shows255);
    wt::Screenshot("kv32-selected-255");
}

}  // namespace
}  // namespace kv32_test
