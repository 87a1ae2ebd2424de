// What a user of provio.exe waits for under Wine on a large table, at 100,000 and 1,000,000
// records (every tenth flagged, the only hit of the search in the last record): start-up to the
// first page, a search, the list scrolled to its end, and the clean-up (counting, then packing
// the flagged records). Printing the whole shipped table is timed per page. The tables are
// written at run time into the run's folder. Figures only, no time is checked: `./suite bench`
// runs it and gathers its scale lines.
#include "provio/tests/provio_fixture.h"

#include <chrono>
#include <cstdio>

#include "testing/harness/scale_line.h"

namespace provio_test {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

struct Waits {
    double startup = 0;
    double search = 0;
    double scrollToEnd = 0;
    double cleanup = 0;  // counting the flagged records and packing them
};

class ScaleBench : public ProvioTest {
protected:
    // One size: a fresh table, a fresh start of the program, each wait in turn.
    Waits Measure(int count) {
        Waits waits;
        std::vector<Proverb> rows = NumberedProverbs(count);
        for (int n = 0; n < count; n += 10) rows[n].flagged = true;
        rows[count - 1].english = "Zebra crossings are found only here";
        UseTable(rows);
        rows.clear();

        wt::RegWrite("Software\\Wine\\DllOverrides", "ctl3d32", "native,builtin");  // as Start()
        wt::ClaimDesktop();
        auto start = Clock::now();
        program.emplace(wt::Program::Start(wt::BinPath("provio.exe"), "", dir.Path()));
        main = wt::WaitForWindow({kMainTitle, "TorvaneClass", program->Pid()}, 120000);
        EXPECT_NE(main, nullptr);
        if (!main) return waits;
        EXPECT_TRUE(wt::WaitUntil([&] { return wt::ListCount(EnglishList()) == 8; }, 120000));
        waits.startup = Seconds(start);

        Command(IDM_SEARCH);
        HWND dialog = WaitDialog("Suchen");
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return waits;
        wt::SetText(wt::Control(dialog, IDC_SEARCH_ENGLISH), "zebra");
        start = Clock::now();
        wt::Send(wt::Control(dialog, IDOK), BM_CLICK);
        EXPECT_TRUE(wt::WaitForWindowGone(dialog, 600000));
        waits.search = Seconds(start);
        EXPECT_EQ(Selection(), 7);

        ListKey(VK_HOME);
        const std::string last = Line("English " + std::to_string(count - 2), false);
        start = Clock::now();
        ListKey(VK_END);
        EXPECT_TRUE(wt::WaitUntil(
            [&] {
                std::vector<std::string> lines = EnglishLines();
                return lines.size() == 8 && lines[6] == last;
            },
            600000));
        waits.scrollToEnd = Seconds(start);

        start = Clock::now();
        Command(IDM_CLEANUP);
        dialog = WaitDialog("Bereinigen", 600000);
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return waits;
        EXPECT_TRUE(wt::WaitUntil(
            [&] { return wt::Text(wt::Control(dialog, IDC_CLEANUP_HEADING)) == "SICHERHEITSABFRAGE"; },
            600000));
        wt::Click(wt::Control(dialog, IDOK));
        const std::string remaining = std::to_string(count - count / 10);
        EXPECT_TRUE(wt::WaitUntil([&] { return Counter() == remaining; }, 1200000));
        waits.cleanup = Seconds(start);

        Quit();
        program.reset();
        main = nullptr;
        wt::RemoveFile(TablePath());
        return waits;
    }
};

TEST_F(ScaleBench, LargeTables) {
    const int small = 100000, large = 1000000;
    const Waits a = Measure(small);
    const Waits b = Measure(large);
    wt::PrintScaleLine("provio: start-up until the first page shows", "s", small, a.startup, large,
                       b.startup);
    wt::PrintScaleLine("provio: search, the only hit in the last record", "s", small, a.search, large,
                       b.search);
    wt::PrintScaleLine("provio: End key, the list scrolled to the last page", "s", small, a.scrollToEnd,
                       large, b.scrollToEnd);
    wt::PrintScaleLine("provio: clean-up, a tenth of the records flagged", "s", small, a.cleanup, large,
                       b.cleanup);
}

// Printing the whole table with the print dialog as it opens, from the dialog's OK until the
// printer's PDF is complete, per page: the shipped table, and its first tenth.
class PrintScaleBench : public ProvioTest {
protected:
    void SetUp() override {
        ProvioTest::SetUp();
        if (!HavePrintQueue()) GTEST_SKIP() << "no print queue: run through ./suite bench";
        ClearPrintOutput();
    }

    // Seconds per page, and the pages.
    std::pair<double, size_t> PrintAll(const std::vector<Proverb>& rows) {
        UseTable(rows);
        Start();
        Command(IDM_PRINT);
        HWND dialog = WaitDialog("Provio drucken");
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return {0, 0};
        auto start = Clock::now();
        // The dialog stays while the job runs: no wait for it to go, as Press() would.
        wt::Post(wt::Control(dialog, IDOK), BM_CLICK);
        const std::string pdf = WaitForPdf(1800000);
        const double seconds = Seconds(start);
        EXPECT_FALSE(pdf.empty()) << "no PDF";
        const size_t pages = pdf.empty() ? 0 : PdfPages(pdf).size();
        program.reset();  // ends it: it may still be tidying up after the job
        main = nullptr;
        ClearPrintOutput();
        return {pages ? seconds / pages : 0, pages};
    }
};

TEST_F(PrintScaleBench, WholeShippedTable) {
    const std::vector<Proverb> shipped = ReadTable(wt::BinPath("provio.dat"));
    ASSERT_GE(shipped.size(), 10u);
    const std::vector<Proverb> tenth(shipped.begin(), shipped.begin() + shipped.size() / 10);
    const auto a = PrintAll(tenth);
    const auto b = PrintAll(shipped);
    std::printf("printing: %zu pages for %zu records, %zu pages for %zu\n", a.second, tenth.size(),
                b.second, shipped.size());
    wt::PrintScaleLine("provio: printing the table, per page", "s", static_cast<long>(tenth.size()),
                       a.first, static_cast<long>(shipped.size()), b.first);
}

}  // namespace
}  // namespace provio_test
