#include "tools/help/winhelp_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace winhelp {
namespace {

Bytes Fixture() {
    std::ifstream in(HELP_FIXTURE, std::ios::binary);
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_FALSE(bytes.empty()) << HELP_FIXTURE;
    return bytes;
}

TEST(HelpWinhelpFile, TopicHashFollowsTheHelpProgram) {
    const struct {
        const char* name;
        std::int32_t hash;
    } cases[] = {
        // clang-format off
        {"Top", 67929},                // as halibut stores its contents topic
        {"top", 67929},                // letters are case-blind
        {"a", 17}, {"1", 1}, {"0", 10}, {".", 12}, {"_", 13},
        {"a1", 17 * 43 + 1},
        {"gruppen_loeschen", 1336180893},  // wrapped around 32 bits on the way
        // clang-format on
    };
    for (const auto& c : cases) EXPECT_EQ(TopicHash(c.name), c.hash) << c.name;
}

TEST(HelpWinhelpFile, TopicNamesAreWhatTheHashTellsApart) {
    for (const char* good : {"vorwort", "Druck.Felder_1", "X"}) EXPECT_TRUE(IsTopicName(good)) << good;
    for (const char* bad : {"", "zwei worte", "l\xF6schen", "a-b"})
        EXPECT_FALSE(IsTopicName(bad)) << bad;
}

TEST(HelpWinhelpFile, ReadsWhatHalibutWrote) {
    HelpFile help(Fixture());
    auto names = help.FileNames();
    for (const char* name :
         {"|CONTEXT", "|CTXOMAP", "|KWBTREE", "|KWDATA", "|SYSTEM", "|TOPIC", "|TTLBTREE"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;

    auto titles = help.TopicTitles();
    ASSERT_EQ(titles.size(), 4u);
    auto vorwort = help.TopicOfName("VORWORT");
    ASSERT_TRUE(vorwort);
    EXPECT_EQ(titles.at(*vorwort), "Vorwort");
    EXPECT_EQ(help.TitleAt(*vorwort + 5), "Vorwort");  // an offset inside the topic
    EXPECT_EQ(help.TitleAt(*help.TopicOfName("gruppen_loeschen")), "Gruppen l\xF6schen");
    EXPECT_FALSE(help.TopicOfName("drucken"));
    EXPECT_TRUE(help.ContextMap().empty());

    auto keywords = help.Keywords();
    ASSERT_EQ(keywords.count("Gruppen l\xF6schen"), 1u);  // Windows-1252 in the file
    EXPECT_EQ(keywords["Gruppen l\xF6schen"],
              std::vector<std::uint32_t>{*help.TopicOfName("gruppen_loeschen")});
    ASSERT_EQ(keywords["Vorwort"].size(), 2u);
    EXPECT_EQ(help.TitleAt(keywords["Vorwort"][1]), "Felder");
}

TEST(HelpWinhelpFile, ReplacesAnInternalFileAndKeepsTheOthers) {
    HelpFile help(Fixture());
    std::uint32_t felder = *help.TopicOfName("Druck.Felder_1");
    std::uint32_t vorwort = *help.TopicOfName("vorwort");
    Bytes map = ContextMapFile({{15, vorwort}, {1, felder}, {131243, vorwort}});

    HelpFile patched(help.WithInternalFile("|CTXOMAP", map));
    auto entries = patched.ContextMap();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].number, 1);  // stored in ascending order
    EXPECT_EQ(entries[0].topic, felder);
    EXPECT_EQ(entries[1].number, 15);
    EXPECT_EQ(entries[2].number, 131243);
    EXPECT_EQ(entries[2].topic, vorwort);

    const Bytes& bytes = patched.bytes();
    std::uint32_t size =
        bytes[12] | bytes[13] << 8 | bytes[14] << 16 | static_cast<std::uint32_t>(bytes[15]) << 24;
    EXPECT_EQ(size, bytes.size());
    EXPECT_EQ(patched.FileNames(), help.FileNames());
    for (const char* name : {"|TOPIC", "|SYSTEM", "|CONTEXT", "|KWBTREE", "|TTLBTREE"})
        EXPECT_EQ(patched.InternalFile(name), help.InternalFile(name)) << name;
    EXPECT_THROW(help.WithInternalFile("|NOSUCH", map), FormatError);
}

TEST(HelpWinhelpFile, RelabelsButtonsAndKeepsTheOtherStartupRecords) {
    HelpFile help(Fixture());
    auto system = *help.InternalFile("|SYSTEM");
    HelpFile relabelled(help.WithInternalFile(
        "|SYSTEM", RelabelButtons(system, {{"btn_about", "Inf&o"}, {"btn_up", "&Nach oben"}})));

    auto before = help.StartupMacros();
    auto after = relabelled.StartupMacros();
    std::vector<std::string> expected;
    for (std::string macro : before) {
        if (macro == "CB(\"btn_about\",\"&About\",\"About()\")")
            macro = "CB(\"btn_about\",\"Inf&o\",\"About()\")";
        if (macro == "CB(\"btn_up\",\"&Up\",\"Contents()\")")
            macro = "CB(\"btn_up\",\"&Nach oben\",\"Contents()\")";
        expected.push_back(macro);
    }
    EXPECT_NE(expected, before);
    EXPECT_EQ(after, expected);
    // The records after the buttons (title, copyright) come through unchanged.
    EXPECT_EQ(RelabelButtons(system, {}), system);
    EXPECT_THROW(RelabelButtons(system, {{"btn_print", "&Drucken"}}), FormatError);
}

TEST(HelpWinhelpFile, RefusesDamagedFiles) {
    Bytes good = Fixture();
    Bytes wrongMagic = good;
    wrongMagic[0] ^= 1;
    EXPECT_THROW(HelpFile{wrongMagic}, FormatError);
    Bytes wrongDirectory = good;
    wrongDirectory[6] = 0x7F;  // directory far beyond the end
    EXPECT_THROW(HelpFile{wrongDirectory}, FormatError);

    // Every cut-off copy is refused or read within bounds, never read past its end.
    for (std::size_t size = 0; size < good.size(); size += 7) {
        Bytes cut(good.begin(), good.begin() + size);
        try {
            HelpFile help(cut);
            help.TopicTitles();
            help.Keywords();
            help.ContextMap();
        } catch (const FormatError&) {
        }
    }
}

}  // namespace
}  // namespace winhelp
