#include "testing/harness/test_paths.h"

#include <windows.h>

#include <algorithm>

namespace wt {

std::string HostToWindows(std::string path) {
    if (!path.empty() && path[0] == '/') path = "Z:" + path;
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

std::string SourcePath(const std::string& relative) {
    return HostToWindows(std::string(SUITE_SOURCE_DIR) + "/" + relative);
}

std::string BinPath(const std::string& name) {
    char buffer[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, buffer, MAX_PATH);
    std::string path(buffer);
    return path.substr(0, path.find_last_of("\\/")) + "\\" + name;
}

}  // namespace wt
