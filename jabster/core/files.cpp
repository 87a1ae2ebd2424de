/*
 * Reads and writes whole files through the C library in binary mode, so bytes pass through
 * unchanged. Append and Replace share one writer that differs only in its fopen mode and returns
 * the system's error text, or an empty string on success.
 */
#include "jabster/core/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace jabster {

namespace {

std::string Write(const std::string& name, const std::string& bytes, const char* mode) {
    FILE* file = std::fopen(name.c_str(), mode);
    if (!file) return std::strerror(errno);
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // errno is saved before fclose can overwrite it; a close failure replaces the error only when
    // the write itself succeeded, so the first failure is the one reported.
    int error = errno;
    if (std::fclose(file) != 0 && written) {
        written = false;
        error = errno;
    }
    return written ? std::string() : std::string(std::strerror(error));
}

}  // namespace

bool StdioFiles::Read(const std::string& name, std::string& contents) {
    FILE* file = std::fopen(name.c_str(), "rb");
    if (!file) return false;
    contents.clear();
    char buffer[16384];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) contents.append(buffer, got);
    std::fclose(file);
    return true;
}

std::string StdioFiles::Append(const std::string& name, const std::string& bytes) {
    return Write(name, bytes, "ab");
}

std::string StdioFiles::Replace(const std::string& name, const std::string& bytes) {
    return Write(name, bytes, "wb");
}

}  // namespace jabster
