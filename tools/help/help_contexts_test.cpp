/*
 * Checks ParseContexts on good and faulty texts, matching exact error messages with their line
 * numbers, and checks that WithContexts on a fixture help file maps numbers to the topics whose
 * titles they name.
 */
#include "tools/help/help_contexts.h"

#include <gtest/gtest.h>

#include "testing/harness/help_file.h"

namespace winhelp {
namespace {

TEST(HelpContexts, ParsesNumbersTopicsAndComments) {
    auto lines = ParseContexts(
        "# Druckdialog\n\n15 drucken\r\n  1\tdruck.felder   # pop-up\n2147483647 x", "h.ctx");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].number, 15);
    EXPECT_EQ(lines[0].topic, "drucken");
    EXPECT_EQ(lines[0].line, 3);
    EXPECT_EQ(lines[1].number, 1);
    EXPECT_EQ(lines[1].topic, "druck.felder");
    EXPECT_EQ(lines[1].line, 4);
    EXPECT_EQ(lines[2].number, 2147483647);
}

// Each case must be refused with exactly this message; an accepted text counts as a failure.
TEST(HelpContexts, NamesTheLineOfAFault) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"15 drucken\n16\n", "h.ctx:2: expected a context number and a topic name"},
        {"15 drucken extra\n", "h.ctx:1: expected a context number and a topic name"},
        {"\n\n-1 drucken\n", "h.ctx:3: context number '-1' is not a decimal number"},
        {"0x20 drucken\n", "h.ctx:1: context number '0x20' is not a decimal number"},
        {"2147483648 drucken\n", "h.ctx:1: context number 2147483648 is too large"},
        {"15 l\xC3\xB6schen\n",
         "h.ctx:1: topic name 'l\xC3\xB6schen' may hold only letters, digits, '.' and '_'"},
        {"15 a\n# x\n15 b\n", "h.ctx:3: context number 15 is already given on line 1"},
    };
    for (const auto& c : cases) {
        try {
            ParseContexts(c.text, "h.ctx");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const SourceError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(HelpContexts, MapsNumbersToTheNamedTopics) {
    const HelpFile help = wt::LoadHelpFile(HELP_FIXTURE);

    // "DRUCK.FELDER_1" is given in upper case, yet maps through the case-blind hash to the topic
    // titled "Felder".
    HelpFile out(WithContexts(
        help, ParseContexts("15 vorwort\n1 DRUCK.FELDER_1\n131243 gruppen_loeschen\n", "h.ctx"),
        "h.ctx"));
    std::map<std::int32_t, std::string> titles;
    // TitleAt gives the title of the nearest topic at or before the offset stored in the map.
    for (const ContextEntry& e : out.ContextMap()) titles[e.number] = *out.TitleAt(e.topic);
    EXPECT_EQ(titles, (std::map<std::int32_t, std::string>{
                          {1, "Felder"}, {15, "Vorwort"}, {131243, "Gruppen l\xF6schen"}}));

    try {
        WithContexts(help, ParseContexts("15 vorwort\n\n16 drucken\n", "h.ctx"), "h.ctx");
        ADD_FAILURE() << "accepted an unknown topic";
    } catch (const SourceError& e) {
        EXPECT_STREQ(e.what(), "h.ctx:3: the help text defines no topic 'drucken'");
    }
}

}  // namespace
}  // namespace winhelp
