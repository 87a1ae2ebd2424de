/*
 * Tests the selection rules and the iterator's saved position against a five-record table that
 * TableSource holds in memory.
 */
#include "provio/print/record_iterator.h"

#include <gtest/gtest.h>

#include <vector>

namespace provio_test {
namespace {

using namespace provio;

class TableSource : public PrintRecordSource {
public:
    explicit TableSource(std::vector<PrintRecord> rows) : rows_(std::move(rows)) {}
    bool Read(int32_t n, PrintRecord& record) override {
        // A read out of range fails the way the end of a real table does.
        if (n < 0 || n >= static_cast<int32_t>(rows_.size())) return false;
        record = rows_[n];
        return true;
    }

private:
    std::vector<PrintRecord> rows_;
};

// Groups 1, 2, 4, 6 and 0, so a mask can hit one bit, two bits or none.
TableSource Sample() {
    return TableSource({{"A friend in need is a friend indeed", "Freunde in der Not", 1},
                        {"Civility costs nothing",
                         "H\xF6"
                         "flichkeit kostet nichts",
                         2},
                        {"Make hay while the sun shines", "Man muss das Eisen schmieden", 4},
                        {"Friends are thieves of time", "Freunde stehlen Zeit", 6},
                        {"Every cloud has a silver lining", "Auf Regen folgt Sonnenschein", 0}});
}

std::vector<int32_t> Walk(const RecordSelection& selection) {
    TableSource source = Sample();
    RecordIterator it;
    std::vector<int32_t> found;
    PrintRecord record;
    while (it.Advance(source, selection, record)) found.push_back(it.Next() - 1);
    return found;
}

TEST(ProvioPrintSelection, ChoosesTheRecordsThatQualify) {
    struct Case {
        const char* english;
        const char* german;
        int mask;
        std::vector<int32_t> expected;
    };
    // clang-format off
    const Case cases[] = {
        {"", "", 0, {0, 1, 2, 3, 4}},
        {"friend", "", 0, {0, 3}},          // anywhere in the field, case folded
        {"FRIEND  ", "", 0, {0, 3}},        // trailing blanks do not count
        {"", "freunde", 0, {0, 3}},
        {"", "", 2 | 4, {1, 2, 3}},          // any of the chosen groups
        {"friend", "", 4, {3}},              // all conditions together
        {"", "\xD6", 0, {}},                  // only a-z are folded: "\xD6" does not find "\xF6"
        {"nothing at all", "", 0, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Texts go through SelectionText as the dialog keeps them. Mask 2 | 4 passes groups 2, 4
        // and 6 but not 1 or 0.
        RecordSelection selection{SelectionText(c.english), SelectionText(c.german), c.mask};
        EXPECT_EQ(Walk(selection), c.expected)
            << "'" << c.english << "' '" << c.german << "' " << c.mask;
    }
}

TEST(ProvioPrintSelection, RememberAndGoBackRedrawFromTheSavedRecord) {
    TableSource source = Sample();
    RecordIterator it;
    PrintRecord record;
    ASSERT_TRUE(it.Advance(source, {}, record));
    // The saved position is 1, just after record 0.
    it.Remember();
    ASSERT_TRUE(it.Advance(source, {}, record));
    EXPECT_EQ(record.english, "Civility costs nothing");
    // GoBack returns to position 1, so the same record comes again.
    it.GoBack();
    ASSERT_TRUE(it.Advance(source, {}, record));
    EXPECT_EQ(record.english, "Civility costs nothing");
    while (it.Advance(source, {}, record)) {
    }
    EXPECT_EQ(it.Next(), 5);  // the end leaves the position after the last record found
    // Reset clears the position and the saved one, so the walk restarts at record 0.
    it.Reset();
    ASSERT_TRUE(it.Advance(source, {}, record));
    EXPECT_EQ(record.english, "A friend in need is a friend indeed");
}

}  // namespace
}  // namespace provio_test
