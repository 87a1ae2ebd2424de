// Files kept in memory, for tests, the fuzz target and the benchmark. Any single file-system
// call can be made to fail, so tests can walk a failure through every step of an operation.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "provio/engine/lumbra_platform.h"

namespace provio {

using Bytes = std::vector<std::uint8_t>;

class MemoryFileSystem : public FileSystem {
public:
    std::unique_ptr<TableFile> Open(const std::string& name, OpenMode mode) override;
    bool Remove(const std::string& name) override;
    // Like Windows: fails when `to` exists.
    bool Rename(const std::string& from, const std::string& to) override;

    void Put(const std::string& name, Bytes contents);
    bool Exists(const std::string& name) const;
    // Empty when the file does not exist.
    Bytes Get(const std::string& name) const;
    std::vector<std::string> Names() const;

    // Every call that can fail (open, remove, rename, and seek, read, write, size, flush, close
    // on an open file) is counted from 1; call number `call` fails, 0 fails none.
    void FailCall(int call) { failAt_ = call; }
    int Calls() const { return calls_; }
    void ResetCalls() { calls_ = 0; }

    // Writes that would make a file larger than this fail (0: no limit), as on a full disk.
    void SetSizeLimit(std::size_t bytes) { sizeLimit_ = bytes; }
    std::size_t SizeLimit() const { return sizeLimit_; }

    // Counts one call; true when it is the one that must fail.
    bool NextCallFails() { return ++calls_ == failAt_; }

private:
    std::map<std::string, std::shared_ptr<Bytes>> files_;
    int calls_ = 0;
    int failAt_ = 0;
    std::size_t sizeLimit_ = 0;
};

// A fixed date for tests.
class FixedClock : public Clock {
public:
    explicit FixedClock(LocalDate date) : date_(date) {}
    LocalDate Today() const override { return date_; }
    void Set(LocalDate date) { date_ = date; }

private:
    LocalDate date_;
};

}  // namespace provio
