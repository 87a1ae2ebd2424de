/*
 * Checks the conversions against known pairs in both directions, a round trip of every non-zero
 * byte, and the character position reported when UTF-8 input cannot be converted.
 */
#include "provio/tools/cp1252.h"

#include <gtest/gtest.h>

namespace provio_test {
namespace {

using namespace provio;

TEST(Cp1252, ConvertsBothWays) {
    const struct {
        std::string utf8;
        std::string cp1252;
    } cases[] = {
        {"plain ASCII\t~", "plain ASCII\t~"},
        {u8"Gr\u00F6\u00DFe \u00C4\u00D6\u00DC\u00E4\u00F6\u00FC",
         "Gr\xF6\xDF"
         "e \xC4\xD6\xDC\xE4\xF6\xFC"},
        {u8"\u20AC \u201Eja\u201C \u2013 \u2026 \u0153 \u0178 \u2122",
         "\x80 \x84ja\x93 \x96 \x85 \x9C \x9F \x99"},
        {u8"\u00A0\u00FF", "\xA0\xFF"},
        {"", ""},
    };
    for (const auto& c : cases) {
        std::string out;
        // Preset to 99 so the test shows that a successful conversion resets badChar to 0.
        std::size_t bad = 99;
        EXPECT_TRUE(Utf8ToCp1252(c.utf8, out, bad)) << c.utf8;
        EXPECT_EQ(out, c.cp1252);
        EXPECT_EQ(bad, 0u);
        EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8);
    }
}

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    // Bytes 1-255 include the five unassigned ones, which must come back through their C1
    // controls.
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    std::string back;
    std::size_t bad = 0;
    ASSERT_TRUE(Utf8ToCp1252(Cp1252ToUtf8(all), back, bad));
    EXPECT_EQ(back, all);
}

// Positions count characters, not bytes: after the two-byte ä the CJK character is still character
// 2, and a lone 0xFF fails as it is no UTF-8 lead byte.
TEST(Cp1252, NamesTheCharacterItCannotConvert) {
    const struct {
        std::string utf8;
        std::size_t bad;
    } cases[] = {
        {u8"ab\u0142c", 3},     // Polish l with stroke: not in Windows-1252
        {u8"\u00E4\u4E2D", 2},  // a CJK character
        {u8"x\U0001F600", 2},   // an emoji (four bytes)
        {"ab\xFF", 3},          // a Windows-1252 byte, not UTF-8
        {"a\xC3", 2},           // cut sequence
        {"\xC0\xAF", 1},        // overlong
        {"\xED\xA0\x80", 1},    // surrogate
        {"\xE2\x82", 1},        // cut three-byte sequence
    };
    for (const auto& c : cases) {
        std::string out;
        std::size_t bad = 0;
        EXPECT_FALSE(Utf8ToCp1252(c.utf8, out, bad)) << c.utf8;
        EXPECT_EQ(bad, c.bad) << c.utf8;
    }
}

}  // namespace
}  // namespace provio_test
