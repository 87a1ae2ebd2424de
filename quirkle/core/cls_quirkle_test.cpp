/*
 * Runs clsQuirkle against an in-memory table shaped like the shipped law table and an in-memory
 * settings store, checking what a start shows and stores, how next and previous wrap and skip, and
 * the two errors GetLaw returns. Each Start builds a fresh law object on the same store, so
 * successive Starts chain through the stored number the way successive program starts do.
 */
#include "quirkle/core/cls_quirkle.h"

#include <gtest/gtest.h>

#include <map>

#include "quirkle/core/law_number.h"

namespace quirkle_test {
namespace {

using namespace quirkle;

// The shipped shape: 1 to 334 without 277; entry n reads "Law n~Text n".
class FakeTable : public LawTable {
public:
    // Public so a test can erase or change entries before building the law object.
    std::map<int, std::string> entries;
    FakeTable() {
        for (int n = 1; n <= kHighestLaw; ++n)
            if (n != 277) entries[n] = "Law " + std::to_string(n) + "~Text " + std::to_string(n);
    }
    std::optional<std::string> Entry(int number) override {
        auto it = entries.find(number);
        if (it == entries.end()) return std::nullopt;
        return it->second;
    }
};

struct Shown {
    int number;
    std::string name;
};

class QuirkleLawObjectTest : public ::testing::Test {
protected:
    FakeTable table;
    // The store's values map is read and set directly, and its writeLog counts the writes made.
    suite::MemorySettingsStore settings;

    // The stored law number, as the store holds it.
    std::string& StoredLawNumber() { return settings.values[{kSettingsSection, kKeyLawNumber}]; }

    // One program start: what it stores and what it shows.
    Shown Start() {
        // The constructor has already written the advanced number before GetLaw runs.
        clsQuirkle law(table, settings);
        return Fetch(law);
    }
    Shown Fetch(clsQuirkle& law) {
        std::string name, text, extra;
        // EXPECT rather than ASSERT, since a fatal assertion cannot return from a function with a
        // value.
        EXPECT_EQ(law.GetLaw(name, text, extra), LawError::None);
        return {law.LawNumber(), name};
    }
};

TEST_F(QuirkleLawObjectTest, FirstStartShowsLawOneAndStoresOne) {
    Shown shown = Start();
    EXPECT_EQ(shown.number, 1);
    EXPECT_EQ(shown.name, "Law 1");
    EXPECT_EQ(StoredLawNumber(), "1");
}

TEST_F(QuirkleLawObjectTest, SuccessiveStartsCycleThroughTheTable) {
    // 333 + 1 gives 334; the next start reads 334, whose successor 335 wraps to 1.
    StoredLawNumber() = "333";
    EXPECT_EQ(Start().number, 334);
    EXPECT_EQ(StoredLawNumber(), "334");
    EXPECT_EQ(Start().number, 1);
    EXPECT_EQ(StoredLawNumber(), "1");
}

TEST_F(QuirkleLawObjectTest, TheMissingEntryIsSkippedWithoutStoringTheSkip) {
    // The start stores 277, then GetLaw moves past the missing 277 to 278 without writing, so the
    // next start reads 277 and again shows 278.
    StoredLawNumber() = "276";
    EXPECT_EQ(Start().number, 278);
    EXPECT_EQ(StoredLawNumber(), "277");
    EXPECT_EQ(Start().number, 278);
    EXPECT_EQ(StoredLawNumber(), "278");
}

TEST_F(QuirkleLawObjectTest, DamagedNumbersStillShowALaw) {
    // Each damaged text must still give a number in 1 .. 334 that is also what was stored.
    for (const char* stored : {"-5", "40000", "abc", "1e999", "\xff\xfe"}) {
        StoredLawNumber() = stored;
        Shown shown = Start();
        EXPECT_GE(shown.number, 1) << stored;
        EXPECT_LE(shown.number, kHighestLaw) << stored;
        EXPECT_EQ(StoredLawNumber(), std::to_string(shown.number)) << stored;
    }
}

TEST_F(QuirkleLawObjectTest, NextAndPreviousWrapAndSkipForwardWithoutStoring) {
    clsQuirkle law(table, settings);
    // Only the constructor writes; the count taken here must not grow through the navigation
    // below.
    size_t writesAtStart = settings.writeLog.size();
    law.PreviousLaw();
    EXPECT_EQ(Fetch(law).number, 334);  // previous from 1
    law.NextLaw();
    EXPECT_EQ(Fetch(law).number, 1);  // next from 334
    law.SetLawNumber(278);
    law.PreviousLaw();
    // Previous from 278 is 277, which is missing, so GetLaw skips forward back to 278.
    EXPECT_EQ(Fetch(law).number, 278);  // 277 is missing: skipped forward to 278 again
    law.SetLawNumber(276);
    law.NextLaw();
    EXPECT_EQ(Fetch(law).number, 278);
    EXPECT_EQ(settings.writeLog.size(), writesAtStart);
}

TEST_F(QuirkleLawObjectTest, MissingLastEntryWrapsToTheFirst) {
    // 333 + 1 is 334, now missing; the skip to 335 wraps to 1.
    table.entries.erase(334);
    StoredLawNumber() = "333";
    EXPECT_EQ(Start().number, 1);
}

TEST_F(QuirkleLawObjectTest, EntryWithoutTildeIsAnError) {
    table.entries[5] = "no tilde";
    clsQuirkle law(table, settings);
    law.SetLawNumber(5);
    // A preset name shows that a failed GetLaw leaves the outputs untouched.
    std::string name = "kept", text, extra;
    EXPECT_EQ(law.GetLaw(name, text, extra), LawError::InvalidEntry);
    EXPECT_EQ(name, "kept");
    EXPECT_FALSE(LawErrorMessage(LawError::InvalidEntry).empty());
}

TEST_F(QuirkleLawObjectTest, AnEmptyTableEndsTheSearchWithAnError) {
    // With no entries, GetLaw tries kHighestLaw numbers and returns EmptyTable instead of looping
    // forever.
    table.entries.clear();
    clsQuirkle law(table, settings);
    std::string name, text, extra;
    EXPECT_EQ(law.GetLaw(name, text, extra), LawError::EmptyTable);
}

}  // namespace
}  // namespace quirkle_test
