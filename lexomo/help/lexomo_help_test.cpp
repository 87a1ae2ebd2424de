// The built lexomo.hlp answers every help context the trainer calls with the topic meant for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "testing/harness/help_file.h"
#include "testing/harness/help_source.h"
#include "testing/harness/read_file.h"

namespace lexomo_test {
namespace {

winhelp::HelpFile BuiltHelp() { return wt::LoadHelpFile(SUITE_BINARY_DIR "/bin/lexomo.hlp"); }

// Every context number of the file with the title of its topic.
std::map<std::int32_t, std::string> ContextTitles(const winhelp::HelpFile& help) {
    std::map<std::int32_t, std::string> titles;
    for (const auto& entry : help.ContextMap())
        titles[entry.number] = help.TitleAt(entry.topic).value_or("?");
    return titles;
}

constexpr std::int32_t kCommandContext = 0x10000;  // menu commands: 65536 + command id
constexpr std::int32_t kDialogContext = 0x20000;   // dialogs: 131072 + resource id

TEST(LexomoHelp, TheExerciseWindowOfEverySetOpensTheTopicOfItsMenu) {
    const struct {
        const char* title;
        std::vector<int> commands;  // the vocabulary entries of one menu
        // clang-format off
    } menus[] = {
        {"Unser Tag", {32853, 32854, 32855, 32856, 32777, 32778, 32779, 32780, 32781, 32782}},
        {"Klassiker", {32785, 32786, 32787, 32788, 32789, 32793, 32794, 32795, 32796}},
        {"Lektion A: \xC4hnliche Laute", {32798, 32799, 32800, 32801, 32802, 32803, 32804}},
        {"Lektion B: Doppelte Mitlaute", {32806, 32807, 32808, 32809, 32810, 32811, 32812, 32813, 32814, 32815}},
        {"Lektion C: Lange Selbstlaute", {32817, 32818, 32819, 32820, 32821, 32822, 32823, 32824}},
        {"Lektion D: Knifflige Laute", {32826, 32827, 32828, 32829, 32830, 32831, 32832, 32833, 32834}},
        {"Lektion E: R\xE4tsel mit Buchstaben und Silben", {32836, 32837, 32838, 32839, 32840, 32841, 32842, 32843, 32844, 32845}},
        {"Lektion F: Schreiben wie ein Profi", {32847, 32848, 32849, 32850, 32851}},
        {"Üben der neuen Rechtschreibung", {32868, 32869, 32870, 32872, 32873, 32874, 32875, 32876, 32877, 32878, 32879}},
        {"Eigene Wortsch\xE4tze", {32783, 32797, 32805, 32816, 32825, 32835, 32846, 32852}},
    };
    // clang-format on
    auto titles = ContextTitles(BuiltHelp());
    for (const auto& menu : menus) {
        for (int command : menu.commands) {
            auto it = titles.find(kCommandContext + command);
            ASSERT_NE(it, titles.end()) << "no context for command " << command;
            EXPECT_EQ(it->second, menu.title) << "command " << command;
        }
    }
}

TEST(LexomoHelp, DialogsPagesAndHelpCommandsOpenTheirTopics) {
    // clang-format off
    const std::map<std::int32_t, std::string> expected = {
        {kDialogContext + 131, "Eigene Lobe"},
        {kDialogContext + 171, "Alte oder neue Schreibweise"},
        {131177, "Belohnungen"},             // options page 1
        {131178, "Die drei Lernmethoden"},   // page 2
        {131179, "Witze- und Aufgabenanzahl"},
        {131180, "Hintergrundbild"},
        {98416, "Reformierte Rechtschreibregeln"},
        {98407, "Wortliste"},
        {72290, "Internet"},
        {98401, "Ein ostfriesischer Brief"},
    };
    // clang-format on
    auto titles = ContextTitles(BuiltHelp());
    for (const auto& [context, title] : expected) {
        auto it = titles.find(context);
        ASSERT_NE(it, titles.end()) << "no context " << context;
        EXPECT_EQ(it->second, title) << "context " << context;
    }
    EXPECT_EQ(titles.size(), 87u + expected.size());  // the 87 vocabulary sets, and nothing else
}

TEST(LexomoHelp, ContentsAndIndexLeadIntoTheFile) {
    auto help = BuiltHelp();
    EXPECT_EQ(help.TitleAt(0), "Inhalt");
    auto macros = help.StartupMacros();
    EXPECT_NE(std::find(macros.begin(), macros.end(), "CB(\"btn_up\",\"&Nach oben\",\"Contents()\")"),
              macros.end());
    auto keywords = help.Keywords();
    ASSERT_EQ(keywords.count("Lernmethode"), 1u);
    EXPECT_EQ(help.TitleAt(keywords["Lernmethode"].at(0)), "Die drei Lernmethoden");
    ASSERT_EQ(keywords.count("Eigene Wortsch\xE4tze"), 1u);

    const std::string contents = wt::FileContents(SUITE_BINARY_DIR "/bin/lexomo.cnt");
    EXPECT_NE(contents.find(":Title Lexomo f\xFCr Windows 95"), std::string::npos) << contents;
}

std::string HelpSource() { return wt::FileContents(SUITE_SOURCE_DIR "/lexomo/help/lexomo.but"); }

// Menu entries, buttons, window titles, messages and the examples of the exercises: whatever the
// help quotes is what the child sees in the trainer or in its word material.
TEST(LexomoHelp, QuotesOnlyTextsOfTheTrainerAndItsWords) {
    const std::string root = SUITE_SOURCE_DIR "/lexomo/";
    std::set<std::string> shown;
    for (const char* file : {"resources/lexomo.rc", "core/texts.h"})
        wt::AddShownTexts(wt::FileContents(root + file), shown);
    wt::AddDataLines(wt::FileContents(root + "data/lexomo.ini"), shown);
    for (const char* folder : {"data", "data/alt", "data/neu"})
        for (const auto& entry : std::filesystem::directory_iterator(root + folder))
            if (entry.path().extension() == ".txt")
                wt::AddDataLines(wt::FileContents(entry.path().string()), shown);
    const std::set<std::string> examples = {
        u8"Lösen", "Nochmals", "Weiter",  // drawn on the picture buttons, not written anywhere
        "Toll gemacht, Anna!",            // a praise of one's own, as the help suggests one
    };
    const std::string help = HelpSource();
    ASSERT_GT(wt::QuotedTexts(help).size(), 100u);
    EXPECT_EQ(wt::QuotesNotFromTheProgram(help, shown, examples), std::vector<std::string>{});
}

// Whether the word at `at` may open a sentence: it follows a sentence's end, a colon, a markup
// command ("\\dd", "\\I{...}") or a blank line.
bool MayOpenSentence(const std::string& text, size_t at) {
    size_t before = at;
    while (before > 0 && std::isspace(static_cast<unsigned char>(text[before - 1]))) --before;
    if (before == 0 || text.substr(before, at - before).find("\n\n") != std::string::npos) return true;
    if (std::string(".!?:}").find(text[before - 1]) != std::string::npos) return true;
    size_t token = before;
    while (token > 0 && !std::isspace(static_cast<unsigned char>(text[token - 1]))) --token;
    return text[token] == '\\';
}

// The trainer speaks to the child as "du"; so does its help, the topics for parents included.
// A capitalised "Sie" or "Ihr..." inside a sentence is the polite form (at a sentence's start
// it may be "she" or "they", which the check leaves alone).
TEST(LexomoHelp, SpeaksToTheReaderAsDu) {
    const std::set<std::string> polite = {"Sie",   "Ihr",   "Ihre",  "Ihrem",
                                          "Ihren", "Ihrer", "Ihres", "Ihnen"};
    const std::string help = HelpSource();
    std::vector<std::string> lines;
    for (size_t i = 0; i < help.size();) {
        size_t end = i;
        while (end < help.size() && std::isalpha(static_cast<unsigned char>(help[end]))) ++end;
        if (end == i) {
            ++i;
            continue;
        }
        if (polite.count(help.substr(i, end - i)) && !MayOpenSentence(help, i)) {
            const size_t line = help.rfind('\n', i) + 1;
            lines.push_back(help.substr(line, help.find('\n', i) - line));
        }
        i = end;
    }
    EXPECT_EQ(lines, std::vector<std::string>{});
}

}  // namespace
}  // namespace lexomo_test
