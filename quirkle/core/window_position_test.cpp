#include "window_position.h"

#include <gtest/gtest.h>

namespace quirkle {
namespace {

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
        PlaceCase{"1,99999999999999999999", kScreen - kWidth, 0}));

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

}  // namespace
}  // namespace quirkle
