// The shipped collection as the build wrote it into provio.dat with the build's key.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "build_key.h"
#include "provio/engine/lumbra.h"
#include "provio/tools/proverb_tsv.h"

namespace provio_test {
namespace {

using namespace provio;

// SUITE_SOURCE_DIR and SUITE_BINARY_DIR must expand to string literals, because they are joined to
// the path by literal concatenation.
const std::string kTsv = SUITE_SOURCE_DIR "/provio/data/proverbs.tsv";
const std::string kTable = SUITE_BINARY_DIR "/bin/provio.dat";

// Each record is compared with the TSV line of the same index, so the table must keep the file's
// order. A missing TSV skips the test instead of failing it.
TEST(ShippedData, HoldsTheCollectionReadyForTheProgram) {
    std::ifstream tsv(kTsv, std::ios::binary);
    if (!tsv) GTEST_SKIP() << "no proverbs.tsv yet";
    std::vector<ProverbLine> lines;
    std::string error;
    ASSERT_TRUE(ReadProverbTsv(tsv, lines, error)) << error;

    LumbraEngine engine;
    ASSERT_TRUE(engine.DbOpen(kTable)) << kTable;
    engine.DbSetKey(kBuildScrambleKey);
    // ASSERT stops the test on a count mismatch, which keeps lines[n] below within range.
    ASSERT_EQ(engine.DbCount(), static_cast<std::int32_t>(lines.size()));
    EXPECT_GE(engine.DbCount(), 300);

    int groupsUsed = 0;
    for (std::int32_t n = 0; n < engine.DbCount(); ++n) {
        SCOPED_TRACE("record " + std::to_string(n));
        // A record flagged as deleted in the shipped table fails here.
        ASSERT_EQ(engine.DbRead(n), kRecordActive);
        const std::string english = engine.DbGetField("ENGLISCH");
        const std::string german = engine.DbGetField("DEUTSCH");
        const std::string group = engine.DbGetField("GRUPPE");
        EXPECT_EQ(english, lines[n].english);
        EXPECT_EQ(german, lines[n].german);
        // The edit dialogs take at most 78 characters.
        EXPECT_FALSE(english.empty());
        EXPECT_FALSE(german.empty());
        EXPECT_LE(english.size(), 78u) << english;
        EXPECT_LE(german.size(), 78u) << german;
        const int mask = std::stoi(group);
        // Converting back rejects any field that is not plain decimal: for example, "007" gives 7,
        // which prints as "7" and differs. Text that is not a number makes stoi throw.
        EXPECT_EQ(group, std::to_string(mask));
        EXPECT_GE(mask, 0);
        EXPECT_LE(mask, 255);
        groupsUsed |= mask;
    }
    // Each of the eight bits must show up in some record; masks 0x0F and 0xF0 together already
    // give 0xFF.
    EXPECT_EQ(groupsUsed, 0xFF) << "every group 1-8 has proverbs";
}

}  // namespace
}  // namespace provio_test
