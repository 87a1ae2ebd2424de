/*
 * Checks the group conversions with worked values: masks and texts, decimal parsing edge cases and
 * group removal.
 */
#include "provio/app/groups.h"

#include <gtest/gtest.h>

namespace provio_test {
namespace {

using namespace provio;

// Groups 1 and 8 are bits 0 and 7, 1 + 128 = 129.
TEST(Groups, GroupsOneAndEightStore129AndReadBackAsTheseTwo) {
    std::array<bool, kGroupCount> checked{};
    checked[0] = checked[7] = true;
    EXPECT_EQ(GroupText(GroupMask(checked)), "129");
    EXPECT_EQ(GroupChecks(ParseGroupValue("129")), checked);
    // 255 sets all eight bits, so this round trip covers every box.
    EXPECT_EQ(GroupMask(GroupChecks(255)), 255);
    EXPECT_EQ(GroupText(GroupMask({})), "0");
}

TEST(Groups, StoredTextsReadTheUsualDecimalWay) {
    // clang-format off
    struct { const char* text; int value; } cases[] = {
        {"7  ", 7}, {"  12", 12}, {"+5", 5}, {"-3", -3}, {"", 0}, {"   ", 0},
        {"x1", 0}, {"4a", 4}, {"99999999999999", 2147483647},
    };
    // clang-format on
    for (auto c : cases) EXPECT_EQ(ParseGroupValue(c.text), c.value) << c.text;
}

// Groups two and three are bits 1 and 2 (2 + 4 = 6): 7 keeps bit 0, and 129 has neither bit.
TEST(Groups, DeletingGroupsTwoAndThreeTurnsSevenIntoOneAndSixIntoZero) {
    const int mask = GroupBit(1) + GroupBit(2);
    EXPECT_EQ(RemoveGroups(7, mask), 1);
    EXPECT_EQ(RemoveGroups(6, mask), 0);
    EXPECT_EQ(RemoveGroups(129, mask), 129);
    EXPECT_EQ(RemoveGroups(129, 0), 129);
}

}  // namespace
}  // namespace provio_test
