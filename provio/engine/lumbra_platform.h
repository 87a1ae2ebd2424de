// The platform the Lumbra engine reaches its table through: files, the file system and the
// local date. The program uses the stdio versions; tests put their own in place to make any
// single step fail.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace provio {

// One open file stream. Positions are byte offsets from the start of the file.
class TableFile {
public:
    virtual ~TableFile() = default;
    virtual bool Seek(std::int64_t offset) = 0;
    // Both return how many bytes were transferred; fewer than asked means end of file or error.
    virtual std::size_t Read(void* data, std::size_t size) = 0;
    virtual std::size_t Write(const void* data, std::size_t size) = 0;
    // The file's length in bytes, -1 when it cannot be told.
    virtual std::int64_t Size() = 0;
    virtual bool Flush() = 0;
    // Flushes and closes; false when written data may not have reached the file.
    // Later calls do nothing and return true.
    virtual bool Close() = 0;
};

enum class OpenMode {
    Update,  // existing file, read and write ("r+b")
    Create,  // new or emptied file, read and write ("w+b")
};

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // Null when the file cannot be opened.
    virtual std::unique_ptr<TableFile> Open(const std::string& name, OpenMode mode) = 0;
    virtual bool Remove(const std::string& name) = 0;
    // Fails when `to` already exists on some platforms: callers remove it first.
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
};

struct LocalDate {
    int year;   // e.g. 2026
    int month;  // 1-12
    int day;    // 1-31
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalDate Today() const = 0;
};

// Buffered C streams, std::remove and std::rename.
class StdioFileSystem : public FileSystem {
public:
    std::unique_ptr<TableFile> Open(const std::string& name, OpenMode mode) override;
    bool Remove(const std::string& name) override;
    bool Rename(const std::string& from, const std::string& to) override;
};

// The local date from the C library.
class SystemClock : public Clock {
public:
    LocalDate Today() const override;
};

}  // namespace provio
