/*
 * Checks the date and time texts, and the order of menu notifications that stretches pane 0 and
 * brings it back.
 */
#include "lexomo/core/status_panes.h"

#include <gtest/gtest.h>

namespace lexomo_test {
namespace {

using namespace lexomo;

TEST(LexomoStatusPanes, DateAndTimeInTheDefaultLocale) {
    std::tm local{};
    // tm_year counts from 1900, so 126 % 100 prints 26. tm_mon is zero-based, so 0 prints 01.
    local.tm_year = 126;
    local.tm_mon = 0;
    local.tm_mday = 5;
    local.tm_hour = 7;
    local.tm_min = 3;
    local.tm_sec = 9;
    EXPECT_EQ(StatusDate(local), "01/05/26");
    EXPECT_EQ(StatusTime(local), "07:03:09");
    local.tm_year = 99;
    local.tm_hour = 23;
    EXPECT_EQ(StatusDate(local), "01/05/99");
    EXPECT_EQ(StatusTime(local), "23:03:09");
}

TEST(LexomoStatusPanes, PaneZeroStretchedWhileAMenuIsOpen) {
    MenuPaneState state;
    const PaneLayout normal{0, 0x0800, 300};
    PaneLayout layout;
    EXPECT_FALSE(state.OnPopupOpened(normal, layout));  // no menu selection yet

    // Any notification other than the close flags with no menu marks a menu active, which the
    // popup below needs before it stretches.
    EXPECT_FALSE(state.OnMenuSelect(0x0080u, true, layout));
    ASSERT_TRUE(state.OnPopupOpened(normal, layout));
    EXPECT_EQ(layout.width, kStretchedPaneWidth);
    EXPECT_FALSE(state.OnPopupOpened(layout, layout));  // a second popup saves nothing

    ASSERT_TRUE(state.OnMenuSelect(0xFFFF, false, layout));
    EXPECT_EQ(layout.width, 300);
    EXPECT_EQ(layout.style, 0x0800u);
    EXPECT_FALSE(state.Stretched());
    // After the restore, saved_ is back to width -1, so a second close notification has nothing to
    // restore and returns false.
    EXPECT_FALSE(state.OnMenuSelect(0xFFFF, false, layout));
}

}  // namespace
}  // namespace lexomo_test
