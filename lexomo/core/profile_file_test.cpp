/*
 * Runs the shared profile cases against ProfileFile, then checks the integer rule, a missing file,
 * long values and the exact bytes that writes produce. The byte checks pin down where lines go: a
 * replaced key stays in place, and a new key follows its section's last non-blank line. An unknown
 * section is appended after a blank line.
 */
#include "lexomo/core/lexomo_settings.h"
#include "lexomo/core/profile_cases.h"
#include "lexomo/core/profile_file.h"
#include "testing/harness/temp_folder.h"

#include <gtest/gtest.h>

namespace lexomo_test {
namespace {

using namespace lexomo;

using wt::TempFolder;

TEST(LexomoProfileFile, AnswersLikeTheProfileInterface) {
    TempFolder files;
    for (const ProfileCase& c : kProfileCases) {
        SCOPED_TRACE(c.name);
        ProfileFile ini(files.Write("case.ini", c.file));
        // The same defaults that the shared table assumes: 42 and "vorgabe".
        EXPECT_EQ(SettingInt(ini, c.section, c.key, 42), c.expectedInt);
        EXPECT_EQ(SettingText(ini, c.section, c.key, "vorgabe"), c.expectedString);
    }
}

TEST(LexomoProfileFile, IntegerRuleTakesLeadingDigits) {
    struct Case {
        const char* text;
        int expected;
    } cases[] = {{"0", 0},  {"1000", 1000}, {"007", 7}, {"15 Sekunden", 15}, {"-5", 0},
                 {"+5", 0}, {"x1", 0},      {"", 0},    {"4294967297", 1},   {"2147483647", 2147483647}};
    for (const Case& c : cases) EXPECT_EQ(SettingIntFromText(c.text), c.expected) << c.text;
}

TEST(LexomoProfileFile, MissingFileReadsDefaultsAndFirstWriteCreatesIt) {
    TempFolder files;
    ProfileFile ini(files.File("lexomo.ini"));
    EXPECT_EQ(SettingInt(ini, "Parameter", "Zeittakt", 1000), 1000);
    EXPECT_EQ(SettingText(ini, "Fonts", "InputFont", "Arial"), "Arial");
    // This write creates the file; with no earlier content, no blank line comes before the
    // section.
    WriteSettingInt(ini, "Parameter", "Lobe", 1);
    EXPECT_EQ(files.Read("lexomo.ini"), "[Parameter]\r\nLobe=1\r\n");
}

TEST(LexomoProfileFile, WritesReplaceInPlaceAndAddToTheirSection) {
    TempFolder files;
    ProfileFile ini(files.Write("lexomo.ini",
                                "; prepared data\r\n[Parameter]\r\nSound=1\r\nAufgaben=10\r\n\r\n"
                                "[Lobe]\r\nAnzahl=1\r\nLob1=Super\r\n"));
    // A lower-case section and an upper-case key still find "Aufgaben" in [Parameter].
    WriteSettingInt(ini, "parameter", "AUFGABEN", 5);
    // "Lobe" is new in [Parameter], so it goes after "AUFGABEN" and before the blank line.
    WriteSettingInt(ini, "Parameter", "Lobe", -3);
    ini.Write("Lobe", "Lob2", "Toll");
    // There is no [Farben] yet, and the file ends with a non-blank line, so a blank line comes
    // before the new section.
    ini.Write("Farben", "Rot", "255");
    EXPECT_EQ(files.Read("lexomo.ini"),
              "; prepared data\r\n[Parameter]\r\nSound=1\r\nAUFGABEN=5\r\nLobe=-3\r\n\r\n"
              "[Lobe]\r\nAnzahl=1\r\nLob1=Super\r\nLob2=Toll\r\n\r\n[Farben]\r\nRot=255\r\n");
    EXPECT_EQ(SettingInt(ini, "Parameter", "Aufgaben", 0), 5);
    EXPECT_EQ(SettingText(ini, "Lobe", "Lob2", ""), "Toll");
}

TEST(LexomoProfileFile, StringsAreCutAt4095Characters) {
    TempFolder files;
    const std::string longValue(5000, 'x');
    ProfileFile ini(files.Write("lexomo.ini", "[P]\r\nk=" + longValue + "\r\n"));
    // 5000 characters are stored, but the text read back stops at 4095.
    EXPECT_EQ(SettingText(ini, "P", "k", ""), std::string(4095, 'x'));
    ini.Write("P", "j", std::string(4095, 'y'));
    EXPECT_EQ(SettingText(ini, "P", "j", "").size(), 4095u);
}

}  // namespace
}  // namespace lexomo_test
