/*
 * Checks the command table of the vocabulary menus. It checks that ids and keys are unique and
 * that each key is "Men" plus three characters with a digit from 1 to 9 in fourth place. It also
 * checks lookups for known and unknown ids, and that every key matches the IDM_ value that
 * resource.h defines.
 */
#include "lexomo/core/vocabulary_commands.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>

#include "testing/resource_ids/resource_check.h"

namespace lexomo_test {
namespace {

using namespace lexomo;

TEST(LexomoVocabularyCommands, EveryCommandHasItsOwnWellFormedKey) {
    std::set<unsigned> ids;
    std::set<std::string> keys;
    for (auto* c = VocabularyCommandsBegin(); c != VocabularyCommandsEnd(); ++c) {
        const std::string key = c->setKey;
        EXPECT_TRUE(ids.insert(c->id).second) << c->id;
        EXPECT_TRUE(keys.insert(key).second) << key;
        // ASSERT because key[3] is read below; a shorter key would index past its end.
        ASSERT_EQ(key.size(), 6u);
        EXPECT_EQ(key.substr(0, 3), "Men");
        EXPECT_TRUE(key[3] >= '1' && key[3] <= '9') << key;
        EXPECT_EQ(SetKeyOfCommand(c->id), key);
    }
    struct Case {
        unsigned id;
        const char* key;
    } cases[] = {{32853, "Men101"}, {32783, "Men111"}, {32785, "Men202"}, {32797, "Men211"},
                 {32805, "Men308"}, {32816, "Men411"}, {32852, "Men806"}, {32868, "Men901"},
                 {32879, "Men911"}, {32771, ""},       {57665, ""}};
    // 32771 and 57665 are not in the table, so they give the empty key.
    for (const Case& c : cases) EXPECT_EQ(SetKeyOfCommand(c.id), c.key) << c.id;
}

// The commands of the vocabulary menus in resource.h, by name.
std::map<std::string, long> MenuCommands() {
    const resource_check::Header header =
        resource_check::ReadHeader(SUITE_SOURCE_DIR "/lexomo/resources/resource.h", SUITE_SOURCE_DIR);
    std::map<std::string, long> commands;
    for (const resource_check::Id& id : header.ids) {
        // rfind with position 0 tests only for a prefix; every IDM_ name is kept, vocabulary or
        // not.
        if (id.name.rfind("IDM_", 0) == 0) commands[id.name] = id.value;
    }
    return commands;
}

// The table's keys are the menu's command names: Men101 is IDM_MEN101.
TEST(LexomoVocabularyCommands, MatchTheMenuCommandsOfResourceH) {
    const std::map<std::string, long> commands = MenuCommands();
    // Without this, a header that parsed to nothing would fail on the first table entry with a
    // less telling message.
    ASSERT_FALSE(commands.empty()) << "no menu command in resource.h";
    for (auto* c = VocabularyCommandsBegin(); c != VocabularyCommandsEnd(); ++c) {
        std::string name = std::string("IDM_") + c->setKey;
        // The whole name is uppercased, so "IDM_Men101" becomes "IDM_MEN101". The cast to unsigned
        // char keeps toupper defined for bytes above 127.
        for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        auto found = commands.find(name);
        ASSERT_NE(found, commands.end()) << name;
        // Compares the header's long value with the table's 16-bit id.
        EXPECT_EQ(found->second, c->id) << name;
    }
}

}  // namespace
}  // namespace lexomo_test
