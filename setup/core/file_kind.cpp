#include "setup/core/file_kind.h"

namespace setup {

namespace {

std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = width; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The DOS header's e_lfanew, at 0x3C, gives the offset of the PE signature.
bool IsPeImage(std::uint64_t size, const ReadAt& read) {
    constexpr std::size_t kDosHeader = 0x40;
    const std::string dos = read(0, kDosHeader);
    if (dos.size() < kDosHeader || dos.compare(0, 2, "MZ") != 0) return false;
    const std::uint64_t signatureAt = LittleEndian(dos, 0x3C, 4);
    if (signatureAt + 4 > size) return false;
    return read(signatureAt, 4) == std::string("PE\0\0", 4);
}

// Header length + records × record length is the file, or the file without its end mark 0x1A.
bool IsDbaseTable(std::uint64_t size, const ReadAt& read) {
    constexpr std::size_t kHeader = 32;
    const std::string header = read(0, kHeader);
    if (header.size() < kHeader) return false;
    const std::uint64_t records = LittleEndian(header, 4, 4);
    const std::uint64_t headerLength = LittleEndian(header, 8, 2);
    const std::uint64_t recordLength = LittleEndian(header, 10, 2);
    // At least the fixed header and the terminator of the field descriptors; a record holds
    // its deletion flag.
    if (headerLength < kHeader + 1 || recordLength < 1) return false;
    const std::uint64_t data = headerLength + records * recordLength;
    if (data == size) return true;
    return data + 1 == size && read(data, 1) == "\x1A";
}

bool IsWinHelp(const ReadAt& read) { return read(0, 4) == std::string("\x3F\x5F\x03\x00", 4); }

}  // namespace

bool HasFormOf(FileKind kind, std::uint64_t size, const ReadAt& read) {
    switch (kind) {
    case FileKind::PeImage: return IsPeImage(size, read);
    case FileKind::DbaseTable: return IsDbaseTable(size, read);
    case FileKind::WinHelp: return IsWinHelp(read);
    }
    return false;
}

}  // namespace setup
