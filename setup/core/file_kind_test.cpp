/*
 * Tests that HasFormOf tells each kind of expanded file from damaged or still-compressed input.
 * Each test builds files in memory from a small builder, then runs a table of named cases through
 * Accepts, which serves a string through the ReadAt callback. Images get a DOS header whose
 * e_lfanew points at a signature, and tables get a header whose lengths either match the file's
 * size or not.
 */
#include "setup/core/file_kind.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace setup_test {
namespace {

using namespace setup;

// Serves the string as the file, so any read past its end comes back short or empty, as ReadAt
// promises.
bool Accepts(FileKind kind, const std::string& file) {
    return HasFormOf(kind, file.size(), [&](std::uint64_t offset, std::size_t count) {
        // substr throws for an offset beyond the size, so such reads return an empty string
        // instead; count is clipped by substr itself.
        return offset >= file.size() ? std::string() : file.substr(offset, count);
    });
}

// Low byte first, e.g. Le(0x80, 4) gives the bytes 80 00 00 00.
std::string Le(std::uint32_t value, int width) {
    std::string bytes;
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
    return bytes;
}

// A DOS header of 0x40 bytes whose e_lfanew is signatureAt, then filler up to size.
std::string Image(std::uint32_t signatureAt, std::size_t size, const std::string& signature) {
    // Two bytes of "MZ" and 0x3A zeros put the four-byte e_lfanew at 0x3C, ending the header at
    // 0x40.
    std::string file = "MZ" + std::string(0x3A, '\0') + Le(signatureAt, 4);
    // Grows the file to at least signatureAt so the replace below has a position to write at.
    file.resize(std::max<std::size_t>(size, signatureAt), '\x90');
    file.replace(signatureAt, signature.size(), signature);
    // Cutting back to size trims a signature that ran past the end: at 0x1FE in 0x200 bytes only
    // "PE" remains.
    file.resize(size);
    return file;
}

// The length is given because the literal's zero bytes would otherwise end the string after "PE".
const std::string kPe("PE\0\0", 4);

TEST(setupFileKind, AProgramOrLibraryIsAPeImage) {
    const std::string good = Image(0x80, 0x200, kPe);
    struct Case {
        const char* name;
        std::string file;
        bool accepted;
    };
    const Case cases[] = {
        {"whole image", good, true},
        {"signature right after the DOS header", Image(0x40, 0x44, kPe), true},
        {"signature in the last four bytes", Image(0x1FC, 0x200, kPe), true},
        {"signature cut by the end", Image(0x1FE, 0x200, kPe).substr(0, 0x200), false},
        {"e_lfanew past the end", Image(0x80, 0x200, kPe).substr(0, 0x82), false},
        {"no PE signature", Image(0x80, 0x200, std::string("NE\0\0", 4)), false},
        {"PE without its zeros", Image(0x80, 0x200, "PEPE"), false},
        {"no MZ", "ZM" + good.substr(2), false},
        {"DOS header cut short", good.substr(0, 0x3F), false},
        {"ten bytes of a compressed file", std::string("SZDD\x88\xF0\x27\x33\x41\x00", 10), false},
        {"compressed file left as it is", "SZDD" + good, false},
        {"empty", "", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Accepts(FileKind::PeImage, c.file), c.accepted) << c.name;
}

// A table header: records, header length, record length; the descriptors are not looked at.
std::string Table(std::uint32_t records, std::uint16_t headerLength, std::uint16_t recordLength,
                  std::size_t size, char last = '\x1A') {
    // The record count sits at offset 4, the header length at 8 and the record length at 10; the
    // first four bytes are only copied.
    std::string file = "\x03\x7E\x0C\x10" + Le(records, 4) + Le(headerLength, 2) + Le(recordLength, 2);
    file.resize(size, ' ');
    // Only a file longer than the 32-byte header gets a last byte of its own.
    if (size > 32) file.back() = last;
    return file;
}

TEST(setupFileKind, ATableIsAsLongAsItsHeaderSays) {
    // 2 fields: 32 + 2 × 32 + 1 = 97; with 3 records of 161 bytes, 580 bytes of data.
    struct Case {
        const char* name;
        std::string file;
        bool accepted;
    };
    // The size must equal header plus records times record length, plus one when the last byte is
    // the end mark. For example, 160 + 3 × 161 + 1 = 644, and 97 + 0 + 1 = 98.
    const Case cases[] = {
        {"with its end mark", Table(3, 97, 161, 581), true},
        {"without end mark", Table(3, 97, 161, 580, ' '), true},
        {"padded header of 160", Table(3, 160, 161, 160 + 483 + 1), true},
        {"no records", Table(0, 97, 161, 98), true},
        {"last byte not the end mark", Table(3, 97, 161, 581, ' '), false},
        {"one record short", Table(3, 97, 161, 581 - 161), false},
        {"a byte more", Table(3, 97, 161, 582), false},
        {"a byte less", Table(3, 97, 161, 579, ' '), false},
        {"count beyond the file", Table(0xFFFFFFFF, 97, 0xFFFF, 581), false},
        {"header length 0", Table(0, 0, 161, 32, ' '), false},
        {"header length 32, no terminator", Table(0, 32, 161, 32, ' '), false},
        {"record length 0", Table(5, 97, 0, 98), false},
        {"header cut short", Table(0, 31, 1, 31), false},
        {"empty", "", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Accepts(FileKind::DbaseTable, c.file), c.accepted) << c.name;
}

TEST(setupFileKind, AHelpFileStartsWithItsMagic) {
    // Its length is given because it holds a zero byte.
    const std::string magic("\x3F\x5F\x03\x00", 4);
    struct Case {
        std::string file;
        bool accepted;
    };
    const Case cases[] = {
        {magic + std::string(100, 'h'), true},
        {magic, true},
        {std::string("\x3F\x5F\x03\x01", 4) + std::string(100, 'h'), false},
        {std::string("\x3F\x5E\x03\x00", 4) + std::string(100, 'h'), false},
        {magic.substr(0, 3), false},
        {"SZDD" + magic, false},
        {"", false},
    };
    // The size stands in for a name, since the files hold unprintable bytes.
    for (const Case& c : cases) EXPECT_EQ(Accepts(FileKind::WinHelp, c.file), c.accepted) << c.file.size();
}

}  // namespace
}  // namespace setup_test
