// A fresh, empty folder for one native test, removed with everything in it when the test ends.
// Portable (no Windows header): the native tests of every program use it.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "testing/harness/read_file.h"

namespace wt {

class TempFolder {
public:
    TempFolder() {
        // The process id keeps parallel test processes apart, the counter the folders of one.
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("suite-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    bool Exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }
    // The names of what the folder holds, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Writes the bytes as the whole file and returns its path.
    std::string Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(File(name), std::ios::binary | std::ios::trunc) << bytes;
        return File(name);
    }
    // The whole file; throws FileNotRead, naming it, when it does not exist.
    std::string Read(const std::string& name) const { return FileContents(File(name)); }

private:
    std::filesystem::path path_;
};

}  // namespace wt
