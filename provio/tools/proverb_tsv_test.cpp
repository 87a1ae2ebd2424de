/*
 * Tests the TSV reader on good input and on each kind of bad line, checking the exact message.
 */
#include "provio/tools/proverb_tsv.h"

#include <gtest/gtest.h>

#include <sstream>

namespace provio_test {
namespace {

using namespace provio;

TEST(ProverbTsv, ReadsLinesIntoWindows1252) {
    // One input covers a byte-order mark, a CRLF end, a blank line, a last line without newline
    // and an empty German column.
    std::istringstream in(
        "\xEF\xBB\xBFTime is money\tZeit ist Geld\t8\r\n"
        "\n"
        u8"Practice makes perfect.\t\u00DCbung macht den Meister.\t255\n"
        "Empty\t\t0");
    std::vector<ProverbLine> lines;
    std::string error;
    ASSERT_TRUE(ReadProverbTsv(in, lines, error)) << error;
    // Three, since the blank line is skipped.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].english, "Time is money");
    EXPECT_EQ(lines[0].groups, 8);
    EXPECT_EQ(lines[1].german,
              "\xDC"
              "bung macht den Meister.");
    EXPECT_EQ(lines[1].groups, 255);
    // An empty column between tabs is kept as an empty text.
    EXPECT_EQ(lines[2].german, "");
}

TEST(ProverbTsv, NamesTheBadLine) {
    const std::string good = "A\tB\t1\n";
    const struct {
        std::string line;
        std::string error;
    } cases[] = {
        {u8"Zloty\tz\u0142oty\t1",
         "line 3: German text: character 2 is not valid UTF-8 or has no Windows-1252 form"},
        {"only two\tcolumns",
         "line 3: expected 3 tab-separated columns (english, german, group mask), found 2"},
        {"a\tb\t1\textra",
         "line 3: expected 3 tab-separated columns (english, german, group mask), found 4"},
        {"a\tb\t256", "line 3: group mask \"256\" is not a number from 0 to 255"},
        {"a\tb\t-1", "line 3: group mask \"-1\" is not a number from 0 to 255"},
        {"a\tb\t", "line 3: group mask \"\" is not a number from 0 to 255"},
        {std::string(81, 'x') + "\tb\t1", "line 3: English text is 81 characters long, at most 80 fit"},
    };
    for (const auto& c : cases) {
        std::istringstream in(good + "\n" + c.line + "\n" + good);
        std::vector<ProverbLine> lines;
        std::string error;
        EXPECT_FALSE(ReadProverbTsv(in, lines, error)) << c.line;
        EXPECT_EQ(error, c.error);
    }
}

// The limit of kTextFieldWidth is reached exactly, so this passes only because width is counted
// after conversion.
TEST(ProverbTsv, EightyCharactersFitAfterConversion) {
    // 80 umlauts are 160 bytes of UTF-8 but 80 of Windows-1252.
    std::string umlauts;
    for (int i = 0; i < 80; ++i) umlauts += u8"\u00E4";
    std::istringstream in(umlauts + "\tb\t1\n");
    std::vector<ProverbLine> lines;
    std::string error;
    ASSERT_TRUE(ReadProverbTsv(in, lines, error)) << error;
    EXPECT_EQ(lines[0].english.size(), 80u);
}

}  // namespace
}  // namespace provio_test
