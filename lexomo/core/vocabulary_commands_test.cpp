#include "lexomo/core/vocabulary_commands.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace lexomo {
namespace {

TEST(LexomoVocabularyCommands, EveryCommandHasItsOwnWellFormedKey) {
    std::set<unsigned> ids;
    std::set<std::string> keys;
    for (auto* c = VocabularyCommandsBegin(); c != VocabularyCommandsEnd(); ++c) {
        const std::string key = c->setKey;
        EXPECT_TRUE(ids.insert(c->id).second) << c->id;
        EXPECT_TRUE(keys.insert(key).second) << key;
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
    for (const Case& c : cases) EXPECT_EQ(SetKeyOfCommand(c.id), c.key) << c.id;
}

}  // namespace
}  // namespace lexomo
