/*
 * Maps paths between the build machine and the tests run under Wine. A host path becomes a Z: path
 * with backslashes. A Windows path goes back through Wine's own kernel32 export, which is looked
 * up at run time. Source files are found from the compiled-in SUITE_SOURCE_DIR, and built files
 * beside the running executable.
 */
#include "testing/harness/test_paths.h"

#include <windows.h>

#include <algorithm>

namespace wt {

std::string HostToWindows(std::string path) {
    // Only an absolute host path gets the drive: "/src/a" becomes "Z:/src/a" and then "Z:\src\a".
    if (!path.empty() && path[0] == '/') path = "Z:" + path;
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

std::string WindowsToHost(const std::string& path) {
    using ToUnix = char*(CDECL*)(LPCWSTR);
    // Looked up once per process; a null pointer where the export is absent makes every call
    // return empty.
    static const auto toUnix = reinterpret_cast<ToUnix>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    if (!toUnix) return "";
    std::wstring wide(path.size() + 1, L'\0');
    const int n =
        MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide.data(), static_cast<int>(wide.size()));
    // n counts the terminating NUL, so one is dropped; a failed conversion (0) leaves an empty
    // string.
    wide.resize(n > 0 ? n - 1 : 0);
    char* unixName = toUnix(wide.c_str());
    if (!unixName) return "";
    std::string result = unixName;
    HeapFree(GetProcessHeap(), 0, unixName);
    return result;
}

std::string SourcePath(const std::string& relative) {
    return HostToWindows(std::string(SUITE_SOURCE_DIR) + "/" + relative);
}

std::string BinPath(const std::string& name) {
    char buffer[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, buffer, MAX_PATH);
    std::string path(buffer);
    // Either separator ends the directory, so "C:\b\t.exe" gives "C:\b" + "\" + name.
    return path.substr(0, path.find_last_of("\\/")) + "\\" + name;
}

}  // namespace wt
