// Searching and packing read the table in blocks of whole records. These tests put hits, flags
// and cuts on either side of a block edge, in the last (partial) block, and in the first record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "provio/engine/lumbra.h"
#include "provio/engine/lumbra_memory.h"
#include "provio/engine/lumbra_test_support.h"

namespace provio_test {
namespace {

using namespace provio;

constexpr std::size_t kHeaderLength = 129;  // the three proverb fields
constexpr std::size_t kRecordLength = 164;
// Records per block; the block edge in bytes falls inside record kPerBlock, which is the first
// record of the second block.
constexpr std::int32_t kPerBlock = static_cast<std::int32_t>(kReadBlockBytes / kRecordLength);
static_assert(kReadBlockBytes % kRecordLength != 0, "the edge must cut a record");
// Two full blocks and a partial third.
constexpr std::int32_t kRecords = 2 * kPerBlock + 7;

std::string English(std::int32_t n) { return "Proverb number " + std::to_string(n); }

// A file that ends early for reading from `end` on, while its size still reports the whole file:
// a table cut by someone else after it was opened.
class CutFile : public TableFile {
public:
    CutFile(std::unique_ptr<TableFile> file, std::int64_t end) : file_(std::move(file)), end_(end) {}
    bool Seek(std::int64_t offset) override {
        position_ = offset;
        return file_->Seek(offset);
    }
    std::size_t Read(void* data, std::size_t size) override {
        const std::int64_t left = std::max<std::int64_t>(0, end_ - position_);
        const std::size_t got = file_->Read(data, std::min<std::size_t>(size, left));
        position_ += static_cast<std::int64_t>(got);
        return got;
    }
    std::size_t Write(const void* data, std::size_t size) override {
        const std::size_t put = file_->Write(data, size);
        position_ += static_cast<std::int64_t>(put);
        return put;
    }
    std::int64_t Size() override { return file_->Size(); }
    bool Flush() override { return file_->Flush(); }
    bool Close() override { return file_->Close(); }

private:
    std::unique_ptr<TableFile> file_;
    std::int64_t end_;
    std::int64_t position_ = 0;
};

// Memory files; `cutName` opens as a CutFile ending at `cutAt`.
class CuttingFileSystem : public FileSystem {
public:
    explicit CuttingFileSystem(MemoryFileSystem& files) : files_(files) {}
    std::unique_ptr<TableFile> Open(const std::string& name, OpenMode mode) override {
        std::unique_ptr<TableFile> file = files_.Open(name, mode);
        if (!file || name != cutName) return file;
        return std::make_unique<CutFile>(std::move(file), cutAt);
    }
    bool Remove(const std::string& name) override { return files_.Remove(name); }
    bool Rename(const std::string& from, const std::string& to) override {
        return files_.Rename(from, to);
    }

    std::string cutName;
    std::int64_t cutAt = 0;

private:
    MemoryFileSystem& files_;
};

class LumbraBlockTest : public ::testing::Test {
protected:
    MemoryFileSystem memory;
    CuttingFileSystem files{memory};
    FixedClock clock{kToday};
    LumbraEngine engine{files, clock};

    // kRecords proverbs; those in `needles` say "The NEEDLE" in German.
    void WriteTable(const std::vector<std::int32_t>& needles = {}) {
        engine.DbSetKey("tevrak");
        ASSERT_TRUE(engine.DbCreate("provio.dat", ProverbFields()));
        ASSERT_TRUE(engine.DbOpen("provio.dat"));
        for (std::int32_t n = 0; n < kRecords; ++n) {
            const bool needle = std::count(needles.begin(), needles.end(), n) > 0;
            engine.DbSetField("ENGLISCH", English(n));
            engine.DbSetField("DEUTSCH", needle ? "Sprichwort mit The NEEDLE" : "Ein Sprichwort");
            engine.DbSetField("GRUPPE", std::to_string(n % 256));
            ASSERT_TRUE(engine.DbAppend());
        }
        ASSERT_EQ(memory.Get("provio.dat").size(), kHeaderLength + kRecords * kRecordLength + 1);
    }

    // Every hit of DbFind and DbFindNext, each checked to be current and in the buffer.
    std::vector<std::int32_t> Hits(const std::string& text) {
        std::vector<std::int32_t> hits;
        for (std::int32_t hit = engine.DbFind("DEUTSCH", text); hit >= 0; hit = engine.DbFindNext()) {
            EXPECT_EQ(engine.DbCurrent(), hit);
            EXPECT_EQ(engine.DbGetField("ENGLISCH"), English(hit));
            hits.push_back(hit);
            if (hits.size() > 10) break;
        }
        return hits;
    }
};

static_assert(kPerBlock > 2, "a block holds several records");

TEST_F(LumbraBlockTest, FindHitsOnEitherSideOfABlockEdge) {
    const std::vector<std::vector<std::int32_t>> cases = {
        {0},                                      // the first record
        {kPerBlock - 1},                          // the last of the first block
        {kPerBlock},                              // the record the block edge cuts
        {kPerBlock - 1, kPerBlock},               // found again across the edge
        {2 * kPerBlock, kRecords - 1},            // in the partial last block
        {0, kPerBlock + 1, 2 * kPerBlock - 1, kRecords - 1},
    };
    for (const auto& needles : cases) {
        memory.Remove("provio.dat");
        WriteTable(needles);
        EXPECT_EQ(Hits("the needle"), needles) << needles.front();
    }
}

TEST_F(LumbraBlockTest, ASearchWithoutHitEndsOnTheLastRecord) {
    WriteTable();
    EXPECT_EQ(engine.DbFind("DEUTSCH", "needle"), kNotFound);
    EXPECT_EQ(engine.DbCurrent(), kRecords - 1);
    EXPECT_EQ(engine.DbGetField("ENGLISCH"), English(kRecords - 1));
}

// The fold is done eight bytes at a time in the long fields and one at a time in the short
// ones; both must fold exactly a-z, whatever the other bytes and their place.
TEST_F(LumbraBlockTest, OnlyAsciiLettersFoldInEveryByteLane) {
    engine.DbSetKey("tevrak");
    ASSERT_TRUE(engine.DbCreate("bytes.dat", ProverbFields()));
    ASSERT_TRUE(engine.DbOpen("bytes.dat"));
    for (int b = 1; b < 256; ++b) {
        std::string english(80, '.');
        english[b % 80] = static_cast<char>(b);  // every lane of eight, and the field's end
        std::string group(3, '.');
        group[b % 3] = static_cast<char>(b);
        engine.DbSetField("ENGLISCH", english);
        engine.DbSetField("GRUPPE", group);
        ASSERT_TRUE(engine.DbAppend());
    }
    const auto fold = [](int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
    for (const char* field : {"ENGLISCH", "GRUPPE"}) {
        for (int c = 1; c < 256; ++c) {
            if (c == '.') continue;
            std::vector<std::int32_t> expected;
            for (int b = 1; b < 256; ++b) {
                if (fold(b) == fold(c)) expected.push_back(b - 1);
            }
            std::vector<std::int32_t> hits;
            const std::string text(1, static_cast<char>(c));
            for (std::int32_t hit = engine.DbFind(field, text); hit >= 0 && hits.size() < 3;
                 hit = engine.DbFindNext()) {
                hits.push_back(hit);
            }
            EXPECT_EQ(hits, expected) << field << " byte " << c;
        }
    }
}

TEST_F(LumbraBlockTest, PackKeepsRecordsAcrossBlockEdges) {
    const std::vector<std::vector<std::int32_t>> cases = {
        {},                                                    // nothing flagged
        {0, kPerBlock - 1, kPerBlock, kRecords - 1},           // around the edges and the ends
        {kPerBlock + 1, 2 * kPerBlock - 1, 2 * kPerBlock},
    };
    for (const auto& flagged : cases) {
        memory.Remove("provio.dat");
        WriteTable();
        for (std::int32_t n : flagged) engine.DbSetDeleted(n);
        ASSERT_TRUE(engine.DbPack());
        std::vector<std::int32_t> kept;
        for (std::int32_t n = 0; n < kRecords; ++n) {
            if (std::count(flagged.begin(), flagged.end(), n) == 0) kept.push_back(n);
        }
        ASSERT_EQ(engine.DbCount(), static_cast<std::int32_t>(kept.size()));
        for (std::size_t i = 0; i < kept.size(); ++i) {
            ASSERT_EQ(engine.DbRead(static_cast<std::int32_t>(i)), kRecordActive);
            ASSERT_EQ(engine.DbGetField("ENGLISCH"), English(kept[i])) << i;
        }
        const Bytes file = memory.Get("provio.dat");
        ASSERT_EQ(file.size(), kHeaderLength + kept.size() * kRecordLength + 1);
        EXPECT_EQ(file.back(), 0x1A);
    }
}

TEST_F(LumbraBlockTest, EveryRecordFlaggedPacksToAnEmptyTable) {
    WriteTable();
    for (std::int32_t n = 0; n < kRecords; ++n) engine.DbSetDeleted(n);
    ASSERT_TRUE(engine.DbPack());
    EXPECT_EQ(engine.DbCount(), 0);
    EXPECT_EQ(memory.Get("provio.dat").size(), kHeaderLength + 1);
}

// A table cut inside record `cut` after it was opened: the search stops there as a read of that
// record would (it is current, the record before it in the buffer), and the pack fails and
// leaves the table as it was.
TEST_F(LumbraBlockTest, AFileCutInsideARecord) {
    for (std::int32_t cut : {1, kPerBlock - 1, kPerBlock, kPerBlock + 1, kRecords - 1}) {
        memory.Remove("provio.dat");
        WriteTable({kRecords - 1});
        const Bytes whole = memory.Get("provio.dat");
        files.cutName = "provio.dat";
        files.cutAt = static_cast<std::int64_t>(kHeaderLength + cut * kRecordLength + 100);
        ASSERT_TRUE(engine.DbOpen("provio.dat"));
        ASSERT_EQ(engine.DbCount(), kRecords);

        EXPECT_EQ(engine.DbFind("DEUTSCH", "needle"), kNotFound) << cut;
        EXPECT_EQ(engine.DbCurrent(), cut);
        EXPECT_EQ(engine.DbGetField("ENGLISCH"), English(cut - 1));

        EXPECT_FALSE(engine.DbPack()) << cut;
        EXPECT_EQ(memory.Get("provio.dat"), whole);
        EXPECT_FALSE(memory.Exists(kPackTempName));
        files.cutName.clear();
    }
}

}  // namespace
}  // namespace provio_test
