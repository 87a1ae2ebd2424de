/*
 * Keeps each named file as a byte buffer shared between the file system's map and every handle
 * opened on it, so writes through a handle show at once in Get, and Rename moves the buffer
 * without disturbing open handles. Every counted call goes through NextCallFails, so one chosen
 * call can fail, and writes obey the size limit.
 */
#include "provio/engine/lumbra_memory.h"

#include <algorithm>
#include <cstring>

namespace provio {
namespace {

// Once closed, a handle has no buffer: its calls then fail without being counted, and Close
// returns true.
class MemoryFile : public TableFile {
public:
    MemoryFile(MemoryFileSystem& owner, std::shared_ptr<Bytes> bytes)
        : owner_(owner), bytes_(std::move(bytes)) {}

    bool Seek(std::int64_t offset) override {
        if (!bytes_ || owner_.NextCallFails() || offset < 0) return false;
        // An offset past the end is allowed: Read there returns 0, and Write fills the gap with
        // zeros.
        position_ = static_cast<std::size_t>(offset);
        return true;
    }

    std::size_t Read(void* data, std::size_t size) override {
        if (!bytes_ || owner_.NextCallFails() || position_ >= bytes_->size()) return 0;
        std::size_t got = std::min(size, bytes_->size() - position_);
        std::memcpy(data, bytes_->data() + position_, got);
        position_ += got;
        return got;
    }

    std::size_t Write(const void* data, std::size_t size) override {
        if (!bytes_ || owner_.NextCallFails()) return 0;
        const std::size_t limit = owner_.SizeLimit();
        // Written as a subtraction so that position_ plus size cannot overflow; with limit 100,
        // position 90 and size 20, the check 20 > 10 refuses the whole write, with nothing written
        // in part.
        if (limit != 0 && (position_ > limit || size > limit - position_)) return 0;
        if (bytes_->size() < position_ + size) bytes_->resize(position_ + size);
        std::memcpy(bytes_->data() + position_, data, size);
        position_ += size;
        return size;
    }

    std::int64_t Size() override {
        if (!bytes_ || owner_.NextCallFails()) return -1;
        return static_cast<std::int64_t>(bytes_->size());
    }

    bool Flush() override { return bytes_ && !owner_.NextCallFails(); }

    bool Close() override {
        if (!bytes_) return true;
        // The buffer is let go before the call is counted, so a failing Close still leaves the
        // written bytes in the file.
        bytes_.reset();
        return !owner_.NextCallFails();
    }

private:
    MemoryFileSystem& owner_;
    std::shared_ptr<Bytes> bytes_;
    std::size_t position_ = 0;
};

}  // namespace

std::unique_ptr<TableFile> MemoryFileSystem::Open(const std::string& name, OpenMode mode) {
    if (NextCallFails()) return nullptr;
    auto found = files_.find(name);
    if (mode == OpenMode::Update) {
        if (found == files_.end()) return nullptr;
        return std::make_unique<MemoryFile>(*this, found->second);
    }
    if (found != files_.end()) {
        // Create empties the existing buffer in place, so other handles on the same name see it
        // empty too.
        found->second->clear();
        return std::make_unique<MemoryFile>(*this, found->second);
    }
    auto bytes = std::make_shared<Bytes>();
    files_[name] = bytes;
    return std::make_unique<MemoryFile>(*this, bytes);
}

bool MemoryFileSystem::Remove(const std::string& name) {
    if (NextCallFails()) return false;
    return files_.erase(name) == 1;
}

bool MemoryFileSystem::Rename(const std::string& from, const std::string& to) {
    if (NextCallFails()) return false;
    auto found = files_.find(from);
    // A missing source or an existing target fails without changing anything.
    if (found == files_.end() || files_.count(to) != 0) return false;
    files_[to] = found->second;
    files_.erase(found);
    return true;
}

void MemoryFileSystem::Put(const std::string& name, Bytes contents) {
    // A fresh buffer, not counted as a call; handles opened earlier keep the old one.
    files_[name] = std::make_shared<Bytes>(std::move(contents));
}

bool MemoryFileSystem::Exists(const std::string& name) const { return files_.count(name) != 0; }

Bytes MemoryFileSystem::Get(const std::string& name) const {
    auto found = files_.find(name);
    return found == files_.end() ? Bytes() : *found->second;
}

std::vector<std::string> MemoryFileSystem::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : files_) names.push_back(entry.first);
    return names;
}

}  // namespace provio
