/*
 * Checks LexomoSettings against a profile file in a temporary folder and against a memory store.
 * It covers each accessor's default when the file is missing, that each setter lands under its own
 * section and key, the reading rules (a present value beats the default, integers from the leading
 * digits, texts cut at 4,095 characters), the low-byte colour masking and the five sections of the
 * vocabulary set table.
 */
#include "lexomo/core/lexomo_settings.h"
#include "lexomo/core/profile_file.h"
#include "testing/harness/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace lexomo_test {
namespace {

using namespace lexomo;

using wt::TempFolder;

// Each reader's own default on a missing settings file.
TEST(LexomoSettings, DefaultsOfAnEmptyFile) {
    TempFolder files;
    // Nothing is written to the folder, so every read finds the key missing and must return its
    // own default.
    ProfileFile ini(files.File("lexomo.ini"));
    LexomoSettings s(ini);
    struct Case {
        const char* name;
        // Each reader is a lambda that captures s by reference, so the read runs inside the loop
        // below, where a failure is reported with the case name.
        std::function<int()> read;
        int expected;
    } ints[] = {
        {"Sound", [&] { return s.Sound(); }, 0},
        {"Zufällig", [&] { return s.RandomSelection(); }, 0},
        {"Wiederholungen", [&] { return s.Repetitions(); }, 0},
        {"Zentriere (exercise)", [&] { return s.CentredForExercise(); }, 1},
        {"Zentriere (options)", [&] { return s.CentredForOptions(); }, 0},
        {"Lernmethode", [&] { return s.Method(); }, 0},
        {"Zeittakt", [&] { return s.DisplayTimeMs(); }, 1000},
        {"Aufgaben", [&] { return s.TaskCount(); }, 0},
        {"Witze", [&] { return s.JokeCount(); }, 0},
        {"Belohnungsart (check)", [&] { return s.RewardKindForCheck(); }, 3},
        {"Belohnungsart (options)", [&] { return s.RewardKindForOptions(); }, 0},
        {"Lobe", [&] { return s.Verdict(); }, 0},
        {"Laenge", [&] { return s.LongestEntry(); }, 0},
        {"Wortschatz", [&] { return s.Spelling(); }, 0},
        {"Changed", [&] { return s.BackgroundChanged(); }, 0},
        {"FontBig", [&] { return s.FontBig(); }, 30},
        {"FontSmall", [&] { return s.FontSmall(); }, 20},
        {"exercise colour", [&] { return s.TextColourForExercise().green; }, 0},
        {"dialog colour", [&] { return s.TextColourForDialog().blue; }, 255},
        {"custom colour 15", [&] { return s.CustomColour(15).red; }, 255},
        {"Lobe Anzahl", [&] { return s.PraiseCount(); }, 0},
        {"Bilder Anzahl", [&] { return s.PictureCount(); }, 0},
        {"Bilder AnzahlHinter", [&] { return s.BackgroundPictureCount(); }, 0},
        {"BibTypen", [&] { return s.SetLayout("Men101"); }, 1},
    };
    for (const Case& c : ints) EXPECT_EQ(c.read(), c.expected) << c.name;

    EXPECT_EQ(s.DisplayTimeText(), "1000");
    EXPECT_EQ(s.TaskCountText(), "");
    EXPECT_EQ(s.JokeCountText(), "");
    EXPECT_EQ(s.BackgroundForMainWindow(), "lexomo.bmp");
    EXPECT_EQ(s.BackgroundForOptions(), "");
    EXPECT_EQ(s.ExerciseFont(), "Arial");
    EXPECT_EQ(s.InputFont(), "Arial");
    EXPECT_EQ(s.PraiseFont(), "Arial");
    EXPECT_EQ(s.PraiseText(1), "");
    EXPECT_EQ(s.PictureName(0), "");
    EXPECT_EQ(s.SetFileValue("Men101", false), "");
    EXPECT_EQ(s.SetTitle("Men101"), "");
    EXPECT_EQ(s.SetComment("Men101"), "");
}

TEST(LexomoSettings, WritesLandUnderTheirKeys) {
    TempFolder files;
    ProfileFile ini(files.File("lexomo.ini"));
    LexomoSettings s(ini);
    s.SetRandomSelection(1);
    s.SetDisplayTimeText("1500");
    s.SetTaskCountText("");
    s.SetRewardKind(kRewardJoke);
    s.SetBackground("");
    // A red of 300 is outside a byte; the file is expected to hold its low 8 bits.
    s.SetTextColour({300, 20, 30});
    s.SetCustomColour(3, {1, 2, 3});
    s.SetPraiseText(2, "Klasse");

    // The key written by SetRandomSelection is read back raw by its name to show where the setter
    // stored it.
    EXPECT_EQ(SettingText(ini, "Parameter", "Zuf\xE4llig", ""), "1");
    EXPECT_EQ(s.DisplayTimeMs(), 1500);
    EXPECT_EQ(s.TaskCountText(), "");
    EXPECT_EQ(s.TaskCount(), 0);  // an empty count is present and reads as 0
    EXPECT_EQ(s.RewardKindForCheck(), kRewardJoke);
    // Once the key exists, the main window shows no picture instead of its default.
    EXPECT_EQ(s.BackgroundForMainWindow(), "");
    EXPECT_EQ(SettingText(ini, "Farben", "Rot", ""), "44");  // low 8 bits of 300
    EXPECT_EQ(SettingText(ini, "CustomColors", "Gruen3", ""), "2");
    EXPECT_EQ(SettingText(ini, "Lobe", "Lob2", ""), "Klasse");
}

// The reading rules belong to the trainer, not to a store: on a store that keeps values
// exactly as written, a present value (even empty or blank) wins over the reader's default,
// integers take the leading digits after blanks, and texts stop at 4,095 characters.
TEST(LexomoSettings, ReadingRulesHoldOnAnyStore) {
    // The memory store keeps values exactly as written and is cleared at the start of each case,
    // so a missing case really has no key.
    suite::MemorySettingsStore store;
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        int expectedInt;           // read with default 42
        std::string expectedText;  // read with default "vorgabe"
    } cases[] = {
        {"missing", std::nullopt, 42, "vorgabe"},
        {"empty", "", 0, ""},
        {"blanks", "  ", 0, "  "},
        {"blanks before digits", " \t12x", 12, " \t12x"},
        {"sign", "-3", 0, "-3"},
        {"long", std::string(5000, '7'), SettingIntFromText(std::string(4095, '7')),
         std::string(4095, '7')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.values.clear();
        if (c.stored) store.Write("P", "k", *c.stored);
        EXPECT_EQ(SettingInt(store, "P", "k", 42), c.expectedInt);
        EXPECT_EQ(SettingText(store, "P", "k", "vorgabe"), c.expectedText);
        // Presence survives reading: an empty or blank value is still reported as present.
        EXPECT_EQ(SettingValue(store, "P", "k").has_value(), c.stored.has_value());
    }
    WriteSettingInt(store, "P", "n", -7);
    // The stored text keeps the minus sign even though reading it back as an integer would give 0.
    EXPECT_EQ(store.Read("P", "n"), std::optional<std::string>("-7"));
}

// Each component, red, green and blue alike, keeps its low 8 bits.
TEST(LexomoSettings, ColoursUseTheLowEightBits) {
    struct Case {
        const char* file;
        TextColour expected;
    } cases[] = {
        {"[Farben]\r\nRot=256\r\nGruen=511\r\nBlau=12\r\n", {0, 255, 12}},
        {"[Farben]\r\nRot=1\r\nGruen=2\r\nBlau=300\r\n", {1, 2, 44}},
        {"[Farben]\r\nRot=1\r\nGruen=2\r\nBlau=256\r\n", {1, 2, 0}},
        {"[Farben]\r\nRot=255\r\nGruen=255\r\nBlau=255\r\n", {255, 255, 255}},
        {"[Farben]\r\nRot=257\r\nGruen=258\r\nBlau=259\r\n", {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TempFolder files;
        ProfileFile ini(files.Write("lexomo.ini", c.file));
        LexomoSettings s(ini);
        // Every key is present in these files, so the exercise and dialog readings must agree
        // whatever their defaults.
        for (const TextColour& read : {s.TextColourForExercise(), s.TextColourForDialog()}) {
            EXPECT_EQ(read.red, c.expected.red);
            EXPECT_EQ(read.green, c.expected.green);
            EXPECT_EQ(read.blue, c.expected.blue);
        }
    }
}

TEST(LexomoSettings, SetTableReadsEachSection) {
    TempFolder files;
    // One set key appears in all five sections, so each accessor must pick its own section to get
    // a different value.
    ProfileFile ini(files.Write("lexomo.ini",
                                "[Dateien]\r\nMen301=ae_alt.txt\r\n[ReformDateien]\r\nMen301=ae.txt\r\n"
                                "[BibTypen]\r\nMen301=2\r\n[Menues]\r\nMen301=\xE4 oder e ?\r\n"
                                "[Kommentare]\r\nMen301=Setze \xE4 oder e ein !\r\n"));
    LexomoSettings s(ini);
    EXPECT_EQ(s.SetFileValue("Men301", false), "ae_alt.txt");
    EXPECT_EQ(s.SetFileValue("Men301", true), "ae.txt");
    EXPECT_EQ(s.SetLayout("Men301"), 2);
    EXPECT_EQ(s.SetTitle("Men301"), "\xE4 oder e ?");
    EXPECT_EQ(s.SetComment("Men301"), "Setze \xE4 oder e ein !");
}

}  // namespace
}  // namespace lexomo_test
