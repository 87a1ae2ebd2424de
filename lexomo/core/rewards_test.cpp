/*
 * Tests the reward helpers against a settings file in a temporary folder: whether a reward dialog
 * is due for a verdict and a reward kind, how picture and joke numbers are drawn, how the praise
 * list is written and read back, and how many background picture names are listed. The fixture
 * builds a ProfileFile on "lexomo.ini" and a LexomoSettings over it. Tests change keys through
 * ini_ or settings_ and then read them back through the reward functions. The last two tests use
 * their own store for each case, so no key carries over between cases.
 */
#include "lexomo/core/profile_file.h"
#include "lexomo/core/rewards.h"
#include "testing/harness/temp_folder.h"

#include <gtest/gtest.h>

namespace lexomo_test {
namespace {

using namespace lexomo;

class LexomoRewards : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so files_ must stay declared before ini_, and
    // ini_ before settings_. Each one is built from the one before it.
    LexomoRewards() : ini_(files_.File("lexomo.ini")), settings_(ini_) {}
    wt::TempFolder files_;
    ProfileFile ini_;
    LexomoSettings settings_;
    // Never seeded here, so every test starts from the generator's default state and its draws
    // repeat from run to run.
    TrainerRandom random_;
};

// Of 1,000 reward checks with the verdict set, how many give each dialog: kind 2 draws
// pictures and jokes about half the time each (a 1:2 split would give 333 and 667).
TEST_F(LexomoRewards, RewardDueFollowsVerdictAndKind) {
    EXPECT_FALSE(RewardDue(settings_, random_).has_value());  // "Lobe" missing
    settings_.SetVerdict(1);
    EXPECT_EQ(RewardDue(settings_, random_), RewardDialog::None);  // kind missing: none
    constexpr int kChecks = 1000;
    // For 1,000 fair draws the standard deviation is sqrt(1000 * 0.5 * 0.5), about 15.8, so 100 is
    // about 6.3 of them.
    constexpr int kHalfTolerance = 100;  // about six standard deviations of a fair split
    struct Case {
        const char* kind;
        int pictures, jokes, none;
        // A tolerance of 0 makes EXPECT_NEAR an exact check for the kinds that must always give
        // the same dialog.
        int tolerance;
    } cases[] = {
        {"0", kChecks, 0, 0, 0},
        {"1", 0, kChecks, 0, 0},
        {"2", kChecks / 2, kChecks / 2, 0, kHalfTolerance},
        {"3", 0, 0, kChecks, 0},
        {"9", 0, 0, kChecks, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The kind goes straight into [Parameter] "Belohnungsart", and each check reads it again,
        // so every case sees its own kind.
        ini_.Write("Parameter", "Belohnungsart", c.kind);
        int pictures = 0, jokes = 0, none = 0;
        for (int i = 0; i < kChecks; ++i) {
            // The result is dereferenced without a check, because with verdict 1 set the second
            // expectation above shows that a value comes back.
            switch (*RewardDue(settings_, random_)) {
            case RewardDialog::Picture: ++pictures; break;
            case RewardDialog::Joke: ++jokes; break;
            case RewardDialog::None: ++none; break;
            }
        }
        EXPECT_NEAR(pictures, c.pictures, c.tolerance);
        EXPECT_NEAR(jokes, c.jokes, c.tolerance);
        // Checked exactly: kind 2 must never give None, and kinds 3 and 9 must never give a
        // dialog.
        EXPECT_EQ(none, c.none);
    }
    settings_.SetVerdict(0);
    EXPECT_FALSE(RewardDue(settings_, random_).has_value());
}

TEST_F(LexomoRewards, PictureAndJokeNumbers) {
    int pictures[3] = {};
    // The result is used as an index into the three-element array, so it must stay in 0 to 2. The
    // expected 2000/2000/4000 split means the last number comes up about half the time. With 8,000
    // draws the standard deviations are about 39 and 45, so 300 is a wide margin.
    for (int i = 0; i < 8000; ++i) ++pictures[PictureKeyNumber(random_, 3)];
    EXPECT_NEAR(pictures[0], 2000, 300);
    EXPECT_NEAR(pictures[1], 2000, 300);
    EXPECT_NEAR(pictures[2], 4000, 300);
    // With no pictures there is nothing to draw, and -1 comes back for the caller to check.
    EXPECT_EQ(PictureKeyNumber(random_, 0), -1);

    // Counts 0 and 1 give themselves; for 24 every draw must fall in 1 to 24, so joke numbers
    // start at 1.
    EXPECT_EQ(JokeNumber(random_, 0), 0);
    EXPECT_EQ(JokeNumber(random_, 1), 1);
    for (int i = 0; i < 100; ++i) {
        const int k = JokeNumber(random_, 24);
        EXPECT_TRUE(k >= 1 && k <= 24) << k;
    }
    // The number goes into the name as it stands, with no zero padding.
    EXPECT_EQ(JokeFileName(12), "witz12.txt");
}

TEST_F(LexomoRewards, PraiseListWrittenInOrderWithCount) {
    // Five old texts and a count of 5 are set first, so the test can see what a shorter write
    // leaves behind.
    for (int i = 1; i <= 5; ++i) settings_.SetPraiseText(i, "alt" + std::to_string(i));
    settings_.SetPraiseCount(5);
    // Only Lob1 and Lob2 are overwritten and the count drops to 2. Lob3 to Lob5 stay in the file,
    // but the read stops at the count.
    WritePraiseList(settings_, {"Klasse", "Super"});
    EXPECT_EQ(settings_.PraiseCount(), 2);
    EXPECT_EQ(settings_.PraiseText(1), "Klasse");
    EXPECT_EQ(settings_.PraiseText(2), "Super");
    EXPECT_EQ(settings_.PraiseText(3), "alt3");  // stays, unused
    EXPECT_EQ(ReadPraiseList(settings_), (std::vector<std::string>{"Klasse", "Super"}));
}

TEST_F(LexomoRewards, PraiseCountLargerThanTextsAddsNoEmptyLines) {
    settings_.SetPraiseText(1, "Toll");
    settings_.SetPraiseText(2, "");
    // Lob3 to Lob6 were never written and add no entry. Lob2, written empty, does add one.
    settings_.SetPraiseCount(6);
    EXPECT_EQ(ReadPraiseList(settings_), (std::vector<std::string>{"Toll", ""}));
}

// A damaged count: only Lob1 ... Lob32767 can ever be drawn, so the editor lists no text past
// them, and a count near the integer limit (which read every key up to it) ends there too.
TEST(LexomoPraiseList, ReadsNoTextADrawCannotShow) {
    struct Case {
        const char* count;
        std::vector<std::string> texts;
    };
    // With 32766, Lob32767 lies past the count. With 32767 it is read. Every larger count,
    // including the integer limit, still stops at Lob32767, so Lob32768 never appears. The count
    // 4294967295 gives an empty list, and the unwritten keys in between add nothing.
    for (const Case& c : {Case{"32766", {"first"}}, Case{"32767", {"first", "last drawn"}},
                          Case{"32768", {"first", "last drawn"}},
                          Case{"2147483647", {"first", "last drawn"}}, Case{"4294967295", {}}}) {
        // A fresh store for each case, so no key from an earlier case is seen.
        suite::MemorySettingsStore store;
        store.Write(keys::kPraise, "Anzahl", c.count);
        store.Write(keys::kPraise, "Lob1", "first");
        store.Write(keys::kPraise, "Lob32767", "last drawn");
        store.Write(keys::kPraise, "Lob32768", "never drawn");
        EXPECT_EQ(ReadPraiseList(LexomoSettings(store)), c.texts) << c.count;
    }
}

TEST(LexomoBackgroundPictures, ListedUpToTheCountAndNoFurtherThanTheLastDrawnKey) {
    struct Case {
        const char* count;
        std::size_t listed;
    };
    // Names start at Bild1, so Bild0 is never listed. The count is capped at 32767, so Bild32768
    // never is either. The count 4294967295 lists nothing.
    for (const Case& c : {Case{"0", 0}, Case{"2", 2}, Case{"3", 3}, Case{"32767", 32767},
                          Case{"32768", 32767}, Case{"2147483647", 32767}, Case{"4294967295", 0}}) {
        suite::MemorySettingsStore store;
        store.Write(keys::kPictures, "AnzahlHinter", c.count);
        store.Write(keys::kPictures, "Bild0", "reward only");
        store.Write(keys::kPictures, "Bild1", "first.bmp");
        store.Write(keys::kPictures, "Bild2", "second.gif");
        store.Write(keys::kPictures, "Bild32768", "never listed");
        const std::vector<std::string> names = BackgroundPictureNames(LexomoSettings(store));
        // ASSERT stops the case, so the index checks below never run on a list of the wrong size.
        ASSERT_EQ(names.size(), c.listed) << c.count;
        if (c.listed >= 2) {
            EXPECT_EQ(names[0], "first.bmp");
            EXPECT_EQ(names[1], "second.gif");
        }
        if (c.listed >= 3) {
            // With count 3, Bild3 is missing but still takes a slot, unlike the praise list where
            // a missing key adds nothing.
            EXPECT_EQ(names[2], "") << "a missing key is an empty name";
        }
    }
}

}  // namespace
}  // namespace lexomo_test
