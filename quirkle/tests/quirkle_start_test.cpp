// Each start shows the next law, stores its number at once, and puts the window where the
// stored position (or the top right corner) says.
#include <gtest/gtest.h>

#include "quirkle/tests/quirkle_driver.h"
#include "quirkle/resources/resource.h"

namespace quirkle_test {
namespace {

constexpr int kScreenWidth = 1024;

class QuirkleStartTest : public ::testing::Test {
protected:
    wt::TempDir dir;
    void SetUp() override { ClearSettings(); }
    void TearDown() override { ClearSettings(); }

    // One start: the law it shows; the viewer is closed again.
    ShownLaw StartOnce() {
        Viewer viewer = StartViewer(dir);
        EXPECT_NE(viewer.window, nullptr);
        if (!viewer.window) return {};
        ShownLaw shown = LawOnScreen(viewer.window);
        EXPECT_TRUE(CloseViewer(viewer));
        return shown;
    }
};

TEST_F(QuirkleStartTest, FirstStartShowsLawOneOnTopInTheTopRightCorner) {
    Viewer viewer = StartViewer(dir);
    ASSERT_NE(viewer.window, nullptr);
    ShownLaw shown = LawOnScreen(viewer.window);
    EXPECT_EQ(shown.name, "Quirkle's Law #1");
    EXPECT_EQ(shown.display, "Nothing is as easy as it looks.\r\n\r\n");
    EXPECT_EQ(Stored("Law Number"), "1");
    EXPECT_TRUE(IsTopmost(viewer.window));
    EXPECT_TRUE(AlwaysOnTopMarked(viewer.window));
    RECT r = wt::WindowRect(viewer.window);
    EXPECT_EQ(r.right, kScreenWidth);
    EXPECT_EQ(r.top, 0);
    // Nothing but the law number is stored before the window closes.
    EXPECT_EQ(Stored("Window Position"), "");
    EXPECT_EQ(Stored("Always on Top"), "");
    // Owned by a hidden window, the viewer gets no taskbar button.
    EXPECT_NE(wt::Owner(viewer.window), nullptr);
    EXPECT_FALSE(wt::ExStyleOf(viewer.window) & WS_EX_APPWINDOW);
    EXPECT_TRUE(CloseViewer(viewer));
    EXPECT_EQ(viewer.program.ExitCode(), 0u);
}

TEST_F(QuirkleStartTest, TheStoredNumberIsAdvancedStoredAndShown) {
    struct Case {
        const char* stored;
        const char* storedAfter;
        int shown;
    } cases[] = {
        {"276", "277", 278},  // the missing 277 is skipped, but 277 stays stored
        {"277", "278", 278},
        {"-5", "334", 334},
        {"333", "334", 334},
        {"334", "1", 1},
        {"12abc", "13", 13},
        {"letters", "1", 1},
        // Damaged values beyond 16 bits wrap like any number out of range.
        {"40000", "1", 1},
        {"-99999", "334", 334},
    };
    for (const Case& c : cases) {
        Store("Law Number", c.stored);
        ShownLaw shown = StartOnce();
        EXPECT_EQ(Stored("Law Number"), c.storedAfter) << "stored " << c.stored;
        std::optional<ShownLaw> expected = LawFromProgram(c.shown);
        ASSERT_TRUE(expected.has_value()) << c.shown;
        EXPECT_EQ(shown.name, expected->name) << "stored " << c.stored;
        EXPECT_EQ(shown.display, expected->display) << "stored " << c.stored;
    }
}

TEST_F(QuirkleStartTest, SuccessiveStartsWrapFromTheLastLawToTheFirst) {
    Store("Law Number", "333");
    EXPECT_EQ(StartOnce().name, LawFromProgram(334)->name);
    EXPECT_EQ(Stored("Law Number"), "334");
    EXPECT_EQ(StartOnce().name, "Quirkle's Law #1");
    EXPECT_EQ(Stored("Law Number"), "1");
}

TEST_F(QuirkleStartTest, TheStoredPositionKeepsTheRightEdgeOnTheScreen) {
    struct Case {
        const char* stored;
        int right;
        int top;
    } cases[] = {
        {"1200,99999", kScreenWidth, 80},  // right edge beyond the screen: at its edge
        {"1200,9000", 600, 80},           {"1200", kScreenWidth, 0},  // no comma: top right corner
        {"top,right", kScreenWidth, 0},                               // damaged: top right corner
        {"1200,12x", kScreenWidth, 0},
    };
    for (const Case& c : cases) {
        Store("Window Position", c.stored);
        Viewer viewer = StartViewer(dir);
        ASSERT_NE(viewer.window, nullptr);
        RECT r = wt::WindowRect(viewer.window);
        EXPECT_EQ(r.right, c.right) << c.stored;
        EXPECT_EQ(r.top, c.top) << c.stored;
        EXPECT_TRUE(CloseViewer(viewer));
    }
}

TEST_F(QuirkleStartTest, ClosingStoresTopAndRightEdgeInTwips) {
    Viewer viewer = StartViewer(dir);
    ASSERT_NE(viewer.window, nullptr);
    SetWindowPos(viewer.window, nullptr, 200, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ASSERT_TRUE(wt::WaitUntil([&] { return wt::WindowRect(viewer.window).left == 200; }, 3000));
    int width = Width(wt::WindowRect(viewer.window));
    ASSERT_TRUE(CloseViewer(viewer));
    EXPECT_EQ(Stored("Window Position"),
              std::to_string(80 * 15) + "," + std::to_string((200 + width) * 15));

    // The next start puts the right edge back where it was.
    Viewer again = StartViewer(dir);
    ASSERT_NE(again.window, nullptr);
    RECT r = wt::WindowRect(again.window);
    EXPECT_EQ(r.right, 200 + width);
    EXPECT_EQ(r.top, 80);
    EXPECT_TRUE(CloseViewer(again));
}

}  // namespace
}  // namespace quirkle_test
