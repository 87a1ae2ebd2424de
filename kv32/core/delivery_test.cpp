/*
 * Checks the delivery functions against exact expected output: the rich-text payload byte for byte
 * and its escaping, a read-back through the unrtf tool when installed, the keystroke sequences for
 * Alt codes and the paste shortcuts, the two-place number format and the generated German texts.
 * Payload expectations are put together from the two fixed parts below, so each case states only
 * the set, the face and the character.
 */
#include "kv32/core/delivery.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "testing/harness/temp_folder.h"

namespace kv32_test {
namespace {

using namespace kv32;

// The head stops just before the set number and the body runs from the ";" after the face to the
// character, matching the fixed text RtfPayload writes.
const char kRtfHead[] = "{\\rtf1\\ansi {\\fonttbl{\\f0\\fcharset";
const char kRtfBody[] = ";}}\\sectd\\pard\\plain\\f0 ";

TEST(kv32RtfPayload, CarriesFaceCharacterSetAndCharacter) {
    // 169 and 200 as char are the bytes 0xA9 and 0xC8, which go out raw because they lie from 128
    // up.
    EXPECT_EQ(RtfPayload("Arial", 0, 169), std::string(kRtfHead) + "0 Arial" + kRtfBody + "\xA9}");
    EXPECT_EQ(RtfPayload("Symbol", 2, 97), std::string(kRtfHead) + "2 Symbol" + kRtfBody + "a}");
    EXPECT_EQ(RtfPayload("Terminal", 255, 200),
              std::string(kRtfHead) + "255 Terminal" + kRtfBody + "\xC8}");
}

TEST(kv32RtfPayload, EscapesOnlyBackslashAndBraces) {
    for (int code = 32; code <= 255; ++code) {
        std::string payload = RtfPayload("Arial", 0, code);
        // The 7 skips "0 Arial", the set digit, its blank and the five letters, leaving the
        // character and the closing brace.
        std::string tail =
            payload.substr(std::string(kRtfHead).size() + 7 + std::string(kRtfBody).size());
        // Codes 32..255 hold no control byte, so only these three change.
        bool special = code == '\\' || code == '{' || code == '}';
        std::string expected = special ? std::string("\\") + static_cast<char>(code) + "}"
                                       : std::string(1, static_cast<char>(code)) + "}";
        EXPECT_EQ(tail, expected) << code;
    }
}

// A control character, or a face name holding the table's own syntax ("{", "}", "\\", ";" ends
// the entry), would end the font table early or leave raw control bytes in the text: they go
// as escapes, the rest of the face as it is.
TEST(kv32RtfPayload, EscapesControlCharactersAndTheFaceName) {
    struct Case {
        const char* face;
        int code;
        const char* entry;      // after the character set and its blank
        const char* character;  // before the closing brace
    };
    // "C:\\X;Y" shows both face rules, the backslash doubled and the ";" sent as \'3b; the byte
    // 0xE9 in the last face passes raw.
    for (Case c : {Case{"Arial", 9, "Arial", "\\'09"}, Case{"Arial", 0, "Arial", "\\'00"},
                   Case{"Arial", 31, "Arial", "\\'1f"}, Case{"Arial", 32, "Arial", " "},
                   Case{"A{b}", 'x', "A\\{b\\}", "x"}, Case{"C:\\X;Y", 'x', "C:\\\\X\\'3bY", "x"},
                   Case{"Tab\tFace", 'x', "Tab\\'09Face", "x"}, Case{"Caf\xE9", 'x', "Caf\xE9", "x"}}) {
        EXPECT_EQ(RtfPayload(c.face, 0, c.code),
                  std::string(kRtfHead) + "0 " + c.entry + kRtfBody + c.character + "}")
            << c.face << " " << c.code;
    }
}

// Debian's RTF reader reads the payload back: the font, the character, escapes undone. It
// drops unescaped bytes from 128 up, which rich-text controls on Windows take as code page
// 1252 characters, so the reader sees the letters and the escaped characters only.
std::string RunUnrtf(const std::string& rtf) {
    wt::TempFolder folder;
    const std::string path = folder.Write("payload.rtf", rtf);
    // The path is quoted for the shell and stderr is dropped; if popen fails the output stays
    // empty and the expectation below fails.
    std::string command = "unrtf --html '" + path + "' 2>/dev/null";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
        pclose(pipe);
    }
    return output;
}

TEST(kv32RtfPayload, ARealReaderReadsItBack) {
    // The shell's command -v returns nonzero when unrtf is not on the path.
    if (std::system("command -v unrtf >/dev/null 2>&1") != 0) GTEST_SKIP() << "unrtf is not installed";
    struct Case {
        int code;
        const char* asRead;
    };
    // The three escaped characters must come back as themselves, with the reader undoing the
    // backslash.
    for (Case c :
         {Case{'A', "<font face=\"Arial\">A</font>"}, Case{'\\', "<font face=\"Arial\">\\</font>"},
          Case{'{', "<font face=\"Arial\">{</font>"}, Case{'}', "<font face=\"Arial\">}</font>"}}) {
        std::string html = RunUnrtf(RtfPayload("Arial", 0, c.code));
        EXPECT_NE(html.find(c.asRead), std::string::npos) << c.code << "\n" << html;
    }
}

TEST(kv32Keystrokes, AltCodeIsAltAroundFourKeypadDigits) {
    std::vector<KeyStroke> expected = {
        {0x12, 0, 0},    {0x60, 0x52, 0}, {0x60, 0x52, 2}, {0x62, 0x50, 0}, {0x62, 0x50, 2},
        {0x65, 0x4C, 0}, {0x65, 0x4C, 2}, {0x65, 0x4C, 0}, {0x65, 0x4C, 2}, {0x12, 0, 2},
    };
    // 255 becomes "0255", so the virtual keys are 0x60 + 0, 2, 5, 5 between Alt down (0x12) and
    // Alt up; 2 is the key-up flag.
    EXPECT_EQ(AltCodeKeystrokes(255), expected);
    std::vector<KeyStroke> blank = AltCodeKeystrokes(32);
    ASSERT_EQ(blank.size(), 10u);
    // 32 becomes "0032": stroke 0 is Alt, then a down and an up per digit, so strokes 5 and 7 are
    // the downs of the digits 3 and 2.
    EXPECT_EQ(blank[5], (KeyStroke{0x63, 0x51, 0}));
    EXPECT_EQ(blank[7], (KeyStroke{0x62, 0x50, 0}));
}

TEST(kv32Keystrokes, KeypadScanCodesByDigit) {
    const int expected[10] = {0x52, 0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49};
    for (int digit = 0; digit < 10; ++digit) EXPECT_EQ(KeypadScanCode(digit), expected[digit]);
}

TEST(kv32Keystrokes, ShiftInsertAndCtrlV) {
    EXPECT_EQ(ShiftInsertKeystrokes(),
              (std::vector<KeyStroke>{{0x10, 0, 0}, {0x2D, 0, 0}, {0x2D, 0, 2}, {0x10, 0, 2}}));
    EXPECT_EQ(CtrlVKeystrokes(),
              (std::vector<KeyStroke>{{0x11, 0, 0}, {0x56, 0, 0}, {0x56, 0, 2}, {0x11, 0, 2}}));
}

TEST(kv32FormatTwoDigits, PadsOneDigitValues) {
    // The width is a minimum, so 1996 and 65535 print whole; 0 with padding becomes "00".
    EXPECT_EQ(FormatTwoDigits(5, false), " 5");
    EXPECT_EQ(FormatTwoDigits(5, true), "05");
    EXPECT_EQ(FormatTwoDigits(0, true), "00");
    EXPECT_EQ(FormatTwoDigits(15, false), "15");
    EXPECT_EQ(FormatTwoDigits(1996, true), "1996");
    EXPECT_EQ(FormatTwoDigits(65535, false), "65535");
}

TEST(kv32GeneratedTexts, LongDateAndTime) {
    // Fields go year, month, dayOfWeek, day, hour, minute, second: day of week 1 is Monday, the
    // 5th of February, 9:05:07.
    LocalTime morning{1996, 2, 1, 5, 9, 5, 7};
    EXPECT_EQ(LongDateText(morning), "Montag, den  5. Februar 1996");
    EXPECT_EQ(TimeText(morning), " 9:05:07");
    // Day of week 0 is Sunday; a two-digit day leaves a single blank after the join text.
    LocalTime evening{2026, 3, 0, 15, 23, 59, 0};
    EXPECT_EQ(LongDateText(evening), "Sonntag, den 15. M\xE4rz 2026");
    EXPECT_EQ(TimeText(evening), "23:59:00");
}

TEST(kv32GeneratedTexts, ListsEndEveryLineWithTabCrLf) {
    EXPECT_EQ(NumberingText(3), "1.\t\r\n2.\t\r\n3.\t\r\n");
    std::string fifty = NumberingText(50);
    EXPECT_EQ(fifty.substr(fifty.size() - 6), "50.\t\r\n");
    // The leading line feed makes sure "10." starts a line of its own.
    EXPECT_NE(fifty.find("\n10.\t\r\n"), std::string::npos);
    EXPECT_EQ(WeekdaysText(),
              "Sonntag\t\r\nMontag\t\r\nDienstag\t\r\nMittwoch\t\r\nDonnerstag\t\r\nFreitag\t\r\n"
              "Samstag\t\r\n");
    EXPECT_EQ(MonthsText(),
              "Januar\t\r\nFebruar\t\r\nM\xE4rz\t\r\nApril\t\r\nMai\t\r\nJuni\t\r\nJuli\t\r\n"
              "August\t\r\nSeptember\t\r\nOktober\t\r\nNovember\t\r\nDezember\t\r\n");
}

TEST(kv32GeneratedTexts, NamesOutsideTheirRangeAreEmpty) {
    // 7, -1, 0 and 13 fall just outside the checked ranges; 12 is the last valid month.
    EXPECT_STREQ(WeekdayName(7), "");
    EXPECT_STREQ(WeekdayName(-1), "");
    EXPECT_STREQ(MonthName(0), "");
    EXPECT_STREQ(MonthName(13), "");
    EXPECT_STREQ(MonthName(12), "Dezember");
}

TEST(kv32GeneratedTexts, ContactTextJoinsFirstNameAndTail) {
    // Each "|" of the tail becomes CR LF, and one blank joins the first name to it.
    EXPECT_EQ(ContactText("Erika", "Mustermann|Musterweg 1|12345 Musterstadt"),
              "Erika Mustermann\r\nMusterweg 1\r\n12345 Musterstadt");
}

}  // namespace
}  // namespace kv32_test
