/*
 * Drives both click rules through each random setting and passes a mixed string through the digit
 * filter.
 */
#include "lexomo/core/options_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace lexomo_test {
namespace {

using namespace lexomo;

TEST(LexomoOptionsRules, RepetitionsStayOnWhileRandomIsOff) {
    SelectionBoxes boxes{false, false};
    AfterRandomClicked(boxes);
    EXPECT_TRUE(boxes.repetitions);

    // With random on, a click on random leaves repetitions as they were.
    boxes = {true, false};
    AfterRandomClicked(boxes);
    EXPECT_FALSE(boxes.repetitions);

    boxes = {false, false};  // the click just unchecked it
    EXPECT_TRUE(AfterRepetitionsClicked(boxes));
    EXPECT_TRUE(boxes.repetitions);

    // Random on: the click's unchecking stands, and no message is asked for.
    boxes = {true, false};
    EXPECT_FALSE(AfterRepetitionsClicked(boxes));
    EXPECT_FALSE(boxes.repetitions);
}

TEST(LexomoOptionsRules, DigitFilter) {
    std::string kept;
    // A letter, a backspace, two signs, a blank and a byte above 127 must all be dropped, leaving
    // only the digits.
    for (char c : std::string("12a3\b-+ 9\xB2")) {
        if (IsDigitKey(static_cast<unsigned char>(c))) kept += c;
    }
    EXPECT_EQ(kept, "1239");
}

}  // namespace
}  // namespace lexomo_test
