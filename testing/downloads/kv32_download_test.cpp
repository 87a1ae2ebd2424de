// kv32 from its zip: the table starts minimised, and Enter on it hands the selected character
// to the clipboard as plain and as rich text.
#include <gtest/gtest.h>

#include "kv32/tests/table_session.h"
#include "testing/downloads/downloads.h"

namespace downloads_test {
namespace {

TEST(Kv32Download, StartsMinimisedAndDeliversACharacterToTheClipboard) {
    const std::string folder = ProgramFolder("kv32");
    EXPECT_EQ(WrongMachine(folder + "\\kv32.exe"), "");
    kv32_test::SettingWrite("RTF-Info", "YES");
    kv32_test::SettingWrite("Facename", "Arial");
    kv32_test::Table table(folder + "\\kv32.exe", folder, Patience());
    HWND window = table.Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(wt::WaitUntil([&] { return IsIconic(window) != FALSE; }, Patience()));

    wt::Post(window, WM_SYSCOMMAND, SC_RESTORE);
    ASSERT_TRUE(wt::WaitUntil([&] { return !IsIconic(window); }, Patience()));
    wt::Activate(window);
    wt::Screenshot("downloads-" + Arch() + "-kv32");
    wt::SetClipboardText("vorher");
    const DWORD before = GetClipboardSequenceNumber();
    wt::PressKey(VK_RETURN);
    // Read only once the table has closed the clipboard again: opening it earlier could keep
    // the table from writing it.
    EXPECT_TRUE(wt::WaitUntil(
        [&] {
            return GetClipboardSequenceNumber() != before && GetOpenClipboardWindow() == nullptr &&
                   wt::ClipboardText() != "vorher";
        },
        Patience()));
    EXPECT_EQ(wt::ClipboardText(), "\xA9");
    EXPECT_EQ(wt::ClipboardData("Rich Text Format"),
              "{\\rtf1\\ansi {\\fonttbl{\\f0\\fcharset0 Arial;}}\\sectd\\pard\\plain\\f0 \xA9}");
    EXPECT_TRUE(wt::WaitUntil([&] { return IsIconic(window) != FALSE; }, Patience()));
    EXPECT_TRUE(table.Unload() || table.Process().WaitExit(Patience()));
}

}  // namespace
}  // namespace downloads_test
