/*
 * Converts between the eight group check boxes, the bit mask they stand for and the decimal text
 * stored for it. RemoveGroups clears chosen bits from a stored value.
 */
#include "provio/app/groups.h"

#include <climits>

namespace provio {

int GroupMask(const std::array<bool, kGroupCount>& checked) {
    int mask = 0;
    for (int i = 0; i < kGroupCount; ++i) {
        // The bits are distinct, so adding them equals OR-ing them; groups 1 and 8 give 1 + 128 =
        // 129.
        if (checked[i]) mask += GroupBit(i);
    }
    return mask;
}

std::array<bool, kGroupCount> GroupChecks(int mask) {
    std::array<bool, kGroupCount> checked{};
    for (int i = 0; i < kGroupCount; ++i) checked[i] = (mask & GroupBit(i)) != 0;
    return checked;
}

int ParseGroupValue(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // The check after each digit keeps the product inside long long. A negative value stops at
        // 2147483648, which negates to INT_MIN; "99999999999" gives INT_MAX.
        if (value > INT_MAX) {
            value = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
            break;
        }
    }
    return static_cast<int>(negative ? -value : value);
}

std::string GroupText(int value) { return std::to_string(value); }

// Bits outside mask are kept: 7 with mask 6 gives 1.
int RemoveGroups(int value, int mask) { return value & ~mask; }

}  // namespace provio
