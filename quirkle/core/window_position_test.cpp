#include "quirkle/core/window_position.h"

#include <gtest/gtest.h>

#include "testing/harness/case_names.h"

namespace quirkle_test {
namespace {

using namespace quirkle;

constexpr int kScreen = 1024 * 15;
constexpr int kWidth = 364 * 15;

struct PlaceCase {
    const char* stored;
    int left;
    int top;
};

class QuirklePlaceWindowTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(QuirklePlaceWindowTest, PutsTheRightEdgeWhereItWas) {
    WindowPlace place = PlaceWindow(GetParam().stored, kWidth, kScreen);
    EXPECT_EQ(place.left, GetParam().left) << "\"" << GetParam().stored << "\"";
    EXPECT_EQ(place.top, GetParam().top) << "\"" << GetParam().stored << "\"";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, QuirklePlaceWindowTest,
    ::testing::Values(
        PlaceCase{"1200,9345", 9345 - kWidth, 1200},
        PlaceCase{"0,99999", kScreen - kWidth, 0},        // right edge clamped to the screen
        PlaceCase{"300,15360", kScreen - kWidth, 300},    // exactly the screen width stays
        PlaceCase{"", kScreen - kWidth, 0},               // nothing stored: top right
        PlaceCase{"1200", kScreen - kWidth, 0},           // no comma: top right
        PlaceCase{" 1200 , 9345 ", 9345 - kWidth, 1200},  // blanks around numbers are fine
        PlaceCase{"-60,6000", 6000 - kWidth, -60},
        PlaceCase{"1200.4,9345.6", 9346 - kWidth, 1200},
        // Damaged values: parts that are not numbers count as no position.
        PlaceCase{"abc,def", kScreen - kWidth, 0},
        PlaceCase{"1200,", kScreen - kWidth, 0},
        PlaceCase{",9345", kScreen - kWidth, 0},
        PlaceCase{"12x,9345", kScreen - kWidth, 0},
        PlaceCase{"1200,9345,7", kScreen - kWidth, 0},
        PlaceCase{"1e5,9345", kScreen - kWidth, 0},
        PlaceCase{"1,99999999999999999999", kScreen - kWidth, 0}),
    wt::CaseNames([](const PlaceCase& c) { return *c.stored ? c.stored : "nothing"; }));
// clang-format on

TEST(QuirkleFormatWindowPosition, StoresTopAndRightEdge) {
    EXPECT_EQ(FormatWindowPosition(1200, 3000, 5460), "1200,8460");
    EXPECT_EQ(FormatWindowPosition(0, 9900, 5460), "0,15360");
    EXPECT_EQ(FormatWindowPosition(-45, -100, 5460), "-45,5360");
}

TEST(QuirkleFormatWindowPosition, RoundTripsThroughPlaceWindow) {
    std::string stored = FormatWindowPosition(450, 6000, kWidth);
    WindowPlace place = PlaceWindow(stored, kWidth, kScreen);
    EXPECT_EQ(place.left, 6000);
    EXPECT_EQ(place.top, 450);
}

struct AreaCase {
    const char* what;
    WindowPlace place;
    int width, height;
    WindowPlace expected;
};

// A 1024 x 768 screen with a task bar of 28 pixels at the bottom, in pixels.
constexpr ScreenArea kArea{0, 0, 1024, 740};

TEST(QuirkleKeepInArea, MovesTheWindowBackAsLittleAsNeeded) {
    const AreaCase cases[] = {
        {"inside stays", {100, 50}, 364, 314, {100, 50}},
        {"touching every edge stays", {0, 0}, 1024, 740, {0, 0}},
        {"top right corner, then the wide layout", {660, 0}, 441, 359, {583, 0}},
        {"past the right edge", {900, 200}, 488, 370, {536, 200}},
        {"past the left edge", {-300, 200}, 364, 314, {0, 200}},
        {"above the top", {100, -60}, 364, 314, {100, 0}},
        {"over the task bar", {100, 600}, 441, 359, {100, 381}},
        {"far off in both directions", {5000, 9000}, 364, 314, {660, 426}},
        {"wider and taller than the area: top left corner", {-50, 100}, 1100, 800, {0, 0}},
    };
    for (const AreaCase& c : cases) {
        WindowPlace place = KeepInArea(c.place, c.width, c.height, kArea);
        EXPECT_EQ(place.left, c.expected.left) << c.what;
        EXPECT_EQ(place.top, c.expected.top) << c.what;
    }
    // An area that does not start at the origin (a task bar on the left or at the top).
    WindowPlace shifted = KeepInArea({0, 0}, 364, 314, ScreenArea{60, 30, 1024, 768});
    EXPECT_EQ(shifted.left, 60);
    EXPECT_EQ(shifted.top, 30);
}

}  // namespace
}  // namespace quirkle_test
