// What the table hands to the application in use: the Rich Text Format payload of a
// character, the keystroke sequences to synthesise, and the generated texts (date, time,
// numbered lines, weekdays, months, contact text).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kv32 {

// ---- keystrokes ------------------------------------------------------------------------------

constexpr std::uint32_t kKeyUpFlag = 2;  // KEYEVENTF_KEYUP

struct KeyStroke {
    std::uint8_t virtualKey = 0;
    std::uint8_t scanCode = 0;
    std::uint32_t flags = 0;
    bool operator==(const KeyStroke& other) const {
        return virtualKey == other.virtualKey && scanCode == other.scanCode && flags == other.flags;
    }
};

// Alt held down while the four digits of the code (0032..0255) are typed on the keypad.
std::vector<KeyStroke> AltCodeKeystrokes(int code);
std::vector<KeyStroke> ShiftInsertKeystrokes();
std::vector<KeyStroke> CtrlVKeystrokes();
// Make code of the keypad key of a digit (scan code set 1).
std::uint8_t KeypadScanCode(int digit);

// ---- clipboard payloads ----------------------------------------------------------------------

// The character with its font as Rich Text Format; "\", "{" and "}" are escaped with a backslash,
// control characters (and a ";" in the face name, which would end its entry) as "\'hh".
std::string RtfPayload(const std::string& faceName, int charSet, int code);

// ---- generated texts -------------------------------------------------------------------------

// Right-aligned in two places: a blank (or "0" with zeroPad) before a one-digit value.
std::string FormatTwoDigits(std::uint16_t value, bool zeroPad);

struct LocalTime {
    int year = 0;
    int month = 1;      // 1..12
    int dayOfWeek = 0;  // 0 = Sunday
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// "Montag, den  5. Februar 1996": two blanks before a one-digit day.
std::string LongDateText(const LocalTime& now);
// " 9:05:07": the hour padded with a blank, minutes and seconds with zero.
std::string TimeText(const LocalTime& now);
// Lines "1.", "2.", ... each followed by tab, CR, LF.
std::string NumberingText(int lineCount);
std::string WeekdaysText();
std::string MonthsText();
// The first name and the common tail, whose lines are separated by "|" in the settings.
std::string ContactText(const std::string& firstName, const std::string& tail);

const char* WeekdayName(int dayOfWeek);  // "" outside 0..6
const char* MonthName(int month);        // "" outside 1..12

}  // namespace kv32
