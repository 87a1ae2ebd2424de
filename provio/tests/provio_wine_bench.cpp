// Measures provio.exe under Wine on a table of 100,000 records: start-up to the first page,
// a page down, a search whose only hit is the last record, and the clean-up of 10,000 flagged
// records. It prints the figures and checks no time: run it by hand (see CMakeLists.txt).
#include "provio/tests/provio_fixture.h"

#include <chrono>
#include <cstdio>

namespace provio_test {
namespace {

using Clock = std::chrono::steady_clock;

// Elapsed time since `from` in milliseconds, with fractions kept so a mean over many page-downs
// stays readable.
double Ms(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

class WineBench : public ProvioTest {};

TEST_F(WineBench, HundredThousandRecords) {
    const int count = 100000;
    std::vector<Proverb> rows = NumberedProverbs(count);
    // Every tenth record from 0 is flagged, 10,000 of the 100,000, so the clean-up below should
    // leave 100,000 - 10,000 = 90,000.
    for (int n = 0; n < count; n += 10) rows[n].flagged = true;
    // Only the last record holds "Zebra", so the search must walk the whole table to reach its
    // single hit.
    rows[count - 1].english = "Zebra crossings are found only here";
    rows[count - 1].flagged = false;
    UseTable(rows);

    auto start = Clock::now();
    program.emplace(wt::Program::Start(wt::BinPath("provio.exe"), "", dir.Path()));
    main = wt::WaitForWindow({kMainTitle, "TorvaneClass", program->Pid()}, 60000);
    ASSERT_NE(main, nullptr);
    // The list filling with eight rows marks the first page as shown and ends the start-up time.
    ASSERT_TRUE(wt::WaitUntil([&] { return wt::ListCount(EnglishList()) == 8; }, 60000));
    const double startup = Ms(start);

    const int pages = 200;
    start = Clock::now();
    for (int i = 0; i < pages; ++i) wt::Send(main, WM_VSCROLL, SB_PAGEDOWN, 0);
    // The mean is the total for 200 page-downs divided by 200.
    const double pageDown = Ms(start) / pages;

    Command(IDM_SEARCH);
    HWND dialog = WaitDialog("Suchen");
    ASSERT_NE(dialog, nullptr);
    wt::SetText(wt::Control(dialog, IDC_SEARCH_ENGLISH), "zebra");
    // Timing starts after the text is typed, so only the search from the click until the dialog
    // closes is measured.
    start = Clock::now();
    wt::Send(wt::Control(dialog, IDOK), BM_CLICK);
    ASSERT_TRUE(wt::WaitForWindowGone(dialog, 120000));
    const double search = Ms(start);
    EXPECT_EQ(Selection(), 7);

    // Started before the command, so this figure covers the work done before the question appears.
    start = Clock::now();
    Command(IDM_CLEANUP);
    dialog = WaitDialog("Bereinigen", 120000);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(wt::WaitUntil(
        [&] { return wt::Text(wt::Control(dialog, IDC_CLEANUP_HEADING)) == "SICHERHEITSABFRAGE"; },
        120000));
    const double question = Ms(start);
    start = Clock::now();
    wt::Click(wt::Control(dialog, IDOK));
    // The counter reaching 90000 shows the flagged records are gone.
    ASSERT_TRUE(wt::WaitUntil([&] { return Counter() == "90000"; }, 300000));
    const double cleanup = Ms(start);

    std::printf("provio under Wine, %d records:\n", count);
    std::printf("  start-up to the first page shown  %9.1f ms\n", startup);
    std::printf("  page down (mean of %d)            %9.3f ms\n", pages, pageDown);
    std::printf("  search, only hit in last record   %9.1f ms\n", search);
    std::printf("  clean-up: counting to question    %9.1f ms\n", question);
    std::printf("  clean-up: pack 10,000 flagged     %9.1f ms\n", cleanup);
}

}  // namespace
}  // namespace provio_test
