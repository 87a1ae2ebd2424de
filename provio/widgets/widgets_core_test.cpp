#include "provio/widgets/widgets_core.h"

#include <gtest/gtest.h>

#include <set>

using namespace provio;

namespace provio_test {
namespace {

using widgets::Point;
using widgets::Rect;

TEST(WidgetsToolButtons, TableMatchesCommandsPositionsStringsAndPictures) {
    const int commands[12] = {1000, 1012, 1040, 1050, 1060, 1070, 1030, 1031, 1200, 1002, 1015, 1020};
    const int xs[12] = {7, 38, 69, 93, 117, 141, 172, 196, 220, 251, 282, 306};
    const int bitmaps[12] = {10200, 10203, 10206, 10209, 10212, 10215,
                             10218, 10221, 10224, 10227, 10230, 10233};
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(widgets::kToolButtons[i].command, commands[i]);
        EXPECT_EQ(widgets::kToolButtons[i].x, xs[i]);
        EXPECT_EQ(widgets::kToolButtons[i].tooltipString, 3000 + i);
        EXPECT_EQ(widgets::kToolButtons[i].bitmap, bitmaps[i]);
        EXPECT_EQ(widgets::ToolButtonOrder(commands[i]), i);
        EXPECT_EQ(widgets::ToolButtonRect(i), (Rect{xs[i], 6, xs[i] + 25, 28}));
    }
    EXPECT_EQ(widgets::ToolButtonOrder(1001), -1);
    EXPECT_EQ(widgets::ToolButtonRect(12), Rect{});
    EXPECT_EQ(widgets::ToolButtonRect(-1), Rect{});
}

TEST(WidgetsToolButtons, HitTestCoversEachButtonExactly) {
    // clang-format off
    struct Case { Point p; int order; } cases[] = {
        {{7, 6}, 0},   {{31, 27}, 0}, {{32, 27}, -1}, {{31, 28}, -1}, {{6, 10}, -1},
        {{7, 5}, -1},  {{38, 6}, 1},  {{94, 10}, 3},  {{118, 10}, 4}, {{197, 20}, 7},
        // Buttons of a group overlap by one column; the earlier one lies on top there.
        {{93, 10}, 2}, {{117, 10}, 3}, {{196, 20}, 6}, {{306, 20}, 10},
        {{330, 27}, 11}, {{331, 27}, -1}, {{400, 10}, -1}, {{-5, -5}, -1},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(widgets::ToolButtonAt(c.p), c.order) << c.p.x << "," << c.p.y;
}

TEST(WidgetsToolButtons, PictureByState) {
    EXPECT_EQ(widgets::ToolButtonBitmap(1000, false, false), 10200);
    EXPECT_EQ(widgets::ToolButtonBitmap(1000, false, true), 10201);
    EXPECT_EQ(widgets::ToolButtonBitmap(1031, true, false), 10223);
    EXPECT_EQ(widgets::ToolButtonBitmap(1031, true, true), 10223) << "disabled wins";
    EXPECT_EQ(widgets::ToolButtonBitmap(1020, false, true), 10234);
    EXPECT_EQ(widgets::ToolButtonBitmap(1001, false, false), 0);
    // The 24 normal and pressed pictures plus 10223 are all different ids.
    std::set<int> ids;
    for (const auto& b : widgets::kToolButtons) {
        ids.insert(widgets::ToolButtonBitmap(b.command, false, false));
        ids.insert(widgets::ToolButtonBitmap(b.command, false, true));
    }
    ids.insert(widgets::ToolButtonBitmap(1031, true, false));
    EXPECT_EQ(ids.size(), 25u);
}

TEST(WidgetsTooltip, PlacedBelowTheToolbarAtTheButtonsOuterOffset) {
    // Main window's outer left at 100, button's outer left at 100 + 4 (frame) + 38.
    EXPECT_EQ(widgets::TooltipRect(142, 100, 80), (Rect{42, 32, 42 + 92, 48}));
    EXPECT_EQ(widgets::TooltipRect(7, 0, 0), (Rect{7, 32, 19, 48}));
}

struct WidgetsTooltipTiming : ::testing::Test {
    widgets::TooltipTiming timing;
    static constexpr std::uintptr_t kMain = 1, kButtonA = 10, kButtonB = 11, kList = 20;
};

TEST_F(WidgetsTooltipTiming, FirstButtonWaitsASecondThenNeighboursShowAtOnce) {
    widgets::TooltipActions a = timing.OnSetCursor(kButtonA, 0);
    EXPECT_TRUE(a.stopShowTimer);
    EXPECT_TRUE(a.destroyTooltip);
    EXPECT_EQ(a.startShowTimerMs, 1000);
    EXPECT_TRUE(a.stopResetTimer);
    EXPECT_EQ(a.startResetTimerMs, 0);

    // Further moves on the same button change nothing.
    a = timing.OnSetCursor(kButtonA, 0);
    EXPECT_FALSE(a.stopShowTimer || a.destroyTooltip || a.stopResetTimer);
    EXPECT_EQ(a.startShowTimerMs, 0);

    a = timing.OnShowTimer();
    EXPECT_TRUE(a.stopShowTimer);
    EXPECT_EQ(a.showButton, 0);
    EXPECT_FALSE(timing.Quick()) << "quick only once the tip exists";
    timing.TooltipShown();
    EXPECT_TRUE(timing.Quick());

    a = timing.OnSetCursor(kButtonB, 1);
    EXPECT_TRUE(a.destroyTooltip);
    EXPECT_EQ(a.startShowTimerMs, 1);
    EXPECT_EQ(timing.OnShowTimer().showButton, 1);
}

TEST_F(WidgetsTooltipTiming, LeavingTheButtonsHalfASecondRestoresTheDelay) {
    timing.OnSetCursor(kButtonA, 0);
    timing.OnShowTimer();
    timing.TooltipShown();

    widgets::TooltipActions a = timing.OnSetCursor(kMain, -1);
    EXPECT_TRUE(a.destroyTooltip);
    EXPECT_EQ(a.startShowTimerMs, 0);
    EXPECT_TRUE(a.stopResetTimer);
    EXPECT_EQ(a.startResetTimerMs, 500);

    // Back on a button before the reset timer ran: still quick, and the reset timer stops.
    a = timing.OnSetCursor(kButtonB, 1);
    EXPECT_EQ(a.startShowTimerMs, 1);
    EXPECT_TRUE(a.stopResetTimer);

    timing.OnSetCursor(kList, -1);
    a = timing.OnResetTimer();
    EXPECT_TRUE(a.stopResetTimer);
    EXPECT_FALSE(timing.Quick());
    EXPECT_EQ(timing.OnSetCursor(kButtonA, 0).startShowTimerMs, 1000);
}

TEST_F(WidgetsTooltipTiming, DrawingAButtonRemovesTheTipAndStopsTheTimer) {
    timing.OnSetCursor(kButtonA, 0);
    widgets::TooltipActions a = timing.OnDrawItem();
    EXPECT_TRUE(a.stopShowTimer);
    EXPECT_TRUE(a.destroyTooltip);
    EXPECT_EQ(a.showButton, -1);
    // The cursor is still on the same button: no new timer until it moves elsewhere.
    EXPECT_EQ(timing.OnSetCursor(kButtonA, 0).startShowTimerMs, 0);
}

TEST(WidgetsStatusLine, LayoutFollowsTheClientHeight) {
    widgets::StatusLineLayout s = widgets::StatusLineRects(340);
    EXPECT_EQ(s.frame, (Rect{6, 322, 406, 338}));
    EXPECT_EQ(s.text, (Rect{10, 323, 400, 337}));
    EXPECT_EQ(s.progress, (Rect{410, 322, 516, 338}));
    EXPECT_EQ(s.greyLineY, 318);
    EXPECT_EQ(s.whiteLineY, 319);
}

TEST(WidgetsStatusLine, MenuHelpIsTheItemsStringExceptPopupsSeparatorsAndClosing) {
    // clang-format off
    struct Case { unsigned item, flags; int id; } cases[] = {
        {1000, 0x0000, 1000},   // plain item
        {1031, 0x0003, 1031},   // greyed and disabled item still explains itself
        {1205, 0x0080, 1205},   // highlighted
        {1300, 0x0088, 1300},   // checked task item
        {2, 0x0090, 0},         // popup title (index 2)
        {0, 0x0800, 0},         // separator
        {0, 0xFFFF, 0},         // menu closed
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(widgets::MenuHelpStringId(c.item, c.flags), c.id) << c.item << "/" << c.flags;
}

TEST(WidgetsProgress, SplitsTheInnerRectangle) {
    const Rect panel{0, 0, 106, 16};  // client of the 106 x 16 panel; inner 2..104 x 2..14
    // clang-format off
    struct Case { long value, total; Rect done, rest; } cases[] = {
        {0, 100, {2, 2, 2, 14}, {2, 2, 104, 14}},           // empty bar
        {50, 100, {2, 2, 52, 14}, {54, 2, 104, 14}},        // x = 50 * 104 / 100 = 52
        {1, 3, {2, 2, 34, 14}, {36, 2, 104, 14}},           // 104 / 3 truncates to 34
        {99, 100, {2, 2, 102, 14}, {104, 2, 104, 14}},
        {100, 100, {2, 2, 104, 14}, {104, 2, 104, 14}},     // full: nothing light is left
        {99999, 100000, {2, 2, 103, 14}, {104, 2, 104, 14}},
        {5, 0, {2, 2, 2, 14}, {2, 2, 104, 14}},             // empty table: empty bar
        {7, 5, {2, 2, 104, 14}, {104, 2, 104, 14}},         // beyond the total: full
        {-3, 5, {2, 2, 2, 14}, {2, 2, 104, 14}},
    };
    // clang-format on
    for (const auto& c : cases) {
        widgets::ProgressSplit s = widgets::SplitProgress(panel, c.value, c.total);
        EXPECT_EQ(s.done, c.done) << c.value << "/" << c.total;
        EXPECT_EQ(s.rest, c.rest) << c.value << "/" << c.total;
    }
    EXPECT_TRUE(widgets::SplitProgress(panel, 0, 100).done.Empty());
    EXPECT_TRUE(widgets::SplitProgress(panel, 100, 100).rest.Empty());
}

TEST(WidgetsPlaceDialog, CentredOverTheOwnerBelowItsCaptionMenuAndFrame) {
    const widgets::PlacementMetrics m{18, 19, 4};
    const Rect owner{100, 50, 625, 436};  // 525 x 386
    const Rect dialog{0, 0, 300, 200};
    EXPECT_EQ(widgets::PlaceDialogPosition(dialog, &owner, 1024, 768, m, 0),
              (Point{100 + (525 - 300) / 2, 50 + 18 + 19 + 4}));
    EXPECT_EQ(widgets::PlaceDialogPosition(dialog, &owner, 1024, 768, m, 80), (Point{212, 171}));
    // Odd difference: integer division truncates toward zero, also when the dialog is wider.
    const Rect wide{0, 0, 526, 100};
    EXPECT_EQ(widgets::PlaceDialogPosition(wide, &owner, 1024, 768, m, 0).x, 100);
    const Rect wider{0, 0, 530, 100};
    EXPECT_EQ(widgets::PlaceDialogPosition(wider, &owner, 1024, 768, m, 0).x, 98);
}

TEST(WidgetsPlaceDialog, KeptOnTheScreen) {
    const widgets::PlacementMetrics m{18, 19, 4};
    const Rect dialog{0, 0, 300, 200};
    // clang-format off
    struct Case { Rect owner; Point expected; } cases[] = {
        {{900, 10, 1425, 396}, {724, 51}},    // would leave on the right
        {{100, 600, 625, 986}, {212, 568}},   // would leave at the bottom
        {{-400, -100, 125, 286}, {0, 0}},     // left of and above the screen
        {{800, 700, 1325, 1086}, {724, 568}}, // right and bottom at once
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(widgets::PlaceDialogPosition(dialog, &c.owner, 1024, 768, m, 0), c.expected);
    // Larger than the screen: the top-left corner stays on it.
    const Rect huge{0, 0, 1200, 900};
    const Rect owner{100, 50, 625, 436};
    EXPECT_EQ(widgets::PlaceDialogPosition(huge, &owner, 1024, 768, m, 0), (Point{0, 0}));
}

TEST(WidgetsPlaceDialog, WithoutOwnerCentredOnTheScreen) {
    const widgets::PlacementMetrics m{18, 19, 4};
    EXPECT_EQ(widgets::PlaceDialogPosition({10, 10, 311, 211}, nullptr, 1024, 768, m, 0),
              (Point{361, 283}));
    EXPECT_EQ(widgets::PlaceDialogPosition({0, 0, 300, 200}, nullptr, 1024, 768, m, 80),
              (Point{362, 284}))
        << "the offset applies only below an owner";
}

}  // namespace
}  // namespace provio_test
