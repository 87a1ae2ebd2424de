// Group membership of a proverb: a bit mask 0 ... 255 stored as decimal text in field GRUPPE,
// bit 0 = group 1 ... bit 7 = group 8, one check box per group in the dialogs.
#pragma once

#include <array>
#include <string>

namespace provio {

constexpr int kGroupCount = 8;

// Check box ids of groups 1 ... 8 in every dialog that shows the groups.
constexpr std::array<int, kGroupCount> kGroupCheckIds = {117, 124, 125, 132, 133, 134, 135, 136};

// Bit value of group index 0 ... 7.
constexpr int GroupBit(int index) { return 1 << index; }

// Sum of the bit values of the checked groups.
int GroupMask(const std::array<bool, kGroupCount>& checked);

// Which boxes a stored mask checks.
std::array<bool, kGroupCount> GroupChecks(int mask);

// The stored text read the usual decimal way: leading white space and a sign allowed, digits up
// to the first non-digit, 0 if there are none. Values beyond the int range saturate.
int ParseGroupValue(const std::string& text);

// Decimal text without leading zeros (a minus sign only for a negative value).
std::string GroupText(int value);

// What group deletion stores: the old value with the chosen groups' bits removed.
int RemoveGroups(int value, int mask);

}  // namespace provio
