/*
 * Parses stored text into numbers by the program's own rules, and reads and writes the Config
 * section through the settings store. Reads never fail: a missing key gives the fallback, and
 * ReadInteger also falls back on any text that ParseInteger rejects. Writes throw an Error naming
 * the settings file when the store refuses a value.
 */
#include "jabster/core/settings.h"

#include <cstdint>

#include "jabster/core/error.h"
#include "jabster/core/texts.h"

namespace jabster {

namespace {

int DigitValue(char c, int base) {
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    // A letter beyond the base, such as 'a' in decimal, yields -1 just like any other non-digit.
    return value < base ? value : -1;
}

}  // namespace

std::optional<int> ParseInteger(const std::string& text) {
    std::string::size_type at = 0;
    bool negative = false;
    // One sign may come before a hexadecimal prefix, so "-$10" parses as -16.
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    int base = 10;
    if (at < text.size() && text[at] == '$') {
        base = 16;
        at += 1;
    } else if (at + 1 < text.size() && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X')) {
        base = 16;
        at += 2;
    }
    // The empty string, or a sign or prefix with no digits after it, has no value.
    if (at == text.size()) return std::nullopt;
    // Decimal must fit a signed 32-bit value; hexadecimal may use all 32 bits.
    const uint64_t limit = base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    uint64_t magnitude = 0;
    for (; at < text.size(); ++at) {
        int digit = DigitValue(text[at], base);
        if (digit < 0) return std::nullopt;
        magnitude = magnitude * base + static_cast<uint64_t>(digit);
        // Checking after every digit keeps magnitude at most 0xFFFFFFFF * 16 + 15, well within 64
        // bits.
        if (magnitude > limit) return std::nullopt;
    }
    uint32_t bits = static_cast<uint32_t>(magnitude);
    // Negation wraps in 32 bits: "-$FFFFFFFF" gives 0 - 0xFFFFFFFF = 1.
    if (negative) bits = 0u - bits;
    return static_cast<int>(static_cast<int32_t>(bits));
}

std::string Settings::ReadString(const std::string& key, const std::string& fallback) const {
    return store_.ReadOr(kSection, key, fallback);
}

int Settings::ReadInteger(const std::string& key, int fallback) const {
    // With an empty fallback, a missing key and an empty stored value both fail to parse and give
    // the integer fallback.
    std::optional<int> value = ParseInteger(ReadString(key, ""));
    return value ? *value : fallback;
}

void Settings::WriteText(const std::string& key, const std::string& value) {
    if (!store_.Write(kSection, key, value))
        throw Error(FormatMessage1(text::kUnableToWrite, kSettingsFile));
}

void Settings::WriteInteger(const std::string& key, int value) { WriteText(key, std::to_string(value)); }

}  // namespace jabster
