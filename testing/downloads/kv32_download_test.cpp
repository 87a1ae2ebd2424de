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
    // Read only once the table has put both forms there: opening the clipboard earlier could
    // keep the table from writing it. It may still hold it open for a moment after that.
    const UINT richText = RegisterClipboardFormatA("Rich Text Format");
    EXPECT_TRUE(wt::WaitUntil(
        [&] {
            return GetClipboardSequenceNumber() != before && IsClipboardFormatAvailable(CF_TEXT) &&
                   IsClipboardFormatAvailable(richText);
        },
        Patience()));
    std::string text;
    wt::WaitUntil([&] { return !(text = wt::ClipboardText()).empty(); }, Patience());
    EXPECT_EQ(text, "\xA9");
    std::string rich;
    wt::WaitUntil([&] { return !(rich = wt::ClipboardData("Rich Text Format")).empty(); }, Patience());
    EXPECT_EQ(rich, "{\\rtf1\\ansi {\\fonttbl{\\f0\\fcharset0 Arial;}}\\sectd\\pard\\plain\\f0 \xA9}");
    EXPECT_TRUE(wt::WaitUntil([&] { return IsIconic(window) != FALSE; }, Patience()));
    EXPECT_TRUE(table.Unload() || table.Process().WaitExit(Patience()));
}

}  // namespace
}  // namespace downloads_test
