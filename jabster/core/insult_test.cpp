/*
 * Drives Composer over in-memory settings, files and a fixed clock. Each test starts from nine
 * one-word lists, composes insults, and checks the sentence, the archive contents and which lists
 * were read. It also checks that a failed composition leaves the archive byte-for-byte as it was.
 */
#include "jabster/core/insult.h"

#include <gtest/gtest.h>

#include "jabster/core/archive.h"
#include "jabster/core/error.h"
#include "jabster/core/test_support.h"

namespace jabster_test {
namespace {

using namespace jabster;

class jabsterComposerTest : public ::testing::Test {
protected:
    jabsterComposerTest() {
        const char* lists[][2] = {
            {"stupid.isl", "stupid"}, {"smart.isl", "clever"}, {"fat.isl", "fat"},
            {"skinny.isl", "thin"},   {"ugly.isl", "ugly"},    {"good.isl", "pretty"},
            {"male.isl", "man"},      {"female.isl", "woman"}, {"herma.isl", "creature"}};
        // Each list holds one CRLF-terminated word, so every draw yields that word whatever the
        // seed.
        for (auto& list : lists) files.files[list[0]] = std::string(list[1]) + "\r\n";
    }

    std::string Archive() { return files.files[kArchiveFile]; }

    // Expects exactly one Error with the given text, checks that the archive is unchanged, and
    // returns the archive as it was before the call.
    std::string ExpectFailure(const std::string& message) {
        std::string before = Archive();
        try {
            composer.InsultString();
            ADD_FAILURE() << "no error";
        } catch (const Error& error) {
            EXPECT_EQ(error.what(), message);
        }
        EXPECT_EQ(Archive(), before) << "a line was appended on failure";
        return before;
    }

    MemorySettings settings;
    MemoryFiles files;
    FixedClock clock;
    Composer composer{settings, files, clock};
};

TEST_F(jabsterComposerTest, DefaultsComposeTheFullSentenceAndAppendIt) {
    EXPECT_EQ(composer.InsultString(), "You are stupid fat ugly man !");
    EXPECT_EQ(Archive(), "You are stupid fat ugly man !\r\n");
    files.files[kArchiveFile] = "older\r\n";
    composer.InsultString();
    EXPECT_EQ(Archive(), "older\r\nYou are stupid fat ugly man !\r\n");
}

TEST_F(jabsterComposerTest, SettingsChooseFragmentsAndLists) {
    // Case notes: Subject 3 with no SubjectOption uses the in-insult default name, while an empty
    // stored name stays empty. Subject 7 drops the subject. "0x1" and "$1" both parse as
    // hexadecimal 1, and "two" is no number, so Weight falls back to 0.
    struct Case {
        std::map<std::string, std::string> values;
        const char* insult;
    } cases[] = {
        {{{"Intelligence", "1"}, {"Weight", "1"}, {"Looks", "1"}}, "You are a man !"},
        {{{"Subject", "1"}, {"Intelligence", "0"}, {"Weight", "2"}, {"Looks", "0"}, {"Gender", "1"}},
         "He is clever thin pretty woman !"},
        {{{"Subject", "2"}, {"Gender", "2"}}, "She is stupid fat ugly creature !"},
        {{{"Gender", "-1"}, {"Intelligence", "7"}, {"Weight", "-4"}, {"Looks", "5"}},
         "You are clever thin pretty creature !"},
        {{{"Subject", "3"}, {"SubjectOption", "Bob"}}, "Bob is stupid fat ugly man !"},
        {{{"Subject", "3"}}, "You  is stupid fat ugly man !"},
        {{{"Subject", "3"}, {"SubjectOption", ""}}, " is stupid fat ugly man !"},
        {{{"Subject", "7"}}, "stupid fat ugly man !"},
        {{{"Subject", "0x1"}, {"Intelligence", "$1"}, {"Weight", "two"}}, "He is a fat ugly man !"},
    };
    for (const Case& c : cases) {
        settings.SetValues(c.values);
        EXPECT_EQ(composer.InsultString(), c.insult);
    }
}

TEST_F(jabsterComposerTest, ABuilderThatNeedsNoWordReadsNoList) {
    settings.SetValues({{"Intelligence", "1"}, {"Weight", "1"}, {"Looks", "1"}});
    files.files["fat.isl"] = "";  // empty, but not needed
    EXPECT_EQ(composer.InsultString(), "You are a man !");
    // With Intelligence, Weight and Looks all at 1, only male.isl is read, so the empty fat.isl
    // raises no error.
    EXPECT_EQ(files.reads.size(), 1u);
    EXPECT_EQ(files.reads["male.isl"], 1);
}

TEST_F(jabsterComposerTest, EntriesKeepTheirBlanksAndEmptyEntriesAreWords) {
    files.files["fat.isl"] = " big \r\n";
    files.files["ugly.isl"] = "\r\n";
    // " big " keeps its blanks and ugly.isl's one empty line is a word, so the result is "stupid "
    // + " big " + " " + " " + "man !".
    EXPECT_EQ(composer.InsultString(), "You are stupid  big   man !");
}

TEST_F(jabsterComposerTest, EveryListIsReadAgainAtEveryComposition) {
    composer.InsultString();
    files.files["male.isl"] = "goose";
    EXPECT_EQ(composer.InsultString(), "You are stupid fat ugly goose !");
    // The change to male.isl shows at once, and stupid.isl has been read twice in two
    // compositions.
    EXPECT_EQ(files.reads["stupid.isl"], 2);
}

TEST_F(jabsterComposerTest, FailuresCarryTheirMessageAndAppendNothing) {
    files.files[kArchiveFile] = "kept\r\n";
    files.files.erase("male.isl");
    ExpectFailure("Cannot open file male.isl");
    files.files["male.isl"] = "man";
    files.files["fat.isl"] = "";
    ExpectFailure("List index out of bounds");
    files.files["fat.isl"] = std::string("\0fat", 4);  // a NUL at the start: no entries
    ExpectFailure("List index out of bounds");
    files.files["fat.isl"] = "fat";
    files.refusedName = kArchiveFile;
    // refusedName makes only the archive append fail, after every word has been picked, and the
    // archive still stays as it was.
    ExpectFailure("File access denied");
}

TEST_F(jabsterComposerTest, PickWordFollowsTheClockSeededDraw) {
    files.files["male.isl"] = "w0\r\nw1\r\nw2\r\nw3\r\nw4\r\nw5\r\nw6\r\nw7\r\nw8\r\nw9";
    clock.now = {0, 0, 0, 0};
    // seed 0 -> advance to 1 -> floor(1 * 8000 / 2^32) = 0 -> advance to 1 -> index 0
    EXPECT_EQ(composer.PickWord("male.isl"), "w0");
    clock.now = {23, 59, 59, 999};
    Generator expected;
    expected.seed = 86399999u;
    // Mirrors PickWord's two-stage draw for the last millisecond of the day over a ten-entry list.
    expected.seed = expected.RandomBelow(8000);
    EXPECT_EQ(composer.PickWord("male.isl"), "w" + std::to_string(expected.RandomBelow(10)));
}

TEST_F(jabsterComposerTest, TheSameMillisecondGivesTheSameInsult) {
    std::string words;
    for (int i = 0; i < 50; ++i) words += "w" + std::to_string(i) + "\r\n";
    // Four lists with the same 50 entries, drawn within one clock millisecond.
    for (const char* list : {"stupid.isl", "fat.isl", "ugly.isl", "male.isl"}) files.files[list] = words;
    std::string first = composer.InsultString();
    EXPECT_EQ(composer.InsultString(), first);
    // Within one composition the draws share the seed: the same position in equal lists.
    EXPECT_EQ(first, "You are " + first.substr(8, first.find(' ', 8) - 8) + " " +
                         first.substr(8, first.find(' ', 8) - 8) + " " +
                         first.substr(8, first.find(' ', 8) - 8) + " " +
                         first.substr(8, first.find(' ', 8) - 8) + " !");
    bool changed = false;
    // Each new millisecond gives a new seed, so within 20 tries at least one composition must
    // differ.
    for (int ms = 0; ms < 20 && !changed; ++ms) {
        clock.now.milliseconds = ms;
        changed = composer.InsultString() != first;
    }
    EXPECT_TRUE(changed);
}

}  // namespace
}  // namespace jabster_test
