/*
 * Builds what the table hands out: keystroke lists for an Alt code and for the paste shortcuts, a
 * Rich Text Format payload of one character in its font, and the generated German texts.
 * Everything is plain string and vector building; names and fixed phrases come from texts.h, and
 * nothing here sends keys or touches the clipboard.
 */
#include "kv32/core/delivery.h"

#include <cstdio>

#include "kv32/core/texts.h"

namespace kv32 {

namespace {

// Windows virtual-key codes; the keypad digits run on from kVkNumpad0, so digit d is 0x60 + d.
constexpr std::uint8_t kVkShift = 0x10;
constexpr std::uint8_t kVkControl = 0x11;
constexpr std::uint8_t kVkMenu = 0x12;
constexpr std::uint8_t kVkInsert = 0x2D;
constexpr std::uint8_t kVkV = 0x56;
constexpr std::uint8_t kVkNumpad0 = 0x60;

// Each line of the generated lists ends with tab, CR, LF.
const char kLineEnd[] = "\t\r\n";

std::vector<KeyStroke> PressWithModifier(std::uint8_t modifier, std::uint8_t key) {
    // Modifier down, key down, key up, modifier up, all with scan code 0.
    return {{modifier, 0, 0}, {key, 0, 0}, {key, 0, kKeyUpFlag}, {modifier, 0, kKeyUpFlag}};
}

// Backslash and braces with a backslash before them; a control character (which a reader would
// drop or take as a line end) and anything asked for as its code in hex, "\'hh". Bytes from 128
// up stay as they are: rich-text controls read them in the code page of the \ansi header.
void AppendRtfText(std::string& rtf, char c, bool asHex) {
    if (c == '\\' || c == '{' || c == '}') {
        rtf += '\\';
        rtf += c;
    } else if (asHex || static_cast<unsigned char>(c) < 0x20) {
        char escape[8];
        // "\'ff" plus the terminator is five bytes, inside the eight-byte buffer.
        std::snprintf(escape, sizeof escape, "\\'%02x", static_cast<unsigned char>(c));
        rtf += escape;
    } else {
        rtf += c;
    }
}

}  // namespace

std::uint8_t KeypadScanCode(int digit) {
    static const std::uint8_t kScanCodes[10] = {0x52, 0x4F, 0x50, 0x51, 0x4B,
                                                0x4C, 0x4D, 0x47, 0x48, 0x49};
    // A digit outside 0..9 gives scan code 0.
    return (digit >= 0 && digit <= 9) ? kScanCodes[digit] : 0;
}

std::vector<KeyStroke> AltCodeKeystrokes(int code) {
    char digits[8];
    // Masking with 0xFF keeps at most three digits and %04d pads to four, so 32 becomes "0032" and
    // 255 "0255".
    std::snprintf(digits, sizeof digits, "%04d", code & 0xFF);
    std::vector<KeyStroke> strokes{{kVkMenu, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        int digit = digits[i] - '0';
        auto key = static_cast<std::uint8_t>(kVkNumpad0 + digit);
        // Each digit is pressed and released with its keypad scan code while Alt stays down,
        // giving 1 + 8 + 1 = 10 strokes.
        strokes.push_back({key, KeypadScanCode(digit), 0});
        strokes.push_back({key, KeypadScanCode(digit), kKeyUpFlag});
    }
    strokes.push_back({kVkMenu, 0, kKeyUpFlag});
    return strokes;
}

std::vector<KeyStroke> ShiftInsertKeystrokes() { return PressWithModifier(kVkShift, kVkInsert); }

std::vector<KeyStroke> CtrlVKeystrokes() { return PressWithModifier(kVkControl, kVkV); }

std::string RtfPayload(const std::string& faceName, int charSet, int code) {
    std::string rtf = "{\\rtf1\\ansi {\\fonttbl{\\f0\\";
    // The set number goes out as given, e.g. "fcharset255 ", the blank ending the control word.
    rtf += "fcharset" + std::to_string(charSet) + " ";
    // A ";" ends the font entry: one inside the face name goes as an escape.
    for (char c : faceName) AppendRtfText(rtf, c, c == ';');
    rtf += ";}}\\sectd\\pard\\plain\\f0 ";
    // The character is never forced into hex: a byte from 128 up goes raw, and only the three
    // syntax characters and control bytes are escaped.
    AppendRtfText(rtf, static_cast<char>(code), false);
    rtf += "}";
    return rtf;
}

std::string FormatTwoDigits(std::uint16_t value, bool zeroPad) {
    char text[8];
    // The width is a minimum, so 1996 or 65535 print whole.
    std::snprintf(text, sizeof text, zeroPad ? "%02u" : "%2u", static_cast<unsigned>(value));
    return text;
}

const char* WeekdayName(int dayOfWeek) {
    return (dayOfWeek >= 0 && dayOfWeek <= 6) ? kWeekdays[dayOfWeek] : "";
}

const char* MonthName(int month) { return (month >= 1 && month <= 12) ? kMonths[month - 1] : ""; }

std::string LongDateText(const LocalTime& now) {
    // The day goes through "%2u", so day 5 becomes " 5" and follows the join text with an extra
    // blank; the year is printed whole.
    return std::string(WeekdayName(now.dayOfWeek)) + kLongDateJoin +
           FormatTwoDigits(static_cast<std::uint16_t>(now.day), false) + ". " + MonthName(now.month) +
           " " + FormatTwoDigits(static_cast<std::uint16_t>(now.year), false);
}

std::string TimeText(const LocalTime& now) {
    return FormatTwoDigits(static_cast<std::uint16_t>(now.hour), false) + ":" +
           FormatTwoDigits(static_cast<std::uint16_t>(now.minute), true) + ":" +
           FormatTwoDigits(static_cast<std::uint16_t>(now.second), true);
}

std::string NumberingText(int lineCount) {
    std::string text;
    // A count of 0 or less gives an empty string.
    for (int i = 1; i <= lineCount; ++i) text += std::to_string(i) + "." + kLineEnd;
    return text;
}

std::string WeekdaysText() {
    std::string text;
    for (const char* name : kWeekdays) text += std::string(name) + kLineEnd;
    return text;
}

std::string MonthsText() {
    std::string text;
    for (const char* name : kMonths) text += std::string(name) + kLineEnd;
    return text;
}

std::string ContactText(const std::string& firstName, const std::string& tail) {
    std::string text = firstName + " ";
    for (char c : tail) {
        // Each "|" becomes CR LF; an empty tail leaves the first name and a blank.
        if (c == '|')
            text += "\r\n";
        else
            text += c;
    }
    return text;
}

}  // namespace kv32
