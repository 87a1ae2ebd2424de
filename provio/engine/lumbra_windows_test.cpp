// The engine and provio-table on Windows' own C library and file system, where a rename fails
// onto an existing file and an open file cannot be removed.
#include <gtest/gtest.h>

#include "build_key.h"
#include "testing/harness/harness.h"
#include "provio/engine/lumbra.h"
#include "provio/engine/lumbra_test_support.h"

namespace provio_test {
namespace {

using namespace provio;

// Holds a file open without sharing, as another program might.
class LockedFile {
public:
    // Share mode 0 refuses every other open while held; OPEN_ALWAYS creates the file if it is
    // missing.
    explicit LockedFile(const std::string& path)
        : handle_(CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~LockedFile() {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    bool Held() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

class LumbraWindowsTest : public ::testing::Test {
protected:
    wt::TempDir dir;
    // Default-constructed, unlike the memory tests, which give the engine its files and clock.
    LumbraEngine engine;
    std::string table = dir.File("provio.dat");

    void WriteFlaggedSample() {
        engine.DbSetKey("tevrak");
        ASSERT_TRUE(WriteTable(engine, table, SampleProverbs()));
        // Flagging rows 1 and 3 makes a pack give kPackedSample.
        engine.DbSetDeleted(1);
        engine.DbSetDeleted(3);
    }
};

TEST_F(LumbraWindowsTest, PackSwapsTheFilesBesideTheTable) {
    WriteFlaggedSample();
    // Leftovers under the names the pack uses must not stop it; after close neither remains.
    dir.Write("XZXZX.OLD", "left over");
    dir.Write("XZXZX.DBF", "left over");
    ASSERT_TRUE(engine.DbPack());
    EXPECT_EQ(ReadAll(engine), kPackedSample);
    engine.DbClose();
    EXPECT_FALSE(dir.Exists("XZXZX.DBF"));
    EXPECT_FALSE(dir.Exists("XZXZX.OLD"));
}

TEST_F(LumbraWindowsTest, APackBlockedByAnotherProgramLeavesTheTable) {
    WriteFlaggedSample();
    const std::string before = dir.Read("provio.dat");
    // Each name is locked in turn, and its lock is released at the end of the iteration.
    for (const char* blocker : {"XZXZX.DBF", "XZXZX.OLD"}) {
        LockedFile locked(dir.File(blocker));
        ASSERT_TRUE(locked.Held()) << blocker;
        // The blocked pack fails and leaves the table open, counted and byte for byte as before.
        EXPECT_FALSE(engine.DbPack()) << blocker;
        EXPECT_TRUE(engine.DbIsOpen()) << blocker;
        EXPECT_EQ(engine.DbCount(), 5) << blocker;
        EXPECT_EQ(dir.Read("provio.dat"), before) << blocker;
    }
    // With both locks gone the same pack succeeds.
    ASSERT_TRUE(engine.DbPack());
    EXPECT_EQ(ReadAll(engine), kPackedSample);
}

TEST_F(LumbraWindowsTest, AHeaderCountingMoreRecordsThanTheFileHoldsIsTakenAtTheFilesWord) {
    WriteFlaggedSample();
    engine.DbClose();
    std::string bytes = dir.Read("provio.dat");
    const std::string count1000("\xE8\x03\x00\x00", 4);
    // Bytes 4 to 7 hold the record count; it is replaced with a larger one.
    bytes.replace(4, 4, count1000);
    dir.Write("provio.dat", bytes);
    ASSERT_TRUE(engine.DbOpen(table));
    EXPECT_EQ(engine.DbCount(), 5);
    EXPECT_EQ(ReadAll(engine).size(), 5u);
    engine.DbClearAllDeleted();
    // Clearing every flag writes only the held records, so the file does not grow.
    EXPECT_EQ(dir.Read("provio.dat").size(), bytes.size());
    ASSERT_TRUE(engine.DbAppend());
    engine.DbClose();
    const std::string after = dir.Read("provio.dat");
    // The append adds exactly one 164-byte record, and the count becomes the held records plus
    // one.
    EXPECT_EQ(after.size(), bytes.size() + 164);
    EXPECT_EQ(after.substr(4, 4), std::string("\x06\x00\x00\x00", 4));
}

TEST_F(LumbraWindowsTest, TheToolBuildsAndPacksATable) {
    dir.Write("proverbs.tsv",
              "Practice makes perfect.\t\xC3\x9C"
              "bung macht den Meister.\t1\r\n"
              "Big and small\tGro\xC3\x9F und klein \xE2\x80\x93 1 \xE2\x82\xAC\t255\r\n");
    wt::Program build =
        wt::Program::Start(wt::BinPath("provio-table.exe"), "build proverbs.tsv provio.dat", dir.Path());
    ASSERT_TRUE(build.WaitExit());
    EXPECT_EQ(build.ExitCode(), 0u);

    // The tool scrambles the table with kBuildScrambleKey, so the engine needs the same key to
    // read it.
    engine.DbSetKey(kBuildScrambleKey);
    ASSERT_TRUE(engine.DbOpen(table));
    EXPECT_EQ(ReadAll(engine),
              (std::vector<std::string>{" Practice makes perfect.|\xDC"
                                        "bung macht den Meister.|1",
                                        " Big and small|Gro\xDF und klein \x96 1 \x80|255"}));
    // Flags row 0 for the pack tool to drop.
    engine.DbSetDeleted(0);
    engine.DbClose();

    wt::Program pack =
        wt::Program::Start(wt::BinPath("provio-table.exe"), "pack provio.dat", dir.Path());
    ASSERT_TRUE(pack.WaitExit());
    EXPECT_EQ(pack.ExitCode(), 0u);
    ASSERT_TRUE(engine.DbOpen(table));
    EXPECT_EQ(ReadAll(engine),
              (std::vector<std::string>{" Big and small|Gro\xDF und klein \x96 1 \x80|255"}));
}

}  // namespace
}  // namespace provio_test
