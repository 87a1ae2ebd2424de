// What a user of jabster waits for under Wine with a long archive: opening the Options dialog
// and its Archive page until the list holds every line, with 100,000 and 1,000,000 lines in
// "insults.isl" (written at run time). Figures only, no time is checked: `./suite bench` runs it
// and gathers its scale line.
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "jabster/tests/jabster_driver.h"
#include "testing/harness/scale_line.h"

namespace jabster_test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kArchiveTab = 1;

std::string ArchiveOf(int lines) {
    std::string text;
    text.reserve(static_cast<size_t>(lines) * 48);
    for (int n = 0; n < lines; ++n)
        text += "You are a dim-witted, overweight sack of number " + std::to_string(n) + "\r\n";
    return text;
}

// Seconds from the menu's Options until the Archive page lists every line (the icon's menu
// itself opens before the clock starts).
double OpenArchivePage(int lines) {
    JabsterRun run;
    run.Dir().Write("insults.isl", ArchiveOf(lines));
    EXPECT_TRUE(run.Start());
    // The icon's menu, its Options item, as OpenOptions picks it, with time for a long archive.
    run.RightClick();
    EXPECT_NE(run.Window("", "#32768", 5000), nullptr);
    wt::PressKey(VK_DOWN);
    wt::PressKey(VK_DOWN);
    const auto start = Clock::now();
    wt::PressKey(VK_RETURN);
    HWND dialog = run.Window("Options", "TPagesDlg", 600000);
    EXPECT_NE(dialog, nullptr);
    if (!dialog) return 0;
    // The page's tab clicked as SelectTab does, without its pause afterwards.
    HWND tabs = wt::Control(dialog, IDC_OPTIONS_PAGES);
    RemoteBuffer buffer(tabs, sizeof(RECT));
    wt::Send(tabs, TCM_GETITEMRECT, kArchiveTab, buffer.Param());
    RECT tab = {};
    buffer.Read(&tab, sizeof tab);
    for (int attempt = 0; attempt < 5 && wt::Send(tabs, TCM_GETCURSEL) != kArchiveTab; ++attempt) {
        wt::Activate(dialog);
        wt::ClickAt(tabs, (tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
        wt::WaitUntil([&] { return wt::Send(tabs, TCM_GETCURSEL) == kArchiveTab; }, 2000);
    }
    EXPECT_EQ(wt::Send(tabs, TCM_GETCURSEL), kArchiveTab) << "the Archive page did not come up";
    // The dialog reads the archive as it opens: once the page shows, its list is complete.
    HWND list = wt::Control(dialog, IDC_OPTIONS_ARCHIVE_LIST);
    EXPECT_TRUE(wt::WaitUntil([&] { return wt::IsVisible(list) && ListViewCount(list) > 0; }, 600000));
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const int shown = ListViewCount(list);
    EXPECT_GE(shown, lines) << "the list holds " << shown << " of " << lines << " lines";
    run.Process().Kill();
    return seconds;
}

TEST(JabsterScaleBench, LongArchive) {
    const int small = 100000, large = 1000000;
    const double a = OpenArchivePage(small);
    const double b = OpenArchivePage(large);
    wt::PrintScaleLine("jabster: Options opened on the Archive page, every line", "s", small, a, large,
                       b);
}

}  // namespace
}  // namespace jabster_test
