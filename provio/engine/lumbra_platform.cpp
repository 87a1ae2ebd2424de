/*
 * Puts the platform on C streams. StdioFile keeps the stream's byte position itself, so a Seek to
 * where the stream already stands costs nothing. It records whether the last transfer read or
 * wrote, so a switch of direction gets the seek the C library requires. A short transfer or a
 * failed seek makes the position unknown, after which the next Seek really seeks. The clock reads
 * the local calendar date.
 */
#include "provio/engine/lumbra_platform.h"

#include <cstdio>
#include <ctime>

namespace provio {
namespace {

// Uses each platform's 64-bit seek rather than fseek with its long offset.
bool SeekTo(std::FILE* file, std::int64_t offset) {
#ifdef _WIN32
    return _fseeki64(file, offset, SEEK_SET) == 0;
#else
    return fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0;
#endif
}

// A buffered C stream that knows its position, so that reading records one after another
// does not pay for a seek each time. Switching between reading and writing always seeks, as
// the C library requires for update streams.
class StdioFile : public TableFile {
public:
    explicit StdioFile(std::FILE* file) : file_(file) {}
    // The result of closing is lost here; a caller who needs it calls Close first.
    ~StdioFile() override { Close(); }

    bool Seek(std::int64_t offset) override {
        if (!file_ || offset < 0) return false;
        // Reading records one after another lands exactly where the last read ended, so no seek is
        // made.
        if (positionKnown_ && offset == position_) return true;
        return RealSeek(offset);
    }

    std::size_t Read(void* data, std::size_t size) override {
        if (!file_ || !Prepare(Last::Read)) return 0;
        std::size_t got = std::fread(data, 1, size, file_);
        Advance(got, size);
        return got;
    }

    std::size_t Write(const void* data, std::size_t size) override {
        if (!file_ || !Prepare(Last::Write)) return 0;
        std::size_t put = std::fwrite(data, 1, size, file_);
        Advance(put, size);
        return put;
    }

    std::int64_t Size() override {
        // Seeking to the end also writes out what the stream still holds.
        if (!file_) return -1;
        const std::int64_t back = position_;
        const bool known = positionKnown_;
#ifdef _WIN32
        const bool atEnd = _fseeki64(file_, 0, SEEK_END) == 0;
        const std::int64_t size = atEnd ? _ftelli64(file_) : -1;
#else
        const bool atEnd = fseeko(file_, 0, SEEK_END) == 0;
        const std::int64_t size = atEnd ? static_cast<std::int64_t>(ftello(file_)) : -1;
#endif
        // Back to where the stream stood, so that reading on still needs no seek.
        if (!known || !RealSeek(back)) {
            positionKnown_ = false;
            // With the position lost, positionKnown_ false makes the next Seek seek for real.
            last_ = Last::None;
        }
        return size;
    }

    bool Flush() override { return file_ && std::fflush(file_) == 0; }

    bool Close() override {
        if (!file_) return true;
        bool ok = std::fclose(file_) == 0;
        file_ = nullptr;
        return ok;
    }

private:
    enum class Last { None, Read, Write };

    bool RealSeek(std::int64_t offset) {
        if (!SeekTo(file_, offset)) {
            positionKnown_ = false;
            return false;
        }
        position_ = offset;
        positionKnown_ = true;
        // After a seek, either direction may follow without another seek.
        last_ = Last::None;
        return true;
    }

    bool Prepare(Last next) {
        if (last_ == Last::None || last_ == next) {
            last_ = next;
            return true;
        }
        // A switch between reading and writing reseeks to the same place; when that place is
        // unknown, the transfer is refused and returns 0.
        if (!positionKnown_ || !RealSeek(position_)) return false;
        last_ = next;
        return true;
    }

    void Advance(std::size_t done, std::size_t asked) {
        position_ += static_cast<std::int64_t>(done);
        // After a short transfer the stream's place is in doubt, so it must be found again by a
        // real seek.
        if (done < asked) positionKnown_ = false;
    }

    std::FILE* file_;
    std::int64_t position_ = 0;
    // Both open modes start at offset 0.
    bool positionKnown_ = true;
    Last last_ = Last::None;
};

}  // namespace

std::unique_ptr<TableFile> StdioFileSystem::Open(const std::string& name, OpenMode mode) {
    // "r+b" fails for a missing file; "w+b" creates the file or cuts it to zero length.
    std::FILE* file = std::fopen(name.c_str(), mode == OpenMode::Update ? "r+b" : "w+b");
    if (!file) return nullptr;
    return std::make_unique<StdioFile>(file);
}

bool StdioFileSystem::Remove(const std::string& name) { return std::remove(name.c_str()) == 0; }

bool StdioFileSystem::Rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

LocalDate SystemClock::Today() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // tm_year counts from 1900 and tm_mon from 0, so tm_year 126 and tm_mon 11 become 2026 and 12.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace provio
