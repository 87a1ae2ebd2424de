// The built provio.hlp answers every help call of the program with the topic meant for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "tools/help/winhelp_file.h"

namespace provio {
namespace {

winhelp::HelpFile BuiltHelp() {
    std::ifstream in(SUITE_BINARY_DIR "/bin/provio.hlp", std::ios::binary);
    return winhelp::HelpFile(
        winhelp::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

TEST(ProvioHelp, ContextsOfThePrintDialogOpenTheirTopics) {
    auto help = BuiltHelp();
    // clang-format off
    const std::map<std::int32_t, std::string> expected = {
        {15, "Drucken"},    // "&Hilfe" of the print dialog
        {1, "Felder"},      // the pop-ups of its areas
        {10, "Attribute"},
        {11, "Ausgabe an"},
        {5, "Seitennummer"},
        {6, "Selektion"},
    };
    // clang-format on
    std::map<std::int32_t, std::string> found;
    for (const auto& entry : help.ContextMap())
        found[entry.number] = help.TitleAt(entry.topic).value_or("?");
    EXPECT_EQ(found, expected);
}

TEST(ProvioHelp, KeywordsOfTheProgramOpenOneTopicEach) {
    auto help = BuiltHelp();
    auto keywords = help.Keywords();
    const struct {
        const char* keyword;  // as the program passes it, Windows-1252
        const char* title;
    } cases[] = {
        {"Vorwort", "Vorwort"},
        {"Karvex", "Karvex"},
        {"Suchen", "Suchen"},
        {"OPTIONEN", "Optionen"},
        {"Sprichwort editieren", "Sprichwort editieren"},
        {"Neues Sprichwort", "Neues Sprichwort"},
        {"Gruppen löschen", "Gruppen löschen"},
        {"Bestimmen der Frage", "Bestimmen der Frage"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(keywords.count(c.keyword), 1u) << c.keyword;
        const auto& topics = keywords[c.keyword];
        // More than one topic would make the help program ask which one.
        ASSERT_EQ(topics.size(), 1u) << c.keyword;
        EXPECT_EQ(help.TitleAt(topics[0]), c.title) << c.keyword;
    }
}

TEST(ProvioHelp, ContentsAndButtonsAreGerman) {
    auto help = BuiltHelp();
    EXPECT_EQ(help.TitleAt(0), "Inhalt");
    auto macros = help.StartupMacros();
    for (const char* button :
         {"CB(\"btn_about\",\"Inf&o\",\"About()\")", "CB(\"btn_up\",\"&Nach oben\",\"Contents()\")"})
        EXPECT_NE(std::find(macros.begin(), macros.end(), button), macros.end()) << button;
}

}  // namespace
}  // namespace provio
