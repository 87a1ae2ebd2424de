// quirkle from its zip: the first start on a fresh system shows the first law from the
// program's own string table.
#include <gtest/gtest.h>

#include "quirkle/tests/quirkle_driver.h"
#include "testing/downloads/downloads.h"

namespace downloads_test {
namespace {

TEST(QuirkleDownload, FirstStartShowsTheFirstLaw) {
    const std::string folder = ProgramFolder("quirkle");
    EXPECT_EQ(WrongMachine(folder + "\\quirkle.exe"), "");
    quirkle_test::Viewer viewer{wt::Program::Start(folder + "\\quirkle.exe", "", folder), nullptr};
    viewer.window = wt::WaitForWindow(quirkle_test::kTitle, viewer.program.Pid(), Patience());
    ASSERT_NE(viewer.window, nullptr);
    quirkle_test::ShownLaw shown;
    wt::WaitUntil(
        [&] {
            shown = quirkle_test::LawOnScreen(viewer.window);
            return !shown.display.empty();
        },
        Patience());
    EXPECT_EQ(shown.name, "Quirkle's Law #1");
    EXPECT_EQ(shown.display, "Nothing is as easy as it looks.\r\n\r\n");
    EXPECT_EQ(quirkle_test::Stored("Law Number"), "1");
    wt::Screenshot("downloads-" + Arch() + "-quirkle");
    wt::Post(viewer.window, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(viewer.program.WaitExit(Patience()));
}

}  // namespace
}  // namespace downloads_test
