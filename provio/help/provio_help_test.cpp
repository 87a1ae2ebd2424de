// The built provio.hlp answers every help call of the program with the topic meant for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "testing/harness/help_file.h"
#include "testing/harness/help_source.h"
#include "testing/harness/read_file.h"

namespace provio_test {
namespace {

winhelp::HelpFile BuiltHelp() { return wt::LoadHelpFile(SUITE_BINARY_DIR "/bin/provio.hlp"); }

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

// Every part of the program has a topic: the toolbar (with "Markieren", a command no menu has),
// the preview window and the menus "Info" and "Hilfe" among them.
TEST(ProvioHelp, TheToolbarThePreviewAndEveryMenuHaveATopic) {
    auto help = BuiltHelp();
    std::set<std::string> titles;
    for (const auto& [offset, title] : help.TopicTitles()) titles.insert(title);
    for (const char* title :
         {"Die Sprichwortliste", "Die Werkzeugleiste", "Das Menü Datei", "Das Menü Bearbeiten", "Suchen",
          "Merker", "Aufgaben", "Die Seitenansicht", "Die Menüs Info und Hilfe", "Tastatur"})
        EXPECT_EQ(titles.count(title), 1u) << title;
    auto keywords = help.Keywords();
    ASSERT_EQ(keywords.count("Markieren"), 1u);
    EXPECT_EQ(help.TitleAt(keywords["Markieren"].at(0)), "Die Werkzeugleiste");
    ASSERT_EQ(keywords.count("Druckvorschau"), 1u);
    EXPECT_EQ(help.TitleAt(keywords["Druckvorschau"].at(0)), "Die Seitenansicht");
}

// Menus, toolbar names, dialog texts, messages and the printed words: whatever the help quotes
// is what the program shows.
TEST(ProvioHelp, QuotesOnlyTextsOfTheProgram) {
    std::set<std::string> shown;
    for (const char* file : {"/provio/resources/provio.rc", "/provio/app/texts.h"})
        wt::AddShownTexts(wt::FileContents(std::string(SUITE_SOURCE_DIR) + file), shown);
    const std::set<std::string> examples = {u8"über", u8"Über"};  // a search text and what it misses
    const std::string help = wt::FileContents(SUITE_SOURCE_DIR "/provio/help/provio.but");
    ASSERT_GT(wt::QuotedTexts(help).size(), 50u);
    EXPECT_EQ(wt::QuotesNotFromTheProgram(help, shown, examples), std::vector<std::string>{});
}

}  // namespace
}  // namespace provio_test
