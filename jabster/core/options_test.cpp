/*
 * Tests index clamping and the count table in both directions, plus the key order and values
 * StoreOptions writes. Also covers a first showing with empty settings, the correction of
 * out-of-range stored values, and a refused write throwing from both storing and loading.
 */
#include "jabster/core/options.h"

#include <gtest/gtest.h>

#include "jabster/core/error.h"
#include "jabster/core/test_support.h"

namespace jabster_test {
namespace {

using namespace jabster;

TEST(jabsterOptionsTest, ClampIndexKeepsMinusOneAndTheLastItem) {
    struct Case {
        int value, items, shown;
    } cases[] = {{-3, 3, -1}, {-1, 3, -1}, {0, 3, 0}, {2, 3, 2}, {9, 3, 2}, {4, 4, 3}, {3, 4, 3}};
    for (const Case& c : cases) EXPECT_EQ(ClampIndex(c.value, c.items), c.shown) << c.value;
}

TEST(jabsterOptionsTest, CountItemsMapBothWays) {
    const int counts[] = {5, 10, 50, 100, 500, 1000};
    for (int item = 0; item < kCountItems; ++item) {
        EXPECT_EQ(NumGenerate(item), counts[item]);
        EXPECT_EQ(CountItemOf(counts[item]), item);
    }
    EXPECT_EQ(CountItemOf(7), std::nullopt);
    EXPECT_EQ(CountItemOf(0), std::nullopt);
}

TEST(jabsterOptionsTest, StoreWritesEveryKeyInTheDialogsOrder) {
    MemorySettings settings;
    OptionValues values;
    values.gender = 1;
    values.intelligence = -1;
    values.looks = 0;
    values.weight = 2;
    values.subject = 3;
    values.subjectOption = "Bob";
    // countItem 5 is stored as Generate 1000, and intelligence -1 is written as is.
    values.countItem = 5;
    StoreOptions(settings, values);
    EXPECT_EQ(settings.store.writeLog,
              (std::vector<std::string>{"Gender", "Intelligence", "Looks", "Weight", "Subject",
                                        "Generate", "SubjectOption"}));
    EXPECT_EQ(settings.Values(), (std::map<std::string, std::string>{{"Gender", "1"},
                                                                     {"Intelligence", "-1"},
                                                                     {"Looks", "0"},
                                                                     {"Weight", "2"},
                                                                     {"Subject", "3"},
                                                                     {"Generate", "1000"},
                                                                     {"SubjectOption", "Bob"}}));
}

TEST(jabsterOptionsTest, FirstShowingWithNoSettingsSelectsTheDefaultsAndStoresThem) {
    MemorySettings settings;
    OptionValues values;
    LoadOptionsForShow(settings, values);
    EXPECT_EQ(values.gender, 0);
    EXPECT_EQ(values.intelligence, 2);
    EXPECT_EQ(values.weight, 0);
    EXPECT_EQ(values.looks, 2);
    EXPECT_EQ(values.subject, 0);
    EXPECT_EQ(values.subjectOption, "You");
    EXPECT_EQ(values.countItem, 1);
    // A showing writes the five group keys and then SubjectOption, but never Generate.
    EXPECT_EQ(settings.store.writeLog, (std::vector<std::string>{"Gender", "Intelligence", "Looks",
                                                                 "Weight", "Subject", "SubjectOption"}));
    EXPECT_EQ(settings.Values().count("Generate"), 0u);
}

TEST(jabsterOptionsTest, OutOfRangeValuesAreShownAndStoredCorrected) {
    MemorySettings settings;
    settings.SetValues({{"Weight", "9"},
                        {"Gender", "-3"},
                        {"Subject", "12"},
                        {"Looks", "x"},
                        {"Generate", "500"},
                        {"SubjectOption", "Bob"}});
    OptionValues values;
    LoadOptionsForShow(settings, values);
    EXPECT_EQ(values.weight, 2);
    EXPECT_EQ(values.gender, -1);
    EXPECT_EQ(values.subject, 3);
    // "x" is no number, so Looks shows its fallback 2; Subject 12 clamps to 3 and Gender -3 to -1.
    EXPECT_EQ(values.looks, 2);
    // 500 is the fifth entry of the table, item 4.
    EXPECT_EQ(values.countItem, 4);
    EXPECT_EQ(settings.Values()["Weight"], "2");
    EXPECT_EQ(settings.Values()["Gender"], "-1");
    EXPECT_EQ(settings.Values()["Subject"], "3");
    EXPECT_EQ(settings.Values()["SubjectOption"], "Bob");
}

TEST(jabsterOptionsTest, AStoredCountOutsideTheSixKeepsTheSelection) {
    MemorySettings settings;
    settings.Set("Generate", "7");
    OptionValues values;
    values.countItem = 3;
    LoadOptionsForShow(settings, values);
    // 7 is not in the table, so the caller's item 3 is kept rather than reset to the default.
    EXPECT_EQ(values.countItem, 3);
}

TEST(jabsterOptionsTest, ARefusedWriteStopsTheStoreWithItsMessage) {
    MemorySettings settings;
    settings.store.refuseWrites = true;
    OptionValues values;
    EXPECT_THROW(StoreOptions(settings, values), Error);
    // Loading throws too, because its write-back step stores through the refusing store.
    EXPECT_THROW(LoadOptionsForShow(settings, values), Error);
}

}  // namespace
}  // namespace jabster_test
