/*
 * Checks SplitEntry on the three entry forms of the table and on edge cases with empty parts or
 * more than two tildes, and that DisplayText keeps its two line breaks even when the extra part is
 * empty. The split cases run as one parameterised test, one instance per entry.
 */
#include "quirkle/core/law_entry.h"

#include <gtest/gtest.h>

#include "testing/harness/case_names.h"

namespace quirkle_test {
namespace {

using namespace quirkle;

struct SplitCase {
    const char* entry;
    const char* name;
    const char* text;
    const char* extra;
};

class QuirkleSplitEntryTest : public ::testing::TestWithParam<SplitCase> {};

// Every case must split; all three parts are then compared exactly, including empty parts and
// embedded newlines.
TEST_P(QuirkleSplitEntryTest, SplitsAtTheFirstTwoTildes) {
    std::optional<LawParts> law = SplitEntry(GetParam().entry);
    ASSERT_TRUE(law.has_value());
    EXPECT_EQ(law->name, GetParam().name);
    EXPECT_EQ(law->text, GetParam().text);
    EXPECT_EQ(law->extra, GetParam().extra);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, QuirkleSplitEntryTest,
    ::testing::Values(
        SplitCase{"Quirkle's Law #1~Nothing is as easy as it looks.", "Quirkle's Law #1",
                  "Nothing is as easy as it looks.", ""},
        SplitCase{"Laws of Programming #3~The subtlest bugs.~ Corollary:\nA subtle bug.",
                  "Laws of Programming #3", "The subtlest bugs.", " Corollary:\nA subtle bug."},
        SplitCase{"~Help a man.~", "", "Help a man.", ""},
        SplitCase{"Two\nlines~text", "Two\nlines", "text", ""},
        SplitCase{"a~b~c~d", "a", "b", "c~d"},  // a third tilde stays in the extra part
        SplitCase{"~", "", "", ""},
        SplitCase{"~~", "", "", ""}),
    wt::CaseNames([](const SplitCase& c) { return c.entry; }));
// clang-format on

TEST(QuirkleSplitEntry, AnEntryWithoutTildeIsNoLaw) {
    // Without any tilde there is no law, and the empty string is no exception.
    EXPECT_FALSE(SplitEntry("No tilde here").has_value());
    EXPECT_FALSE(SplitEntry("").has_value());
}

TEST(QuirkleDisplayText, AlwaysHoldsTheTwoLineBreaks) {
    // An empty extra part still leaves the text followed by both CRLF pairs.
    EXPECT_EQ(DisplayText({"n", "Nothing is as easy as it looks.", ""}),
              "Nothing is as easy as it looks.\r\n\r\n");
    EXPECT_EQ(DisplayText({"n", "Text.", " Corollary:\nMore."}), "Text.\r\n\r\n Corollary:\nMore.");
}

}  // namespace
}  // namespace quirkle_test
