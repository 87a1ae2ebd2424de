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

// Seconds from the menu's Options until the Archive page lists every line.
double OpenArchivePage(int lines) {
    JabsterRun run;
    run.Dir().Write("insults.isl", ArchiveOf(lines));
    EXPECT_TRUE(run.Start());
    const auto start = Clock::now();
    HWND dialog = run.OpenOptions();
    EXPECT_NE(dialog, nullptr);
    if (!dialog) return 0;
    HWND tabs = wt::Control(dialog, IDC_OPTIONS_PAGES);
    RemoteBuffer buffer(tabs, sizeof(RECT));
    wt::Send(tabs, TCM_GETITEMRECT, kArchiveTab, buffer.Param());
    RECT tab = {};
    buffer.Read(&tab, sizeof tab);
    wt::ClickAt(tabs, (tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
    HWND list = wt::Control(dialog, IDC_OPTIONS_ARCHIVE_LIST);
    EXPECT_TRUE(wt::WaitUntil(
        [&] { return wt::IsVisible(list) && ListViewCount(list) == lines; }, 1200000))
        << ListViewCount(list);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    run.Process().Kill();
    return seconds;
}

TEST(JabsterScaleBench, LongArchive) {
    const int small = 100000, large = 1000000;
    const double a = OpenArchivePage(small);
    const double b = OpenArchivePage(large);
    wt::PrintScaleLine("jabster: Options opened on the Archive page, every line", "s", small, a,
                       large, b);
}

}  // namespace
}  // namespace jabster_test
