/*
 * Checks the piece-cutting reader against whole-file byte strings, then checks the two ways
 * opening can fail. Each case is written to a temporary file and read into a list that already
 * holds one entry. So the test also proves that entries are appended after existing content and
 * that the longest length is stored.
 */
#include "lexomo/core/line_file.h"
#include "testing/harness/temp_folder.h"

#include <gtest/gtest.h>

namespace lexomo_test {
namespace {

using namespace lexomo;

using wt::TempFolder;

// One file's bytes, the entries expected after the existing "kept", and the expected longest entry
// length.
struct LineCase {
    const char* name;
    std::string bytes;
    WordList entries;
    std::size_t longest;
};

TEST(LexomoLineFile, CutsPiecesAtLineFeedsAnd58Bytes) {
    // Lengths around the 58-byte piece: 56 plus CR LF fits one piece, 57 plus CR puts the LF into
    // a second piece, and 58 pushes CR LF into the next piece as an empty entry.
    const std::string x56(56, 'a'), x57(57, 'b'), x58(58, 'c'), x116(116, 'd');
    // clang-format off
    const LineCase cases[] = {
        {"two lines with final line end", "Haus\r\nMaus\r\n", {"Haus", "Maus", ""}, 4},
        {"two lines, no final line end", "Haus\r\nMaus", {"Haus", "Maus"}, 4},
        {"empty file", "", {""}, 0},
        {"empty line in the middle", "A\r\n\r\nB", {"A", "", "B"}, 1},
        {"56 bytes fit exactly", x56 + "\r\n", {x56, ""}, 56},
        {"57 bytes leave the LF alone", x57 + "\r\n", {x57, "\n", ""}, 57},
        {"58 bytes leave an empty entry", x58 + "\r\n", {x58, "", ""}, 58},
        {"58 bytes at the end of the file", x58, {x58, ""}, 58},
        {"116 bytes", x116 + "\r\nZ", {std::string(58, 'd'), std::string(58, 'd'), "", "Z"}, 58},
        {"130 bytes", std::string(130, 'e'),
         {std::string(58, 'e'), std::string(58, 'e'), std::string(14, 'e')}, 58},
        {"bare LF stays in the entry", "Auto\nRad", {"Auto\n", "Rad"}, 5},
        {"CR alone ends the text", "Ab\rcd\r\n", {"Ab", ""}, 2},
        {"NUL ends the entry", std::string("Ha\0us\r\nX", 8), {"Ha", "X"}, 2},
        {"Windows-1252 bytes kept", "Gr\xF6\xDF" "e\r\n", {"Gr\xF6\xDF" "e", ""}, 5},
    };
    // clang-format on
    TempFolder files;
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting with "kept" shows that reading appends and never clears the list.
        WordList list{"kept"};
        // 999 is never an expected length, so a read that left longest unset would fail the check
        // below.
        std::size_t longest = 999;
        ASSERT_TRUE(ReadLineFile(files.Write("words.txt", c.bytes), list, &longest));
        WordList expected{"kept"};
        expected.insert(expected.end(), c.entries.begin(), c.entries.end());
        EXPECT_EQ(list, expected);
        EXPECT_EQ(longest, c.longest);
    }
}

TEST(LexomoLineFile, MissingFileOrEmptyNameFails) {
    TempFolder files;
    WordList list{"kept"};
    // A name in a fresh temporary folder that was never written, so opening fails.
    EXPECT_FALSE(ReadLineFile(files.File("missing.txt"), list));
    EXPECT_FALSE(ReadLineFile("", list));
    EXPECT_EQ(list, WordList{"kept"});
}

}  // namespace
}  // namespace lexomo_test
