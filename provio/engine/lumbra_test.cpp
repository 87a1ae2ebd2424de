/*
 * Tests the table engine byte by byte. Each fixture pairs a MemoryFileSystem with a FixedClock, so
 * the file contents and the date stamped into the header can be compared exactly. Most tests first
 * build the five-proverb sample with WriteSample, which leaves the table open with the last
 * appended record current. They then drive DbRead, DbSetField, DbRewrite, the flags and the finds,
 * and check results both through the engine and in the raw bytes at RecordAt offsets. RawTable
 * forges headers to probe what DbOpen accepts. The last two tests run the engine on
 * StdioFileSystem: one shows each change reaches disk at once, the other that both file systems
 * give identical bytes.
 */
#include "provio/engine/lumbra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "provio/engine/lumbra_memory.h"
#include "provio/engine/lumbra_test_support.h"
#include "testing/harness/read_file.h"
#include "testing/harness/temp_folder.h"

namespace provio_test {
namespace {

using namespace provio;

class LumbraTest : public ::testing::Test {
protected:
    // In-memory files; tests read the table with Get and tamper with it through Put before
    // reopening.
    MemoryFileSystem files;
    // Starts at kToday; tests call Set to check which date a write stamps into the header.
    FixedClock clock{kToday};
    // Declared after files and clock, so both are constructed before the engine that is given
    // them.
    LumbraEngine engine{files, clock};

    // The key is set before the table is created, so every appended record is scrambled with it.
    void WriteSample(const std::string& key = "tevrak") {
        engine.DbSetKey(key);
        ASSERT_TRUE(WriteTable(engine, "provio.dat", SampleProverbs()));
    }
    Bytes File() { return files.Get("provio.dat"); }
    // The header is 32 + 3 * 32 descriptors + 1 terminator = 129 bytes, and each record is 164.
    // For example, RecordAt(1) = 293 is the flag byte of record 1, and its data starts one byte
    // later.
    std::size_t RecordAt(std::int32_t n) { return 129 + static_cast<std::size_t>(n) * 164; }
};

TEST_F(LumbraTest, CreateWritesTheDbaseLayout) {
    // A date other than kToday, so the year, month and day bytes below can only come from this
    // clock.
    clock.Set({2031, 7, 9});
    ASSERT_TRUE(engine.DbCreate("provio.dat", ProverbFields()));
    Bytes file = File();
    // 32 header bytes, three 32-byte descriptors, the 0x0D terminator and the 0x1A end mark: 130
    // bytes.
    ASSERT_EQ(file.size(), 32u + 3 * 32 + 2);
    EXPECT_EQ(file[0], 0x03);
    // The year is stored minus 1900: 2031 gives 131.
    EXPECT_EQ(file[1], 131);
    EXPECT_EQ(file[2], 7);
    EXPECT_EQ(file[3], 9);
    EXPECT_EQ(U32At(file, 4), 0u);
    // The header length, 129, covers the terminator; the record length, 164, includes the one flag
    // byte.
    EXPECT_EQ(U16At(file, 8), 32u * 3 + 33);
    EXPECT_EQ(U16At(file, 10), 1u + 80 + 80 + 3);
    for (std::size_t i = 12; i < 32; ++i) EXPECT_EQ(file[i], 0) << i;
    // The name is zero-padded to 11 bytes; the type letter follows at offset 11 and the length at
    // 16.
    EXPECT_EQ(std::string(file.begin() + 32, file.begin() + 43), std::string("ENGLISCH\0\0\0", 11));
    EXPECT_EQ(file[32 + 11], 'C');
    EXPECT_EQ(file[32 + 16], 80);
    // The third descriptor starts at 32 + 2 * 32 = 96.
    EXPECT_EQ(std::string(file.begin() + 96, file.begin() + 102), "GRUPPE");
    EXPECT_EQ(file[96 + 16], 3);
    EXPECT_EQ(file[128], 0x0D);
    EXPECT_EQ(file[129], 0x1A);
}

TEST_F(LumbraTest, CreateMarksAMemoFieldInTheVersionByte) {
    ASSERT_TRUE(engine.DbCreate("memo.dbf", {{"TEXT", 'M', 10}, {"name", 'C', 5}}));
    Bytes file = files.Get("memo.dbf");
    // A memo field turns the version byte from 0x03 into 0x83.
    EXPECT_EQ(file[0], 0x83);
    // The lower-case name is stored upper-cased in the second descriptor, at offset 64.
    EXPECT_EQ(std::string(file.begin() + 64, file.begin() + 68), "NAME");
}

TEST_F(LumbraTest, CreateRefusesFieldsOutsideTheLimits) {
    std::vector<FieldSpec> tooMany(51, FieldSpec{"F", 'C', 1});
    std::vector<FieldSpec> tooLong(4, FieldSpec{"F", 'C', 250});
    EXPECT_FALSE(engine.DbCreate("a.dbf", tooMany));
    // Four fields of 250 need a record length of 4 * 250 + 1 = 1001, above the limit of 1000.
    EXPECT_FALSE(engine.DbCreate("b.dbf", tooLong));
    EXPECT_FALSE(engine.DbCreate("c.dbf", {{"TWELVELETTER", 'C', 5}}));
    EXPECT_TRUE(engine.DbCreate("g.dbf", {{"ELEVENCHARS", 'C', 5}}));
    const Bytes eleven = files.Get("g.dbf");
    ASSERT_GE(eleven.size(), 44u);
    // The name fills its eleven bytes, no zero byte left before the type letter.
    EXPECT_EQ(std::string(eleven.begin() + 32, eleven.begin() + 44), "ELEVENCHARSC");
    EXPECT_FALSE(engine.DbCreate("d.dbf", {{"EMPTY", 'C', 0}}));
    EXPECT_FALSE(engine.DbCreate("e.dbf", {{"", 'C', 5}}));
    // Fifty fields of 19 need 951 bytes, within the limit, so 50 fields is the exact upper bound.
    EXPECT_TRUE(engine.DbCreate("f.dbf", std::vector<FieldSpec>(50, FieldSpec{"F", 'C', 19})));
}

TEST_F(LumbraTest, AppendedRecordsReadBack) {
    WriteSample();
    ASSERT_EQ(engine.DbCount(), 5);
    // Each append leaves its new record current, so after five appends record 4 is current.
    EXPECT_EQ(engine.DbCurrent(), 4);
    EXPECT_EQ(ReadAll(engine),
              (std::vector<std::string>{
                  " Civility costs nothing|H\xF6"
                  "flichkeit kostet nichts|16",
                  " Time is money|Zeit ist Geld|8",
                  " A friend in need is a friend indeed|Freunde erkennt man in der Not|4",
                  " Still waters run deep|Stille Wasser sind tief|32",
                  " \xDC"
                  "ber den Berg|Gro\xDF und klein|255"}));
    // Reopened from the file, too.
    ASSERT_TRUE(engine.DbOpen("provio.dat"));
    EXPECT_EQ(engine.DbRead(1), kRecordActive);
    // Untrimmed, the field comes back at its full width of 80, padded with spaces.
    EXPECT_EQ(engine.DbGetField("DEUTSCH", false), "Zeit ist Geld" + std::string(67, ' '));
    EXPECT_EQ(engine.DbCurrent(), 1);
}

TEST_F(LumbraTest, AppendMovesTheEndMarkAndCountsInTheHeader) {
    WriteSample();
    Bytes file = File();
    // The file ends one byte after record 5's slot: 129 + 5 * 164 + 1 = 950 bytes.
    EXPECT_EQ(file.size(), RecordAt(5) + 1);
    EXPECT_EQ(file.back(), 0x1A);
    EXPECT_EQ(file[RecordAt(4)], ' ');
    EXPECT_EQ(U32At(file, 4), 5u);
}

TEST_F(LumbraTest, RecordDataIsScrambledWithTheKey) {
    WriteSample("ab");
    Bytes file = File();
    // (j + k[j]) mod 256: 0 + 'a' = 0x61, 1 + 'b' = 0x63, restarting for every record.
    const std::string plain = "Time is money";
    for (std::size_t p = 0; p < plain.size(); ++p) {
        // With a two-byte key the pad alternates: even positions get 'a' + 0, odd ones 'b' + 1.
        // Positions count from the first data byte after the flag.
        std::uint8_t pad = p % 2 ? 0x63 : 0x61;
        EXPECT_EQ(file[RecordAt(1) + 1 + p], static_cast<std::uint8_t>(plain[p] ^ pad)) << p;
    }
    EXPECT_EQ(file[RecordAt(1) + 1], 'T' ^ 0x61);
}

TEST_F(LumbraTest, AnEmptyKeyStoresPlainText) {
    WriteSample("");
    Bytes file = File();
    EXPECT_EQ(std::string(file.begin() + RecordAt(1) + 1, file.begin() + RecordAt(1) + 14),
              "Time is money");
}

// Index 3 wraps back to the first key byte and its position 0, so its pad matches data[0]'s.
TEST_F(LumbraTest, ScrambleWrapsTheKeyBytesModulo256) {
    std::uint8_t data[4] = {0, 0, 0, 0};
    ScrambleRecordData(data, 4, "\xFF\xFF\x01");
    EXPECT_EQ(data[0], 0xFF);
    EXPECT_EQ(data[1], 0x00);  // 1 + 255
    EXPECT_EQ(data[2], 0x03);
    EXPECT_EQ(data[3], 0xFF);
    // Scrambling is an XOR with the pad, so a second pass with the same key restores the zeros.
    ScrambleRecordData(data, 4, "\xFF\xFF\x01");
    EXPECT_EQ(data[1] | data[2] | data[3] | data[0], 0);
}

TEST_F(LumbraTest, AWrongKeyReadsOtherText) {
    WriteSample("tevrak");
    engine.DbSetKey("kavret");
    ASSERT_EQ(engine.DbRead(1), kRecordActive);
    // No check guards the key: a wrong one still reads the record, only as other text.
    EXPECT_NE(engine.DbGetField("ENGLISCH"), "Time is money");
    engine.DbSetKey("tevrak");
    // A new key takes effect at the next read, without reopening the table.
    ASSERT_EQ(engine.DbRead(1), kRecordActive);
    EXPECT_EQ(engine.DbGetField("ENGLISCH"), "Time is money");
}

TEST_F(LumbraTest, ReadOutsideTheTableIsNoRecord) {
    WriteSample();
    // A failed read still moves the current record to n, even at the int32 extremes; DbFindNext
    // later starts from there.
    for (std::int32_t n : {5, 6, -1, -2147483647 - 1, 2147483647}) {
        EXPECT_EQ(engine.DbRead(n), kNoRecord) << n;
        EXPECT_EQ(engine.DbCurrent(), n);
    }
}

TEST_F(LumbraTest, AnEmptyTable) {
    ASSERT_TRUE(WriteTable(engine, "provio.dat", {}));
    EXPECT_EQ(engine.DbCount(), 0);
    EXPECT_EQ(engine.DbRead(0), kNoRecord);
    // With the fields known but no records, a find reports kNotFound rather than a field error.
    EXPECT_EQ(engine.DbFind("ENGLISCH", ""), kNotFound);
    // Packing a table without records succeeds and keeps its three fields.
    EXPECT_TRUE(engine.DbPack());
    EXPECT_EQ(engine.DbCount(), 0);
    EXPECT_EQ(engine.DbFields().size(), 3u);
}

TEST_F(LumbraTest, FlaggingKeepsTheTextsAndClearingRestores) {
    WriteSample();
    engine.DbSetDeleted(2);
    EXPECT_EQ(engine.DbCurrent(), 2);
    // The flag byte of record 2 becomes '*'; the texts stay readable through DbGetField.
    EXPECT_EQ(File()[RecordAt(2)], '*');
    EXPECT_EQ(engine.DbRead(2), kRecordDeleted);
    EXPECT_EQ(engine.DbGetField("ENGLISCH"), "A friend in need is a friend indeed");
    engine.DbClearDeleted(2);
    EXPECT_EQ(engine.DbRead(2), kRecordActive);
}

TEST_F(LumbraTest, AnyFlagOtherThanSpaceCountsAsDeleted) {
    WriteSample();
    Bytes file = File();
    // Forged flags: any byte other than a space reads as deleted.
    file[RecordAt(0)] = 'X';
    file[RecordAt(3)] = 0;
    file[RecordAt(4)] = '*';  // the last record is cleared as well
    files.Put("provio.dat", file);
    ASSERT_TRUE(engine.DbOpen("provio.dat"));
    EXPECT_EQ(engine.DbRead(0), kRecordDeleted);
    EXPECT_EQ(engine.DbRead(3), kRecordDeleted);
    EXPECT_EQ(engine.DbRead(4), kRecordDeleted);
    // Clears every record, the last one included.
    engine.DbClearAllDeleted();
    for (std::int32_t n = 0; n < 5; ++n) EXPECT_EQ(engine.DbRead(n), kRecordActive) << n;
}

TEST_F(LumbraTest, FlagsOutsideTheTableWriteNothing) {
    WriteSample();
    Bytes before = File();
    // A changed date means even a header-only date stamp would alter the bytes compared below.
    clock.Set({2030, 1, 1});
    engine.DbSetDeleted(5);
    engine.DbClearDeleted(-1);
    // After an out-of-range read, the rewrite has no record to store into.
    engine.DbRead(7);
    engine.DbRewrite();
    EXPECT_EQ(File(), before);
}

TEST_F(LumbraTest, RewriteStoresTheBufferAsActive) {
    WriteSample();
    engine.DbSetDeleted(1);
    ASSERT_EQ(engine.DbRead(1), kRecordDeleted);
    // Field names match regardless of case; ENGLISCH keeps the text read from the record.
    engine.DbSetField("deutsch", "Zeit ist Gold");
    // The rewrite stores the buffer with a space flag, so the deleted record becomes active and
    // the count stays 5.
    engine.DbRewrite();
    EXPECT_EQ(engine.DbRead(1), kRecordActive);
    EXPECT_EQ(engine.DbGetField("DEUTSCH"), "Zeit ist Gold");
    EXPECT_EQ(engine.DbGetField("ENGLISCH"), "Time is money");
    EXPECT_EQ(engine.DbCount(), 5);
}

TEST_F(LumbraTest, EveryWriteStampsTodaysDate) {
    WriteSample();
    struct Case {
        LocalDate date;
        std::uint8_t yearByte;
    };
    const Case cases[] = {
        {{1999, 12, 31}, 99}, {{2155, 1, 2}, 255}, {{2156, 3, 4}, 0}, {{2200, 5, 6}, 44}};
    // Each kind of write: flagging, clearing one flag, clearing all, rewriting and appending.
    auto writes = std::vector<std::function<void()>>{
        [&] { engine.DbSetDeleted(0); },
        [&] { engine.DbClearDeleted(0); },
        [&] { engine.DbClearAllDeleted(); },
        [&] {
            engine.DbRead(0);
            engine.DbRewrite();
        },
        [&] { engine.DbAppend(); },
    };
    for (const Case& c : cases) {
        for (std::size_t w = 0; w < writes.size(); ++w) {
            clock.Set(c.date);
            writes[w]();
            Bytes file = File();
            EXPECT_EQ(file[1], c.yearByte) << c.date.year << " write " << w;
            EXPECT_EQ(file[2], c.date.month);
            EXPECT_EQ(file[3], c.date.day);
            // Each write is followed by a flag write stamped 2000, so the next check sees only the
            // stamp of the write under test.
            clock.Set({2000, 1, 1});
            engine.DbSetDeleted(0);
        }
    }
}

TEST_F(LumbraTest, SetFieldCutsOrPadsToTheFieldWidth) {
    WriteSample();
    struct Case {
        std::string stored;
        std::string trimmed;
        std::string untrimmed;
    };
    // GRUPPE is 3 wide: "12" pads to "12 " and "1234" is cut to "123". Trimming drops only
    // trailing spaces. A zero byte ends the value, so "5" after it is lost.
    const Case cases[] = {
        {"12", "12", "12 "},
        {"1234", "123", "123"},
        {"", "", "   "},
        {"7  ", "7", "7  "},
        {std::string("4\0"
                     "5",
                     3),
         "4", "4  "},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(engine.DbRead(0), kRecordActive);
        engine.DbSetField("GRUPPE", c.stored);
        engine.DbRewrite();
        ASSERT_EQ(engine.DbRead(0), kRecordActive);
        EXPECT_EQ(engine.DbGetField("GRUPPE", true), c.trimmed);
        EXPECT_EQ(engine.DbGetField("GRUPPE", false), c.untrimmed);
        // Setting one field leaves the bytes of its neighbours untouched.
        EXPECT_EQ(engine.DbGetField("DEUTSCH"),
                  "H\xF6"
                  "flichkeit kostet nichts");
    }
}

TEST_F(LumbraTest, UnknownFieldNames) {
    WriteSample();
    ASSERT_EQ(engine.DbRead(0), kRecordActive);
    std::string out = "old";
    // An unknown name returns false and clears out instead of leaving "old" in it.
    EXPECT_FALSE(engine.DbGetField("ENGLISH", out, true));
    EXPECT_EQ(out, "");
    EXPECT_TRUE(engine.DbGetField("Englisch", out, true));
    EXPECT_EQ(out, "Civility costs nothing");
    // Setting an unknown field is ignored; the rewrite stores the record unchanged.
    engine.DbSetField("NOPE", "x");
    engine.DbRewrite();
    EXPECT_EQ(ReadAll(engine)[0],
              " Civility costs nothing|H\xF6"
              "flichkeit kostet nichts|16");
}

TEST_F(LumbraTest, GetFieldStopsAtAZeroByte) {
    // With this key the data bytes are plain text at known offsets, so one can be patched
    // directly.
    WriteSample("");
    Bytes file = File();
    // Position 4 of record 1's data; the text read back ends at the zero byte.
    file[RecordAt(1) + 1 + 4] = 0;  // "Time\0is money"
    files.Put("provio.dat", file);
    ASSERT_TRUE(engine.DbOpen("provio.dat"));
    ASSERT_EQ(engine.DbRead(1), kRecordActive);
    EXPECT_EQ(engine.DbGetField("ENGLISCH"), "Time");
}

TEST_F(LumbraTest, FindContainsIgnoringAsciiCase) {
    WriteSample();
    // Record 3 is flagged to show the finds still reach it.
    engine.DbSetDeleted(3);
    struct Case {
        const char* field;
        std::string text;
        std::vector<std::int32_t> hits;  // DbFind, then DbFindNext until none
    };
    // Finds match a substring, folding only ASCII case. An empty text matches each record, and
    // trailing spaces match the space padding of the stored field.
    const Case cases[] = {
        {"ENGLISCH", "NOTHING", {0}},
        {"ENGLISCH", "ivilit", {0}},
        {"englisch", "friend", {2}},
        {"ENGLISCH", "e", {1, 2, 3, 4}},
        {"ENGLISCH", "", {0, 1, 2, 3, 4}},
        {"ENGLISCH", "waters", {3}},  // flagged records are searched too
        {"DEUTSCH", "zeit", {1}},
        {"DEUTSCH",
         "H\xF6"
         "FLICH",
         {0}},
        {"DEUTSCH",
         "h\xD6"
         "flich",
         {}},  // umlauts are not folded
        {"DEUTSCH", "GRO\xDF", {4}},
        {"ENGLISCH",
         "\xFC"
         "ber",
         {}},
        {"ENGLISCH", "money  ", {1}},  // trailing spaces as stored count
        {"GRUPPE", "5", {4}},
        {"ENGLISCH", "absent", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::int32_t> hits;
        for (std::int32_t hit = engine.DbFind(c.field, c.text); hit >= 0; hit = engine.DbFindNext()) {
            EXPECT_EQ(engine.DbCurrent(), hit);
            hits.push_back(hit);
            // Caps the loop in case a find keeps returning hits.
            if (hits.size() > 10) break;
        }
        EXPECT_EQ(hits, c.hits) << c.field << " " << c.text;
    }
}

TEST_F(LumbraTest, FindResults) {
    WriteSample();
    EXPECT_EQ(engine.DbFind("PROVERB", "x"), kNoSuchField);
    // After a failed field lookup there is no field to go on, so DbFindNext also reports
    // kNoSuchField.
    EXPECT_EQ(engine.DbFindNext(), kNoSuchField);
    EXPECT_EQ(engine.DbFind("ENGLISCH", "absent"), kNotFound);
    EXPECT_EQ(engine.DbCurrent(), 4);  // the last record read
    // Find next starts after the current record, wherever a read put it.
    EXPECT_EQ(engine.DbFind("ENGLISCH", "i"), 0);
    engine.DbRead(1);
    EXPECT_EQ(engine.DbFindNext(), 2);
    engine.DbRead(-1);
    // With -1 current, the next search starts at record 0.
    EXPECT_EQ(engine.DbFindNext(), 0);
    engine.DbRead(4);
    // Nothing follows record 4, so the search ends without a hit.
    EXPECT_EQ(engine.DbFindNext(), kNotFound);
}

TEST_F(LumbraTest, OpenClosesThePreviousTable) {
    WriteSample();
    // Opening other.dat closes the sample; its one record is now the count.
    ASSERT_TRUE(WriteTable(engine, "other.dat", {{"One", "Eins", "1"}}));
    EXPECT_EQ(engine.DbCount(), 1);
    // A failed open leaves no table open: counts are 0, reads find no record, writes fail, and
    // finds report no field.
    EXPECT_FALSE(engine.DbOpen("missing.dat"));
    EXPECT_FALSE(engine.DbIsOpen());
    EXPECT_EQ(engine.DbCount(), 0);
    EXPECT_EQ(engine.DbRead(0), kNoRecord);
    EXPECT_FALSE(engine.DbAppend());
    EXPECT_FALSE(engine.DbPack());
    EXPECT_EQ(engine.DbFind("ENGLISCH", ""), kNoSuchField);
    engine.DbClose();
    // Closing twice is harmless.
    engine.DbClose();
}

// A one-record table from raw bytes, with the declared lengths as given.
Bytes RawTable(int fields, int fieldLength, int recordLength, int headerLength,
               std::uint8_t end = 0x0D) {
    // The header is built with the declared lengths unchecked; only version, lengths, count and
    // descriptors are filled.
    Bytes file(32, 0);
    file[0] = 3;
    SetU16At(file, 8, headerLength);
    SetU16At(file, 10, recordLength);
    for (int i = 0; i < fields; ++i) {
        Bytes d(32, 0);
        d[0] = 'F';
        // Names run FA, FB, ..., so the first field is always FA.
        d[1] = static_cast<std::uint8_t>('A' + i % 26);
        d[11] = 'C';
        d[16] = static_cast<std::uint8_t>(fieldLength);
        file.insert(file.end(), d.begin(), d.end());
    }
    file.push_back(end);
    // Pads up to headerLength but never shrinks, so the one record starts at whichever is later,
    // the terminator's end or headerLength.
    file.resize(std::max<std::size_t>(file.size(), headerLength));
    SetU32At(file, 4, 1);
    file.push_back(' ');
    // The record is a space flag and recordLength - 1 'x' bytes, then the end mark.
    file.insert(file.end(), recordLength - 1, 'x');
    file.push_back(0x1A);
    return file;
}

TEST_F(LumbraTest, OpenChecksTheDeclaredLayout) {
    // For 50 fields the record length is 50 * 19 + 1 = 951 and the header 32 * 50 + 33 = 1633. A
    // declared record length may exceed the field sum (40 against 31) but not fall short of it
    // (30). At most 1000 bytes are accepted, even though 4 * 249 + 1 = 997 needs less.
    const struct {
        const char* what;
        Bytes file;
        bool opens;
        int firstRead = kRecordActive;
        const char* firstField = nullptr;  // field "FA" of the first record, where checked
    } cases[] = {
        {"three fields", RawTable(3, 10, 31, 129), true},
        {"50 fields", RawTable(50, 19, 951, 32 * 50 + 33), true},
        {"51 fields", RawTable(51, 1, 52, 32 * 51 + 33), false},
        {"record length 1000", RawTable(4, 249, 1000, 161), true},
        {"record length 1001", RawTable(4, 250, 1001, 161), false},
        {"record length below 1 + fields", RawTable(3, 10, 30, 129), false},
        {"record length above 1 + fields", RawTable(3, 10, 40, 129), true},
        {"no fields", RawTable(0, 0, 1, 33), true},
        // Records that would lie over the header and the end of the descriptors.
        {"header length 0", RawTable(0, 0, 1, 0), false},
        {"header length 32", RawTable(0, 0, 1, 32), false},
        {"header length not 32n+33", RawTable(3, 10, 31, 140), true},
        {"header length 160: padding after the end of descriptors", RawTable(3, 10, 31, 160), true,
         kRecordActive, "xxxxxxxxxx"},
        {"no end of descriptors", RawTable(3, 10, 31, 129, 0x20), false},
        {"header only", Bytes(32, 0), false},
        {"short header", Bytes(20, 0), false},
        {"empty file", Bytes(), false},
    };
    for (const auto& c : cases) {
        files.Put("t.dbf", c.file);
        EXPECT_EQ(engine.DbOpen("t.dbf"), c.opens) << c.what;
        if (c.opens) {
            EXPECT_EQ(engine.DbRead(0), c.firstRead) << c.what;
            if (c.firstField) {
                // Reads FA as 'x's only if the record starts at the declared header length of 160,
                // past the padding.
                EXPECT_EQ(engine.DbGetField("FA"), c.firstField) << c.what;
            }
        }
    }
}

TEST_F(LumbraTest, AHeaderLengthBeyondTheDescriptorsPlacesTheRecords) {
    // One descriptor plus the terminator ends at 65; padding runs to 80, so the flag sits at 80
    // and the data at 81.
    Bytes file = RawTable(1, 4, 5, 80);
    std::copy_n("abcd", 4, file.begin() + 81);
    files.Put("t.dbf", file);
    ASSERT_TRUE(engine.DbOpen("t.dbf"));
    ASSERT_EQ(engine.DbRead(0), kRecordActive);
    EXPECT_EQ(engine.DbGetField("FA"), "abcd");
}

TEST_F(LumbraTest, RecordsTheFileDoesNotHoldAreNoRecords) {
    WriteSample();
    Bytes file = File();
    // The header claims 7 records; the file now ends right after record 4, which is still
    // complete.
    SetU32At(file, 4, 7);  // two more than the file holds
    file.pop_back();       // and no end mark after the last one
    files.Put("provio.dat", file);
    ASSERT_TRUE(engine.DbOpen("provio.dat"));
    EXPECT_EQ(engine.DbRead(4), kRecordActive);
    EXPECT_EQ(engine.DbGetField("GRUPPE"), "255");
    EXPECT_EQ(engine.DbRead(5), kNoRecord);
    EXPECT_EQ(engine.DbFind("ENGLISCH", "absent"), kNotFound);
    // Record 4 keeps only 100 of its 164 bytes, so it is no record.
    file.resize(RecordAt(4) + 100);  // the last record cut short
    files.Put("provio.dat", file);
    ASSERT_TRUE(engine.DbOpen("provio.dat"));
    EXPECT_EQ(engine.DbRead(3), kRecordActive);
    EXPECT_EQ(engine.DbRead(4), kNoRecord);
}

// A header may count more records than the file holds (a damaged or cut file). The count is
// then what the file holds, and no write reaches past the real records: only an append grows
// the file, by one record.
TEST_F(LumbraTest, TheCountIsWhatTheFileHolds) {
    WriteSample();
    // A write at a huge offset then fails instead of growing the memory file.
    files.SetSizeLimit(1 << 16);  // a write past the real records must not fill the memory
    const Bytes whole = File();
    Bytes cut = whole;
    cut.resize(RecordAt(4) + 100);
    const struct {
        const char* what;
        const Bytes& file;
        std::uint32_t headerCount;
        std::int32_t count;
    } cases[] = {
        {"as written", whole, 5, 5},
        {"fewer than held", whole, 3, 3},
        {"1000", whole, 1000, 5},
        {"2^31 - 1", whole, 0x7FFFFFFF, 5},
        {"2^32 - 1", whole, 0xFFFFFFFF, 5},
        {"cut, 5", cut, 5, 4},
        {"cut, 2^31 - 1", cut, 0x7FFFFFFF, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes file = c.file;
        SetU32At(file, 4, c.headerCount);
        files.Put("provio.dat", file);
        ASSERT_TRUE(engine.DbOpen("provio.dat"));
        EXPECT_EQ(engine.DbCount(), c.count);
        // DbHeader already carries the corrected count.
        EXPECT_EQ(U32At(Bytes(engine.DbHeader().begin(), engine.DbHeader().end()), 4),
                  static_cast<std::uint32_t>(c.count));

        // "Alle aktivieren", the group deletion's rewrite of every record, flags one past the end.
        engine.DbClearAllDeleted();
        for (std::int32_t n = 0; n < engine.DbCount(); ++n) {
            engine.DbRead(n);
            engine.DbSetField("GRUPPE", "0");
            engine.DbRewrite();
        }
        // One past the held records; neither flag nor rewrite may write there.
        engine.DbSetDeleted(c.count);
        engine.DbRead(c.count);
        engine.DbRewrite();
        Bytes after = File();
        // Size and the bytes from RecordAt(count) on are unchanged; the header count is rewritten
        // as the corrected one.
        EXPECT_EQ(after.size(), file.size());
        EXPECT_EQ(U32At(after, 4), static_cast<std::uint32_t>(c.count));
        EXPECT_TRUE(std::equal(after.begin() + RecordAt(c.count), after.end(),
                               file.begin() + RecordAt(c.count)));

        ASSERT_TRUE(engine.DbAppend());
        after = File();
        EXPECT_EQ(engine.DbCount(), c.count + 1);
        EXPECT_EQ(U32At(after, 4), static_cast<std::uint32_t>(c.count + 1));
        // With the header at 3 over five held records, the append overwrites record 3 and the size
        // stays. The cut file with 4 records grows to RecordAt(5) + 1.
        EXPECT_EQ(after.size(), std::max<std::size_t>(file.size(), RecordAt(c.count + 1) + 1));
        EXPECT_EQ(after[RecordAt(c.count + 1)], 0x1A);
    }
}

TEST_F(LumbraTest, TheKeyIsKeptAcrossOpenAndLimitedTo51Characters) {
    const std::string longKey(60, 'q');
    engine.DbSetKey(longKey);
    ASSERT_TRUE(WriteTable(engine, "provio.dat", SampleProverbs()));
    engine.DbClose();
    // Characters beyond 51 are ignored, so the first 51 read the same text; the key is kept across
    // close and open.
    engine.DbSetKey(longKey.substr(0, 51));
    ASSERT_TRUE(engine.DbOpen("provio.dat"));
    EXPECT_EQ(ReadAll(engine)[1], " Time is money|Zeit ist Geld|8");
}

TEST(LumbraStdioFiles, EveryChangeIsInTheFileWhileTheTableStaysOpen) {
    // Another reader (or what is left after the program is killed) sees each change at once.
    wt::TempFolder folder;
    const std::string table = folder.File("provio.dat");
    StdioFileSystem stdio;
    FixedClock clock(kToday);
    LumbraEngine engine(stdio, clock);
    engine.DbSetKey("tevrak");
    ASSERT_TRUE(WriteTable(engine, table, SampleProverbs()));
    engine.DbClose();
    ASSERT_TRUE(engine.DbOpen(table));
    // The sixth record starts at 129 + 5 * 164 = 949.
    const std::size_t record = 129 + 5 * std::size_t{164};

    // The append stores the field buffer as the new record.
    engine.DbSetField("ENGLISCH", "Practice makes perfect");
    ASSERT_TRUE(engine.DbAppend());
    Bytes file = wt::FileBytes(table);
    EXPECT_EQ(U32At(file, 4), 6u) << "count after the append";
    ASSERT_EQ(file.size(), record + 164 + 1);
    EXPECT_EQ(file[record], ' ');

    engine.DbSetDeleted(5);
    EXPECT_EQ(wt::FileBytes(table)[record], '*') << "flag";
    engine.DbRead(5);
    engine.DbSetField("GRUPPE", "7");
    engine.DbRewrite();
    const Bytes beforeClose = wt::FileBytes(table);
    engine.DbClose();
    // Closing writes nothing further; everything was on disk before.
    EXPECT_EQ(beforeClose, wt::FileBytes(table)) << "a rewrite";
}

TEST(LumbraStdioFiles, AgreeWithMemoryFilesOverMixedReadsAndWrites) {
    // The stdio files skip seeks while reading on; this walks reads, writes and flags through
    // the same steps on both and compares the files.
    wt::TempFolder folder;
    const std::string table = folder.File("provio.dat");
    MemoryFileSystem memory;
    StdioFileSystem stdio;
    FixedClock clock(kToday);
    LumbraEngine inMemory(memory, clock);
    LumbraEngine onDisk(stdio, clock);
    std::vector<std::string> logMemory, logDisk;
    auto run = [](LumbraEngine& e, const std::string& name, std::vector<std::string>& log) {
        e.DbSetKey("tevrak");
        ASSERT_TRUE(WriteTable(e, name, SampleProverbs()));
        for (int round = 0; round < 40; ++round) {
            // n runs from 0 to DbCount(), so n and n + 1 also hit out-of-range reads; the modulus
            // follows the count as appends and the pack change it.
            const std::int32_t n = (round * 7) % (e.DbCount() + 1);
            // Each entry pairs the read result with the field text, so both must agree between the
            // two engines.
            log.push_back(std::to_string(e.DbRead(n)) + e.DbGetField("ENGLISCH"));
            log.push_back(std::to_string(e.DbRead(n + 1)) + e.DbGetField("DEUTSCH"));
            if (round % 3 == 0) e.DbSetDeleted(n);
            if (round % 5 == 1) {
                e.DbSetField("GRUPPE", std::to_string(round));
                e.DbRewrite();
            }
            if (round % 4 == 2) {
                e.DbSetField("ENGLISCH", "Round " + std::to_string(round));
                e.DbAppend();
            }
            log.push_back(std::to_string(e.DbFind("ENGLISCH", "round 1")));
            // A pack halfway through renumbers the records the later rounds visit.
            if (round == 20) e.DbPack();
        }
        e.DbClose();
    };
    run(inMemory, "provio.dat", logMemory);
    run(onDisk, table, logDisk);
    EXPECT_EQ(logDisk, logMemory);
    // Beyond equal answers, the two files must hold identical bytes.
    EXPECT_EQ(wt::FileBytes(table), memory.Get("provio.dat"));
}

}  // namespace
}  // namespace provio_test
