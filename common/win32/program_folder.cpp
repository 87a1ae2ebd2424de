/*
 * Takes the running program's module path and keeps it up to its last slash or backslash.
 */
#include "common/win32/program_folder.h"

#include <windows.h>

namespace suite::win32 {

std::string ProgramFolder() {
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return {};
    std::string folder(path, length);
    // With no separator, npos + 1 wraps to 0 and the result is empty.
    return folder.substr(0, folder.find_last_of("\\/") + 1);
}

}  // namespace suite::win32
