/*
 * Tests the settings layer: which texts ParseInteger takes as numbers, how ReadInteger falls back
 * to its default, and what WriteInteger reports when the store refuses a write. Each test builds
 * its own MemorySettings and sets raw strings in it directly, so the parsing is exercised without
 * a file.
 */
#include "jabster/core/settings.h"

#include <gtest/gtest.h>

#include "jabster/core/error.h"
#include "jabster/core/test_support.h"

namespace jabster_test {
namespace {

using namespace jabster;

// Hex digits need a prefix, so "7A" and "1a" fail. Hex may fill all 32 bits and wraps, so
// "$FFFFFFFF" is -1, but "$100000000" and decimal "2147483648" overflow and are refused.
TEST(jabsterParseIntegerTest, AcceptsSignedDecimalAndThreeHexPrefixes) {
    struct Case {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        // clang-format off
        {"0", 0},          {"2", 2},          {"-3", -3},        {"+7", 7},
        {"0x2", 2},        {"0X1f", 31},      {"$A", 10},        {"-$10", -16},
        {"2147483647", 2147483647},           {"-2147483648", -2147483647 - 1},
        {"$FFFFFFFF", -1}, {"0x7fffffff", 2147483647},
        {"", std::nullopt},        {"two", std::nullopt},  {"2x", std::nullopt},
        {" 2", std::nullopt},      {"2 ", std::nullopt},   {"-", std::nullopt},
        {"$", std::nullopt},       {"0x", std::nullopt},   {"$G", std::nullopt},
        {"2147483648", std::nullopt}, {"$100000000", std::nullopt}, {"1.5", std::nullopt},
        {"1a", std::nullopt},      {"7A", std::nullopt},   {"0x1g", std::nullopt},
        // clang-format on
    };
    // The streamed text names the failing case.
    for (const Case& c : cases) EXPECT_EQ(ParseInteger(c.text), c.value) << '"' << c.text << '"';
}

TEST(jabsterReadIntegerTest, MissingOrMalformedValuesReadAsTheDefault) {
    MemorySettings settings;
    // With no value stored, ReadInteger returns its default, 4.
    EXPECT_EQ(settings.ReadInteger("Weight", 4), 4);
    settings.Set("Weight", "two");
    EXPECT_EQ(settings.ReadInteger("Weight", 4), 4);
    settings.Set("Weight", "0x2");
    EXPECT_EQ(settings.ReadInteger("Weight", 4), 2);
}

TEST(jabsterWriteIntegerTest, ARefusedWriteNamesTheSettingsFile) {
    MemorySettings settings;
    // With refuseWrites set, the store fails each write, so WriteInteger must throw Error rather
    // than return.
    settings.store.refuseWrites = true;
    try {
        settings.WriteInteger("Gender", 1);
        FAIL() << "no error";
    } catch (const Error& error) {
        // The message names the file, not its full path.
        EXPECT_STREQ(error.what(), "Unable to write to Jabster.ini");
    }
}

}  // namespace
}  // namespace jabster_test
