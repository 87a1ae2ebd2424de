/*
 * Tests the tip text, list-line parsing and tip placement against a 1024 by 738 work area, with
 * cases at each pixel boundary.
 */
#include "provio/app/line_tip.h"

#include <gtest/gtest.h>

namespace provio_test {
namespace {

using namespace provio;

// 450 in 450 still fits; only 451 is cut, since IsCut compares with a strict greater-than.
TEST(LineTip, OnlyACutLineHasATipWithBothWholeTexts) {
    const std::string english = "A bird in the hand is worth two in the bush   ";
    const std::string german = "Besser den Spatz in der Hand als die Taube auf dem Dach";
    const std::string both =
        "A bird in the hand is worth two in the bush\n"
        "Besser den Spatz in der Hand als die Taube auf dem Dach";
    // Each case gives widths, texts and the expected tip; trailing spaces of english must be gone
    // from the tip.
    const struct {
        ShownLine line;
        std::string english, german, tip;
    } cases[] = {
        {{449, 450}, english, german, ""},    // fits
        {{450, 450}, english, german, ""},    // fits exactly
        {{451, 450}, english, german, both},  // one pixel too wide
        {{900, 450}, english, german, both},
        {{500, 450}, english, "", "A bird in the hand is worth two in the bush"},
        {{500, 450}, "  ", german, "Besser den Spatz in der Hand als die Taube auf dem Dach"},
        {{500, 450}, "", "", ""},
        {{10, 0}, "x", "y", "x\ny"},  // a field with no room shows nothing
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LineTipText(c.line, c.english, c.german), c.tip)
            << c.line.textWidth << " in " << c.line.room << ": " << c.english;
    }
}

TEST(LineTip, TheTextOfAListLineFollowsTheMarkAndTab) {
    EXPECT_EQ(TextOfListLine(" \tTime is money"), "Time is money");
    // Only the first tab is the mark's separator; later tabs belong to the text.
    EXPECT_EQ(TextOfListLine("*\tZeit ist Geld\tmit Tab"), "Zeit ist Geld\tmit Tab");
    EXPECT_EQ(TextOfListLine(" \t"), "");
    // Without a tab the whole line is the text.
    EXPECT_EQ(TextOfListLine("no mark"), "no mark");
}

TEST(LineTip, GoesBelowTheLineAndStaysInTheWorkArea) {
    // The work area ends at 738, exclusive, so a tip may reach exactly that bottom.
    const TipBox screen{0, 0, 1024, 738};
    // Traced cases: at line bottom 714, 715 + 30 = 745 > 738, so top = 700 - 1 - 30 = 669. At
    // bottom 707, 708 + 30 = 738 is not beyond and the tip stays below. The tall tip flips to 10 -
    // 1 - 730 and is clamped to 0.
    const struct {
        const char* what;
        TipBox line;
        int width, height;
        TipBox tip;
    } cases[] = {
        {"below, at the left edge", {100, 200, 550, 214}, 480, 30, {100, 215, 580, 245}},
        {"pulled left at the right edge", {600, 200, 1050, 214}, 480, 30, {544, 215, 1024, 245}},
        {"above at the bottom", {100, 700, 550, 714}, 480, 30, {100, 669, 580, 699}},
        {"below, its bottom on the work area's", {100, 693, 550, 707}, 480, 30, {100, 708, 580, 738}},
        {"above, one pixel lower", {100, 694, 550, 708}, 480, 30, {100, 663, 580, 693}},
        {"wider than the screen", {100, 200, 550, 214}, 1100, 30, {0, 215, 1100, 245}},
        {"left of the screen", {-50, 200, 400, 214}, 480, 30, {0, 215, 480, 245}},
        {"taller than the room above and below", {100, 10, 550, 24}, 480, 730, {100, 0, 580, 730}},
    };
    for (const auto& c : cases) {
        // what names the failing placement case.
        EXPECT_EQ(PlaceLineTip(c.line, c.width, c.height, screen), c.tip) << c.what;
    }
}

}  // namespace
}  // namespace provio_test
