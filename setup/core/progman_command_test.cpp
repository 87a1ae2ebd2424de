#include "setup/core/progman_command.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "setup/core/install_plan.h"

namespace setup_test {
namespace {

using namespace setup;

TEST(setupProgmanCommand, QuotesEveryTextArgument) {
    struct Case {
        std::optional<std::string> built;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {CreateGroupCommand(kGroupName), "[CreateGroup(\"Fremdsprachen\")]"},
        {CreateGroupCommand("G", "G.GRP"), "[CreateGroup(\"G\",\"G.GRP\")]"},
        {AddItemCommand(ItemCommandLine("C:\\PROVIO\\"), kItemTitle),
         "[AddItem(\"C:\\PROVIO\\PROVIO.EXE\",\"Provio f\xFCr Windows\")]"},
        {AddItemCommand("C:\\P\\P.EXE", "T", {"C:\\P\\I.ICO", 3, ""}),
         "[AddItem(\"C:\\P\\P.EXE\",\"T\",\"C:\\P\\I.ICO\",3)]"},
        // An empty extra argument is not given at all.
        {AddItemCommand("C:\\P\\P.EXE", "T", {"", 3, ""}), "[AddItem(\"C:\\P\\P.EXE\",\"T\")]"},
        // The default directory is the seventh argument; the ones before it not given stay empty.
        {AddItemCommand(ItemCommandLine("C:\\PROVIO\\"), kItemTitle, {"", 0, "C:\\PROVIO"}),
         "[AddItem(\"C:\\PROVIO\\PROVIO.EXE\",\"Provio f\xFCr Windows\",,,,,\"C:\\PROVIO\")]"},
        {AddItemCommand("C:\\P\\P.EXE", "T", {"C:\\P\\I.ICO", 2, "D:\\"}),
         "[AddItem(\"C:\\P\\P.EXE\",\"T\",\"C:\\P\\I.ICO\",2,,,\"D:\\\")]"},
        {CreateGroupCommand("G", ""), "[CreateGroup(\"G\")]"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.built, c.expected);
}

// Outside the quotes these characters would end the argument list or the command; inside they
// are text. The whole path must stay one quoted argument.
TEST(setupProgmanCommand, APathWithCommandCharactersStaysOneArgument) {
    const std::string path = "C:\\A)][CreateGroup(B),X\\PROVIO.EXE";
    const std::optional<std::string> command = AddItemCommand(path, kItemTitle);
    ASSERT_TRUE(command.has_value());
    EXPECT_EQ(*command, "[AddItem(\"" + path + "\",\"" + kItemTitle + "\")]");
    // Exactly four quotes: two arguments, each opened and closed once.
    EXPECT_EQ(std::count(command->begin(), command->end(), '"'), 4);
}

TEST(setupProgmanCommand, ADoubleQuoteInAnyArgumentGivesNoCommand) {
    EXPECT_EQ(AddItemCommand("C:\\A\"B\\PROVIO.EXE", "T"), std::nullopt);
    EXPECT_EQ(AddItemCommand("C:\\P.EXE", "say \"hi\""), std::nullopt);
    EXPECT_EQ(AddItemCommand("C:\\P.EXE", "T", {"I\".ICO", 1, ""}), std::nullopt);
    EXPECT_EQ(AddItemCommand("C:\\P.EXE", "T", {"", 0, "C:\\\"X"}), std::nullopt);
    EXPECT_EQ(CreateGroupCommand("G\")][X"), std::nullopt);
    EXPECT_EQ(CreateGroupCommand("G", "\""), std::nullopt);
}

}  // namespace
}  // namespace setup_test
