// The trainer's reader for vocabulary and joke files: the file is cut into pieces that end
// right after the first LF or after 58 bytes, and every piece gives one entry, the text up to
// its first CR or NUL. So CR LF lines of up to 56 bytes come back exactly as written.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace lexomo {

using WordList = std::vector<std::string>;

constexpr std::size_t kPieceBytes = 58;

// Appends the file's entries to list; false (list unchanged) when it cannot be opened.
// longest receives the length in bytes of the longest entry read.
bool ReadLineFile(const std::string& path, WordList& list, std::size_t* longest = nullptr);

// The same on an open stream, read to its end; returns the longest entry's length.
std::size_t ReadLineEntries(std::FILE* file, WordList& list);

}  // namespace lexomo
