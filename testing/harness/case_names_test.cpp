/*
 * Checks CaseName against a table. Punctuation and spaces collapse to one underscore, leading and
 * trailing gaps add nothing, and 80 x's stop at "5_" plus 46 x's, which is 48 characters.
 */
#include "testing/harness/case_names.h"

#include <gtest/gtest.h>

namespace {

TEST(HarnessCaseName, KeepsLettersAndDigitsAndJoinsTheRestWithOneUnderscore) {
    const struct {
        size_t index;
        std::string text;
        std::string name;
    } cases[] = {
        {0, "1200,9345", "0_1200_9345"},
        {3, " 1200 , 9345 ", "3_1200_9345"},
        {7, "", "7"},
        {12, "-1e999", "12_1e999"},
        {1, "Quirkle's Law #1~Nothing", "1_Quirkle_s_Law_1_Nothing"},
        {2,
         "Gr\xC3\xB6\xC3\x9F"
         "e",
         "2_Gr_e"},  // bytes outside ASCII are no letters here
        {5, std::string(80, 'x'), "5_" + std::string(46, 'x')},
    };
    // The input is streamed so that a failure shows its case.
    for (const auto& c : cases) EXPECT_EQ(wt::CaseName(c.index, c.text), c.name) << c.text;
}

}  // namespace
