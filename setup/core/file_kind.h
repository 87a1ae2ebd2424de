// What each file of the disk must be once expanded. The LZ library copies a source it does
// not recognise as compressed unchanged, so a damaged disk file (cut short, its magic
// changed, empty) expands "successfully" into something provio cannot use: the installer
// checks the result before it puts it in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace setup {

enum class FileKind {
    PeImage,      // a program or library: the "MZ" header points at a "PE\0\0" signature
    DbaseTable,   // the table: its header's lengths account for the whole file
    WinHelp,      // the help file: its magic number
};

// Reads up to count bytes at offset; fewer (or none) past the end of the file.
using ReadAt = std::function<std::string(std::uint64_t offset, std::size_t count)>;

// Whether a file of this size, read through read, has the form of its kind.
bool HasFormOf(FileKind kind, std::uint64_t size, const ReadAt& read);

}  // namespace setup
