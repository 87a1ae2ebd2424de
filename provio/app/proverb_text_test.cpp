/*
 * Checks the text builders on padded fields. The tests cover trimming, the three copy modes and
 * invalid ones, the singular and plural clean-up question, and how menu item texts are cut and
 * escaped.
 */
#include "provio/app/proverb_text.h"

#include <gtest/gtest.h>

namespace provio_test {
namespace {

using namespace provio;

TEST(ProverbText, ListLinesShowTheFlagATabAndTheTrimmedText) {
    EXPECT_EQ(ListLine(true, "Time is money   "), " \tTime is money");
    EXPECT_EQ(ListLine(false, "Zeit ist Geld"), "*\tZeit ist Geld");
    // An all-space field leaves only the flag and the tab.
    EXPECT_EQ(ListLine(true, "    "), " \t");
}

TEST(ProverbText, CopyModesGiveBothTextsOrOne) {
    EXPECT_EQ(CopyText(0, "Haste makes waste  ", "Eile mit Weile "),
              "Haste makes waste\tEile mit Weile");
    EXPECT_EQ(CopyText(1, "Haste makes waste  ", "Eile mit Weile "), "Haste makes waste");
    EXPECT_EQ(CopyText(2, "Haste makes waste  ", "Eile mit Weile "), "Eile mit Weile");
    // Only modes 0, 1 and 2 give a text; 3 and -1 give no value.
    EXPECT_FALSE(CopyText(3, "a", "b").has_value());
    EXPECT_FALSE(CopyText(-1, "a", "b").has_value());
}

TEST(ProverbText, CleanupQuestionIsSingularOnlyForOne) {
    EXPECT_EQ(CleanupQuestion(1), "Soll 1 Datensatz gel\xF6scht werden ?");
    EXPECT_EQ(CleanupQuestion(3), "Sollen 3 Datens\xE4tze gel\xF6scht werden ?");
    EXPECT_EQ(CleanupQuestion(10000), "Sollen 10000 Datens\xE4tze gel\xF6scht werden ?");
}

TEST(ProverbText, MarkItemsShowTheSlotAndTwentySevenCharacters) {
    EXPECT_EQ(MarkItemText(1, "A friend in need is a friend indeed   "),
              "&1.A friend in need is a frien");
    EXPECT_EQ(MarkItemText(5, "Short  "), "&5.Short");
    EXPECT_EQ(EmptyItemText(3), "&3.");
    // A menu would swallow a single "&" and underline the letter after it; the 27 characters
    // are counted in the proverb, not in the item text.
    EXPECT_EQ(MarkItemText(2, "Salt & pepper"), "&2.Salt && pepper");
    // Thirty ampersands are first cut to 27, then each is doubled to 54.
    EXPECT_EQ(MarkItemText(4, "&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&"),
              "&4." + std::string(54, '&'));
}

// Each "&" is doubled wherever it stands, including a leading one, a trailing one and runs of
// them.
TEST(ProverbText, CaptionsShowEveryAmpersand) {
    // clang-format off
    const struct { const char* text; const char* caption; } cases[] = {
        {"", ""},
        {"Gruppe1", "Gruppe1"},
        {"Haus & Hof", "Haus && Hof"},
        {"&Tiere", "&&Tiere"},
        {"A&&B&", "A&&&&B&&"},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(AsCaption(c.text), c.caption) << c.text;
}

}  // namespace
}  // namespace provio_test
