/*
 * Converts between UTF-8 and Windows-1252. Every byte outside 0x80-0x9F stands for the code point
 * of the same value, so only that range needs the 32-entry table, read forward by CodePointOf and
 * searched backward by ByteFor. Utf8ToCp1252 decodes one character at a time and stops at the
 * first that is malformed or has no byte; Cp1252ToUtf8 cannot fail.
 */
#include "provio/tools/cp1252.h"

#include <cstdint>

namespace provio {
namespace {

// Code points of the bytes 0x80-0x9F. The five bytes Windows-1252 leaves unassigned map to
// the C1 control of the same number, as Windows' own conversion does.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t CodePointOf(unsigned char byte) {
    return (byte >= 0x80 && byte < 0xA0) ? kHighControls[byte - 0x80] : byte;
}

bool ByteFor(char32_t code, unsigned char& byte) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
        byte = static_cast<unsigned char>(code);
        return true;
    }
    // Linear search over the 32 table entries; a code point absent from it, such as U+0142, has no
    // byte.
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == code) {
            byte = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    }
    return false;
}

// Decodes one character at `at`; false for a malformed, overlong or surrogate sequence.
bool DecodeUtf8(std::string_view text, std::size_t& at, char32_t& code) {
    const auto lead = static_cast<unsigned char>(text[at]);
    int extra = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        code = lead;
        ++at;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, code = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, code = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, code = lead & 0x07, min = 0x10000;
    } else {
        // Lone continuation bytes and leads from 0xF8 up end here.
        return false;
    }
    // The sequence needs bytes `at` through at+extra: for "a\xC3", `at` 1 with extra 1 gives 2 >=
    // size 2 and fails.
    if (at + extra >= text.size()) return false;
    for (int i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return false;
        code = (code << 6) | (next & 0x3F);
    }
    // Rejects overlong forms (C0 AF decodes to 0x2F, below the minimum 0x80), values past
    // U+10FFFF, and surrogates.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    at += extra + 1;
    return true;
}

// Three bytes at most suffice, since every code point CodePointOf yields is below 0x10000, the
// largest being U+2122.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

bool Utf8ToCp1252(std::string_view utf8, std::string& out, std::size_t& badChar) {
    out.clear();
    badChar = 0;
    std::size_t at = 0;
    // `count` numbers characters from 1, not bytes, so badChar names the character.
    for (std::size_t count = 1; at < utf8.size(); ++count) {
        char32_t code = 0;
        unsigned char byte = 0;
        if (!DecodeUtf8(utf8, at, code) || !ByteFor(code, byte)) {
            badChar = count;
            return false;
        }
        out += static_cast<char>(byte);
    }
    return true;
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
    std::string out;
    for (char c : cp1252) AppendUtf8(out, CodePointOf(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace provio
