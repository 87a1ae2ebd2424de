/*
 * Tests the archive functions on the in-memory MemoryFiles, and tests StdioFiles on a real
 * temporary folder. The tests cover loading, clearing, saving with CR LF, the widest line and
 * failure messages. Setting MemoryFiles' refusedName makes writes to that name fail, which drives
 * the throwing paths.
 */
#include "jabster/core/archive.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "jabster/core/error.h"
#include "jabster/core/test_support.h"
#include "testing/harness/temp_folder.h"

namespace jabster_test {
namespace {

using namespace jabster;

TEST(jabsterArchiveTest, LoadsLinesOrFailsWithTheArchiveName) {
    MemoryFiles files;
    try {
        LoadArchive(files);
        // This line is reached only if LoadArchive returned, because the empty MemoryFiles has no
        // archive yet.
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "Cannot open file insults.isl");
    }
    files.files["insults.isl"] = "one\r\ntwo\r\n";
    EXPECT_EQ(LoadArchive(files), (std::vector<std::string>{"one", "two"}));
}

TEST(jabsterArchiveTest, ClearLeavesAnEmptyFile) {
    MemoryFiles files;
    files.files["insults.isl"] = "one\r\n";
    ClearArchive(files);
    EXPECT_EQ(files.files["insults.isl"], "");
    files.refusedName = "insults.isl";
    EXPECT_THROW(ClearArchive(files), Error);
}

TEST(jabsterArchiveTest, SaveWritesEveryLineWithCrLfOrNamesThePath) {
    MemoryFiles files;
    SaveLines(files, "C:\\out.txt", {"a", "", "b"});
    EXPECT_EQ(files.files["C:\\out.txt"], "a\r\n\r\nb\r\n");
    // An empty list writes an empty file, replacing the three lines written before.
    SaveLines(files, "C:\\out.txt", {});
    EXPECT_EQ(files.files["C:\\out.txt"], "");
    files.refusedName = "C:\\no\\out.txt";
    try {
        SaveLines(files, "C:\\no\\out.txt", {"a"});
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "Cannot create file C:\\no\\out.txt");
    }
}

TEST(jabsterArchiveTest, WidestLineCountsEveryByteWithItsOwnWidth) {
    int widths[256];
    for (int byte = 0; byte < 256; ++byte) widths[byte] = 1;
    widths['W'] = 10;
    widths[0xE9] = 7;  // a byte above 127 has its own width, too
    struct Case {
        std::vector<std::string> lines;
        int widest;
    } cases[] = {
        {{}, 0},
        {{""}, 0},
        {{"aaaa", "WW", "aaa"}, 20},
        {{"caf\xE9", "cafe"}, 10},
        {{"short", std::string(300, 'W'), "x"}, 3000},
    };
    // Worked cases: "WW" is 10 + 10 = 20 and beats "aaaa" at 4; "caf" plus byte 0xE9 is 1 + 1 + 1
    // + 7 = 10; 300 W's give 3000.
    for (const Case& c : cases) EXPECT_EQ(WidestLine(c.lines, widths), c.widest);
}

TEST(jabsterStdioFilesTest, AppendCreatesReplaceTruncatesAndMissingFilesAreReported) {
    wt::TempFolder dir;
    std::string name = dir.File("insults.isl");
    StdioFiles files;
    std::string text;
    // The file does not exist yet in the fresh folder, so Read reports false.
    EXPECT_FALSE(files.Read(name, text));
    EXPECT_EQ(files.Append(name, "a\r\n"), "");
    EXPECT_EQ(files.Append(name, "b\r\n"), "");
    ASSERT_TRUE(files.Read(name, text));
    EXPECT_EQ(text, "a\r\nb\r\n");
    EXPECT_EQ(files.Replace(name, ""), "");
    ASSERT_TRUE(files.Read(name, text));
    EXPECT_EQ(text, "");
    // Appending into a subfolder that does not exist fails and returns non-empty failure text.
    EXPECT_NE(files.Append((dir.Path() / "missing" / "x.isl").string(), "a"), "");
}

}  // namespace
}  // namespace jabster_test
