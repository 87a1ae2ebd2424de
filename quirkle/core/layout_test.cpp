/*
 * Checks which layouts ChooseLayouts picks for a law, and what ApplyTextLayout and ApplyLayouts do
 * to the designed window. The choices come from one parameterized fixture fed by two tables, at 96
 * dpi and at other twips per pixel, so each border is tried from both sides. Each geometry test
 * starts from DesignGeometry and compares whole rectangles, written in pixels times the twips per
 * pixel. The PrintTo overload makes failures show those rectangles field by field.
 */
#include "quirkle/core/layout.h"

#include <gtest/gtest.h>

#include "testing/harness/case_names.h"

#include <sstream>

namespace quirkle {

// Failures name a rectangle's fields, not its bytes.
void PrintTo(const TwipRect& r, std::ostream* out) {
    *out << "{left " << r.left << ", top " << r.top << ", width " << r.width << ", height " << r.height
         << "}";
}

}  // namespace quirkle

namespace quirkle_test {
namespace {

using namespace quirkle;

// One row of the choice table: both lengths in characters, the twips per pixel in x, and both
// layouts expected.
struct ChoiceCase {
    size_t displayLength;
    size_t nameLength;
    double twipsPerPixel;
    LayoutChoice expected;
};

class QuirkleChooseLayoutsTest : public ::testing::TestWithParam<ChoiceCase> {};

// The rows place the text borders at 9, 10 and 17 pixels' worth of twips (135, 150, 255 at 15;
// 108, 120, 204 at 12) and the name borders at 2 and 5 (30, 75 at 15; 24, 60 at 12).
TEST_P(QuirkleChooseLayoutsTest, PicksByTextThenName) {
    const ChoiceCase& c = GetParam();
    LayoutChoice choice = ChooseLayouts(c.displayLength, c.nameLength, c.twipsPerPixel);
    EXPECT_EQ(choice.text, c.expected.text) << c.displayLength << "/" << c.nameLength;
    EXPECT_EQ(choice.name, c.expected.name) << c.displayLength << "/" << c.nameLength;
}

using T = TextLayout;
using N = NameLayout;

// "text 140 name 40 at 7.5 twips" (the dot becomes a separator in the name).
auto ChoiceCaseNames = wt::CaseNames([](const ChoiceCase& c) {
    std::ostringstream name;
    name << "text " << c.displayLength << " name " << c.nameLength << " at " << c.twipsPerPixel
         << " twips";
    return name.str();
});

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    At96Dpi, QuirkleChooseLayoutsTest,
    ::testing::Values(
        ChoiceCase{100, 20, 15, {T::TextSize1, N::NameSize1}},
        ChoiceCase{140, 40, 15, {T::TextSize2, N::NameSize2}},
        ChoiceCase{200, 10, 15, {T::TextSize3, N::Keep}},   // TextSize3 places the name
        ChoiceCase{200, 90, 15, {T::TextSize3, N::Keep}},
        // Borders: 135, 150, 255 for the text, 30 and 75 for the name.
        ChoiceCase{134, 29, 15, {T::TextSize1, N::NameSize1}},
        ChoiceCase{135, 30, 15, {T::TextSize2, N::NameSize2}},
        ChoiceCase{149, 74, 15, {T::TextSize2, N::NameSize2}},
        ChoiceCase{150, 75, 15, {T::TextSize3, N::Keep}},
        ChoiceCase{254, 0, 15, {T::TextSize3, N::Keep}},
        ChoiceCase{255, 10, 15, {T::Keep, N::NameSize1}},   // no text layout fits
        ChoiceCase{705, 10, 15, {T::Keep, N::NameSize1}},
        ChoiceCase{706, 10, 15, {T::TextSize7, N::Keep}},
        ChoiceCase{10, 80, 15, {T::TextSize1, N::Keep}}),
    ChoiceCaseNames);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    OtherScreens, QuirkleChooseLayoutsTest,
    ::testing::Values(
        // 120 dpi: 12 twips per pixel gives 564, 108, 120, 204, 24, 60.
        ChoiceCase{107, 23, 12, {T::TextSize1, N::NameSize1}},
        ChoiceCase{108, 24, 12, {T::TextSize2, N::NameSize2}},
        ChoiceCase{210, 24, 12, {T::Keep, N::NameSize2}},
        // 192 dpi: 7.5 twips per pixel; 7.5 * 9 = 67.5 rounds to the even 68.
        ChoiceCase{67, 0, 7.5, {T::TextSize1, N::NameSize1}},
        ChoiceCase{68, 0, 7.5, {T::TextSize2, N::NameSize1}},
        ChoiceCase{353, 0, 7.5, {T::TextSize7, N::Keep}}),
    ChoiceCaseNames);
// clang-format on

TEST(QuirkleApplyLayouts, TextSize1WithNameSize1At96Dpi) {
    // The picture keeps its designed 1845 by 3765 twips and moves to 8 pixels (120 twips) from the
    // top and left. The Exit button keeps 855 by 375 twips and moves to 284, 238 pixels.
    FormGeometry form = DesignGeometry();
    ApplyLayouts(form, {T::TextSize1, N::NameSize1}, 15, 15);
    EXPECT_EQ(form.width, 364 * 15);
    EXPECT_EQ(form.height, 314 * 15);
    EXPECT_EQ(form.nerd, (TwipRect{120, 120, 1845, 3765}));
    // NameSize1 puts the name at 128, 48 pixels, 217 by 61; TextSize1 alone would leave it as
    // designed.
    EXPECT_EQ(form.lawName, (TwipRect{128 * 15, 48 * 15, 217 * 15, 61 * 15}));
    EXPECT_EQ(form.lawText, (TwipRect{124 * 15, 128 * 15, 217 * 15, 81 * 15}));
    EXPECT_EQ(form.lawTextFont, (FontStyle{10, true}));
    EXPECT_EQ(form.exit, (TwipRect{284 * 15, 238 * 15, 855, 375}));
}

// Each text layout is applied alone at 15 twips per pixel. Only TextSize7 moves the picture's top
// to 32 pixels and drops the text to 8 points.
TEST(QuirkleApplyLayouts, EachTextLayoutSetsItsWindowAndPlaces) {
    // The text label's whole place in pixels: left, top, width, height.
    struct Expected {
        TextLayout layout;
        int width, height, nerdTop;
        TwipRect text;
        int exitLeft, exitTop;
        double points;
    } cases[] = {
        {T::TextSize1, 364, 314, 8, {124, 128, 217, 81}, 284, 238, 10},
        {T::TextSize2, 364, 315, 8, {104, 120, 237, 109}, 294, 238, 10},
        {T::TextSize3, 441, 359, 8, {104, 104, 317, 197}, 370, 286, 10},
        {T::TextSize7, 488, 370, 32, {140, 60, 329, 245}, 418, 294, 8},
    };
    for (const Expected& e : cases) {
        // The enum value, 1 to 4 here, tells which row failed.
        SCOPED_TRACE(static_cast<int>(e.layout));
        FormGeometry form = DesignGeometry();
        ApplyTextLayout(form, e.layout, 15, 15);
        EXPECT_EQ(form.width, e.width * 15);
        EXPECT_EQ(form.height, e.height * 15);
        EXPECT_EQ(form.nerd.top, e.nerdTop * 15);
        EXPECT_EQ(form.lawText,
                  (TwipRect{e.text.left * 15, e.text.top * 15, e.text.width * 15, e.text.height * 15}));
        EXPECT_EQ(form.exit.left, e.exitLeft * 15);
        EXPECT_EQ(form.exit.top, e.exitTop * 15);
        EXPECT_EQ(form.lawTextFont.points, e.points);
        EXPECT_EQ(form.exit.width, 855);  // moved, never resized
    }
}

// All three calls change the same form: TextSize1 leaves the name as designed, TextSize3 puts it
// at 124, 32 pixels, 305 by 69, and TextSize7 stretches it over the whole 488-pixel window from
// its left edge.
TEST(QuirkleApplyLayouts, NameIsKeptPlacedOrStretchedByTheTextLayout) {
    FormGeometry form = DesignGeometry();
    ApplyTextLayout(form, T::TextSize1, 15, 15);
    EXPECT_EQ(form.lawName, DesignGeometry().lawName);
    ApplyTextLayout(form, T::TextSize3, 15, 15);
    EXPECT_EQ(form.lawName, (TwipRect{124 * 15, 32 * 15, 305 * 15, 69 * 15}));
    ApplyTextLayout(form, T::TextSize7, 15, 15);
    EXPECT_EQ(form.lawName, (TwipRect{0, 4 * 15, 488 * 15, 33 * 15}));
    // TextSize7 also turns bold off, where TextSize1 leaves the text bold at 10 points.
    EXPECT_EQ(form.lawTextFont, (FontStyle{8, false}));
}

TEST(QuirkleApplyLayouts, KeepLeavesTheEarlierLayout) {
    FormGeometry form = DesignGeometry();
    ApplyLayouts(form, {T::TextSize2, N::NameSize2}, 15, 15);
    FormGeometry before = form;
    ApplyLayouts(form, {T::Keep, N::Keep}, 15, 15);
    EXPECT_EQ(form.width, before.width);
    EXPECT_EQ(form.lawText, before.lawText);
    // The name stays where NameSize2 put it: 132, 32 pixels, 217 by 101.
    EXPECT_EQ(form.lawName, (TwipRect{132 * 15, 32 * 15, 217 * 15, 101 * 15}));
}

TEST(QuirkleApplyLayouts, ConvertsEachAxisWithItsOwnTwipsPerPixel) {
    FormGeometry form = DesignGeometry();
    // Lefts and widths are multiplied by 12, tops and heights by 10: the 364 by 314 pixel window
    // becomes 4368 by 3140 twips.
    ApplyTextLayout(form, T::TextSize1, 12, 10);
    EXPECT_EQ(form.width, 364 * 12);
    EXPECT_EQ(form.height, 314 * 10);
    EXPECT_EQ(form.lawText, (TwipRect{124 * 12, 128 * 10, 217 * 12, 81 * 10}));
}

}  // namespace
}  // namespace quirkle_test
