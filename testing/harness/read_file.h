// Whole files read in one piece, for the tests and the tools the build runs on the build
// machine. Portable (no Windows header). A file that cannot be read is an error that names
// its path: a test reading a missing fixture fails saying which, instead of comparing an empty
// string.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace wt {

class FileNotRead : public std::runtime_error {
public:
    explicit FileNotRead(const std::string& path) : std::runtime_error("cannot read " + path) {}
};

// The whole file; nullopt when there is no file to read (a file that may rightly be missing).
// A folder opens as a stream that reads as empty, so only a regular file counts.
inline std::optional<std::string> FileContentsIfAny(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The whole file; throws FileNotRead when it cannot be opened or read.
inline std::string FileContents(const std::string& path) {
    std::optional<std::string> bytes = FileContentsIfAny(path);
    if (!bytes) throw FileNotRead(path);
    return *bytes;
}

// The same as bytes, for the readers of binary formats.
inline std::vector<std::uint8_t> FileBytes(const std::string& path) {
    const std::string bytes = FileContents(path);
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace wt
