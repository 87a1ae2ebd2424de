/*
 * Checks packing a table: flagged records are dropped in order, the header's count and record
 * length are rewritten, and the key and the remembered search carry over. The pack works with
 * files under its own names XZXZX.DBF and XZXZX.OLD. The tests check that neither stays behind,
 * that a table under those names is refused, and that a failure of any single file-system call
 * leaves the table file either as it was or completely packed. One test repeats the pack on real
 * disk files.
 */
#include <gtest/gtest.h>

#include "provio/engine/lumbra.h"
#include "provio/engine/lumbra_memory.h"
#include "provio/engine/lumbra_test_support.h"
#include "testing/harness/temp_folder.h"

namespace provio_test {
namespace {

using namespace provio;

class LumbraPackTest : public ::testing::Test {
protected:
    MemoryFileSystem files;
    // The table is created under this date, and WriteFlaggedSample moves the clock to kToday
    // afterwards, so the header bytes checked after a pack come from the pack, not from the
    // creation.
    FixedClock clock{{2020, 2, 3}};
    LumbraEngine engine{files, clock};

    // The sample with records 1 and 3 flagged.
    void WriteFlaggedSample() {
        engine.DbSetKey("tevrak");
        ASSERT_TRUE(WriteTable(engine, "provio.dat", SampleProverbs()));
        engine.DbSetDeleted(1);
        engine.DbSetDeleted(3);
        clock.Set(kToday);
    }
};

TEST_F(LumbraPackTest, DropsFlaggedRecordsAndKeepsTheOrder) {
    WriteFlaggedSample();
    ASSERT_TRUE(engine.DbPack());
    EXPECT_TRUE(engine.DbIsOpen());
    EXPECT_EQ(engine.DbCount(), 3);
    EXPECT_EQ(ReadAll(engine), kPackedSample);
    Bytes file = files.Get("provio.dat");
    // Bytes 1 to 3 must hold fixed values written under kToday; bytes 4 to 7 hold the record
    // count.
    EXPECT_EQ(file[1], 126);
    EXPECT_EQ(file[2], 12);
    EXPECT_EQ(file[3], 16);
    EXPECT_EQ(U32At(file, 4), 3u);
    // 129 header bytes, three records of 164 bytes and the one-byte end mark 0x1A.
    EXPECT_EQ(file.size(), 129u + 3 * 164 + 1);
    EXPECT_EQ(file.back(), 0x1A);
    EXPECT_EQ(files.Names(), std::vector<std::string>{"provio.dat"});
}

TEST_F(LumbraPackTest, WithoutFlaggedRecordsKeepsEveryRecord) {
    engine.DbSetKey("tevrak");
    ASSERT_TRUE(WriteTable(engine, "provio.dat", SampleProverbs()));
    std::vector<std::string> before = ReadAll(engine);
    ASSERT_TRUE(engine.DbPack());
    EXPECT_EQ(ReadAll(engine), before);
}

TEST_F(LumbraPackTest, KeepsTheKeyAndTheRememberedSearch) {
    WriteFlaggedSample();
    // The search finds record 0; after the pack, that record is still current and DbFindNext goes
    // on with the same search over the packed records.
    EXPECT_EQ(engine.DbFind("DEUTSCH", "n"), 0);
    ASSERT_TRUE(engine.DbPack());
    EXPECT_EQ(engine.DbCurrent(), 0);
    EXPECT_EQ(engine.DbFindNext(), 1);
}

TEST_F(LumbraPackTest, ShortensRecordsWithUnusedBytes) {
    // Another writer's table whose records are longer than their fields.
    Bytes file(32, 0);
    file[0] = 3;
    // The 32-byte header, one 32-byte field descriptor and the 0x0D end byte give the header
    // length 65 at offset 8; the record length 8 at offset 10 is one flag byte, four field bytes
    // and three unused ones; offset 4 counts 3 records.
    SetU16At(file, 8, 65);
    SetU16At(file, 10, 8);
    SetU32At(file, 4, 3);
    Bytes d(32, 0);
    std::copy_n("NAME", 4, d.begin());
    d[11] = 'C';
    // The field NAME, of type C and 4 bytes long.
    d[16] = 4;
    file.insert(file.end(), d.begin(), d.end());
    file.push_back(0x0D);
    // Each record is a flag, four bytes of NAME and three unused bytes; the second is flagged with
    // '*'.
    for (const char* record : {" abcdXYZ", "*efghXYZ", " ijklXYZ"})
        file.insert(file.end(), record, record + 8);
    file.push_back(0x1A);
    files.Put("t.dbf", file);
    ASSERT_TRUE(engine.DbOpen("t.dbf"));
    ASSERT_TRUE(engine.DbPack());
    Bytes packed = files.Get("t.dbf");
    // After the pack, the record length is the flag plus the field, 5, and both the unused bytes
    // and the flagged record are gone.
    EXPECT_EQ(U16At(packed, 10), 5u);
    EXPECT_EQ(std::string(packed.begin() + 65, packed.end()), " abcd ijkl\x1A");
}

TEST_F(LumbraPackTest, DropsEveryRecordThatReadsAsDeletedWhateverItsFlag) {
    // Another writer's flags: anything but a space reads as deleted, and the pack drops it.
    WriteFlaggedSample();
    Bytes file = files.Get("provio.dat");
    // Offset 129 + n * 164 is the flag byte of record n; records 1 and 3 get flags other than the
    // engine's own.
    file[129 + 1 * 164] = 'X';
    file[129 + 3 * 164] = 0;
    files.Put("provio.dat", file);
    ASSERT_TRUE(engine.DbOpen("provio.dat"));
    ASSERT_TRUE(engine.DbPack());
    EXPECT_EQ(ReadAll(engine), kPackedSample);
}

TEST_F(LumbraPackTest, AHeaderCountingRecordsTheFileDoesNotHoldPacksTheOnesItHolds) {
    WriteFlaggedSample();
    Bytes file = files.Get("provio.dat");
    // The header claims 9 records while the file holds 5; the pack keeps the three active ones it
    // finds and writes the true count.
    SetU32At(file, 4, 9);
    files.Put("provio.dat", file);
    ASSERT_TRUE(engine.DbOpen("provio.dat"));
    ASSERT_TRUE(engine.DbPack());
    EXPECT_EQ(ReadAll(engine), kPackedSample);
    Bytes packed = files.Get("provio.dat");
    EXPECT_EQ(U32At(packed, 4), 3u);
    EXPECT_EQ(packed.size(), 129u + 3 * 164 + 1);
    EXPECT_EQ(files.Names(), std::vector<std::string>{"provio.dat"});
}

TEST_F(LumbraPackTest, ALeftoverBackupIsReplaced) {
    WriteFlaggedSample();
    // Leftovers under the pack's own names; the pack must replace them and leave neither behind.
    files.Put("XZXZX.OLD", Bytes{1, 2, 3});
    files.Put("XZXZX.DBF", Bytes{4, 5, 6});
    ASSERT_TRUE(engine.DbPack());
    EXPECT_EQ(ReadAll(engine), kPackedSample);
    EXPECT_EQ(files.Names(), std::vector<std::string>{"provio.dat"});
}

TEST_F(LumbraPackTest, RefusesATableUnderThePacksOwnNames) {
    // Both the upper-case bare name and the lower-case name inside a folder must be refused, so
    // the check goes by the file name alone, whatever its case.
    for (const char* name : {"XZXZX.DBF", "data/xzxzx.old"}) {
        ASSERT_TRUE(WriteTable(engine, name, SampleProverbs()));
        engine.DbSetDeleted(0);
        const Bytes before = files.Get(name);
        // Refusing must leave the file and the open table untouched, with all 5 records still
        // counted.
        EXPECT_FALSE(engine.DbPack()) << name;
        EXPECT_EQ(files.Get(name), before) << name;
        EXPECT_EQ(engine.DbCount(), 5) << name;
    }
}

// Makes every file-system call of a pack fail in turn, one per run. Whatever fails, the table
// file holds either the old table or the complete packed one; a failed pack leaves the old
// table open (or, when only the reopen failed, the packed table closed), and no temporary
// file stays behind.
TEST_F(LumbraPackTest, NoSingleFailureLosesTheTable) {
    WriteFlaggedSample();
    const Bytes original = files.Get("provio.dat");
    files.ResetCalls();
    ASSERT_TRUE(engine.DbPack());
    const Bytes packed = files.Get("provio.dat");
    // The number of calls in one good pack is how many runs must each fail a different call.
    const int callsOfAPack = files.Calls();

    int failures = 0;
    for (int call = 1;; ++call) {
        // Each run starts from the original table with every other file removed, and opens it
        // before ResetCalls, so only the pack's own calls are counted.
        files.Put("provio.dat", original);
        for (const std::string& name : files.Names()) {
            if (name != "provio.dat") files.Remove(name);
        }
        ASSERT_TRUE(engine.DbOpen("provio.dat"));
        files.ResetCalls();
        files.FailCall(call);
        const bool packedOk = engine.DbPack();
        // A pack that made fewer calls than the chosen number saw no failure; it must then match
        // the good pack, and the loop ends.
        const bool reached = files.Calls() >= call;
        files.FailCall(0);
        SCOPED_TRACE("failing call " + std::to_string(call));
        if (!reached) {
            EXPECT_TRUE(packedOk);
            EXPECT_EQ(files.Get("provio.dat"), packed);
            break;
        }
        ++failures;
        const Bytes now = files.Get("provio.dat");
        // Any third content would be a damaged table.
        ASSERT_TRUE(now == original || now == packed) << "table file damaged";
        EXPECT_FALSE(files.Exists("XZXZX.DBF"));
        if (packedOk) {
            EXPECT_EQ(now, packed);
            EXPECT_EQ(ReadAll(engine), kPackedSample);
        } else if (engine.DbIsOpen()) {
            EXPECT_EQ(now, original);
            EXPECT_EQ(engine.DbCount(), 5);
            EXPECT_EQ(ReadAll(engine)[4],
                      " \xDC"
                      "ber den Berg|Gro\xDF und klein|255");
        } else {
            // Only the reopen failed: the packed table is in the file but closed, so no record
            // reads.
            EXPECT_EQ(engine.DbRead(0), kNoRecord);
        }
        if (now == original) {
            EXPECT_FALSE(files.Exists("XZXZX.OLD"));
        }
    }
    // Every call of a good pack was failed once, each in its own run.
    EXPECT_EQ(failures, callsOfAPack);
}

TEST_F(LumbraPackTest, TheSwapStepsFailSafely) {
    // The named steps of the swap, each failing alone, with what the table file holds after.
    WriteFlaggedSample();
    const Bytes original = files.Get("provio.dat");
    ASSERT_TRUE(engine.DbPack());
    const Bytes packed = files.Get("provio.dat");
    struct Step {
        const char* what;
        int fromEnd;  // counted back from the last call of a good pack
        bool packOk;
        bool isPacked;
        bool open;
    };
    // A good pack ends: rename table->backup, rename temp->table, remove backup, then the reopen
    // (open, read header, read 3 descriptors, read the end byte, measure the file).
    const Step steps[] = {
        {"measuring the reopened table", 1, false, true, false},
        {"reading the reopened header", 6, false, true, false},
        {"reopening the packed table", 7, false, true, false},
        {"removing the backup", 8, true, true, true},
        {"renaming the packed table", 9, false, false, true},
        {"moving the old table aside", 10, false, false, true},
    };
    // A second good pack from the original, counted from the pack alone, gives the call total that
    // the steps count back from.
    files.Put("provio.dat", original);
    ASSERT_TRUE(engine.DbOpen("provio.dat"));
    files.ResetCalls();
    ASSERT_TRUE(engine.DbPack());
    const int total = files.Calls();
    for (const Step& step : steps) {
        files.Put("provio.dat", original);
        for (const std::string& name : files.Names()) {
            if (name != "provio.dat") files.Remove(name);
        }
        ASSERT_TRUE(engine.DbOpen("provio.dat"));
        files.ResetCalls();
        // fromEnd 1 fails call total, the size check of the reopened table; fromEnd 10 fails call
        // total - 9, the first rename.
        files.FailCall(total - step.fromEnd + 1);
        EXPECT_EQ(engine.DbPack(), step.packOk) << step.what;
        files.FailCall(0);
        // Only a failed removal of the backup still lets the pack succeed and stay open on the
        // packed table; failures from the reopen on leave the packed table closed.
        EXPECT_EQ(files.Get("provio.dat"), step.isPacked ? packed : original) << step.what;
        EXPECT_EQ(engine.DbIsOpen(), step.open) << step.what;
        EXPECT_FALSE(files.Exists("XZXZX.DBF")) << step.what;
    }
}

TEST(LumbraPackOnDisk, BuildsTheTemporaryBesideTheTable) {
    wt::TempFolder folder;
    // The default engine, here on paths inside a temporary folder on disk.
    LumbraEngine engine;
    engine.DbSetKey("tevrak");
    ASSERT_TRUE(WriteTable(engine, folder.File("provio.dat"), SampleProverbs()));
    engine.DbSetDeleted(1);
    engine.DbSetDeleted(3);
    ASSERT_TRUE(engine.DbPack());
    EXPECT_EQ(ReadAll(engine), kPackedSample);
    // Closed before listing, so the folder shows only what the pack left.
    engine.DbClose();
    // Neither XZXZX.DBF nor XZXZX.OLD, nor anything else, is left beside the table.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"provio.dat"});
}

}  // namespace
}  // namespace provio_test
