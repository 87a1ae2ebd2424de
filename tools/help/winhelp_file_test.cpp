#include "tools/help/winhelp_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "testing/harness/help_file.h"
#include "testing/harness/read_file.h"

namespace winhelp {
namespace {

// The small file as halibut writes it.
Bytes Fixture() { return wt::FileBytes(HELP_FIXTURE); }

std::uint16_t U16At(const Bytes& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes.at(at) | bytes.at(at + 1) << 8);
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
    EXPECT_THROW(help.WithInternalFile("|NOSUCH", map), FormatError);

    // Each replaced file lands at the end of the help file behind a header whose reserved
    // space counts the 9 header bytes; the file size in the help file's header follows.
    const struct {
        const char* name;
        Bytes contents;
    } cases[] = {
        {"|CTXOMAP", map},
        {"|CTXOMAP", ContextMapFile({})},
        {"|SYSTEM", RelabelButtons(*help.InternalFile("|SYSTEM"), {{"btn_up", "&Nach oben"}})},
        {"|TOPIC", Bytes(70000, 0x5A)},
    };
    for (const auto& c : cases) {
        HelpFile replaced(help.WithInternalFile(c.name, c.contents));
        const Bytes& bytes = replaced.bytes();
        auto header = replaced.HeaderOf(c.name);
        ASSERT_TRUE(header) << c.name;
        EXPECT_EQ(header->used, c.contents.size()) << c.name;
        EXPECT_EQ(header->reserved, c.contents.size() + 9) << c.name;
        EXPECT_EQ(header->flags, 0) << c.name;
        EXPECT_EQ(header->offset + header->reserved, bytes.size()) << c.name;
        EXPECT_EQ(replaced.InternalFile(c.name), c.contents) << c.name;
        std::uint32_t size = U16At(bytes, 12) | static_cast<std::uint32_t>(U16At(bytes, 14)) << 16;
        EXPECT_EQ(size, bytes.size()) << c.name;
        EXPECT_EQ(replaced.FileNames(), help.FileNames()) << c.name;
        for (const std::string& other : help.FileNames())
            if (other != c.name) {
                EXPECT_EQ(replaced.InternalFile(other), help.InternalFile(other)) << other;
            }
    }
}

// A file whose trees span several pages, written through the whole build step: every topic is
// found by its name as the help program searches (signed hashes; the names hash to both signs),
// and every keyword and title is read, the last leaf pages included.
TEST(HelpWinhelpFile, FindsEveryTopicAndKeywordOfTreesSpanningSeveralPages) {
    const HelpFile help = wt::LoadHelpFile(MANY_TOPICS_FIXTURE);
    for (const char* tree : {"|CONTEXT", "|KWBTREE", "|TTLBTREE"})
        EXPECT_GE(U16At(*help.InternalFile(tree), 30), 4) << tree << ": pages";

    auto titles = help.TopicTitles();
    auto keywords = help.Keywords();
    EXPECT_EQ(titles.size(), 601u);  // with the contents topic
    EXPECT_EQ(keywords.size(), 600u);
    int negative = 0;
    for (int i = 0; i < 600; ++i) {
        const std::string number = std::to_string(i);
        const std::string name = "t" + number + "_thema";
        negative += TopicHash(name) < 0;
        auto topic = help.TopicOfName(name);
        ASSERT_TRUE(topic) << name << ", hash " << std::hex << TopicHash(name);
        EXPECT_EQ(titles[*topic], "Thema " + number);
        auto found = keywords.find("Stichwort " + number);
        ASSERT_NE(found, keywords.end()) << number;
        ASSERT_EQ(found->second.size(), 1u);
        EXPECT_EQ(help.TitleAt(found->second[0]), "Thema " + number);
    }
    EXPECT_GT(negative, 200);
    EXPECT_FALSE(help.TopicOfName("t600_thema"));
    for (const auto& [hash, topic] : help.NamedTopics())
        EXPECT_EQ(help.TopicOfHash(hash), topic) << std::hex << hash;
}

// The reordering refuses a tree it cannot read whole, rather than writing half of it.
TEST(HelpWinhelpFile, RefusesToReorderADamagedHashTree) {
    const Bytes good = Fixture();
    const std::size_t tree = HelpFile(good).HeaderOf("|CONTEXT")->offset + 9;
    const std::size_t leaf = tree + 38;  // the only page
    const struct {
        const char* damage;
        std::function<void(Bytes&)> apply;
        const char* message;
    } cases[] = {
        {"entry count", [&](Bytes& b) { b[tree + 34] = 9; },
         "|CONTEXT holds 4 entries, its header says 9"},
        {"key type", [&](Bytes& b) { b[tree + 6] = 'z'; }, "|CONTEXT is not keyed by 32-bit numbers"},
        {"previous page", [&](Bytes& b) { b[leaf + 4] = 0; }, "B+ tree leaf links disagree"},
        {"a hash twice", [&](Bytes& b) { std::copy_n(b.begin() + leaf + 8, 4, b.begin() + leaf + 16); },
         "|CONTEXT holds hash 00010959 twice"},
    };
    EXPECT_NO_THROW(HelpFile(good).WithHashTreesInSignedOrder());
    for (const auto& c : cases) {
        Bytes damaged = good;
        c.apply(damaged);
        try {
            HelpFile(damaged).WithHashTreesInSignedOrder();
            ADD_FAILURE() << "reordered with a damaged " << c.damage;
        } catch (const FormatError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.damage;
        }
    }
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
            help.WithHashTreesInSignedOrder();
        } catch (const FormatError&) {
        }
    }
}

}  // namespace
}  // namespace winhelp
