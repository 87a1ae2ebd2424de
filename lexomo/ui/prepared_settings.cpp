#include "lexomo/ui/prepared_settings.h"

#include "lexomo/core/lexomo_settings.h"

#include <windows.h>

#include <string>

namespace lexomo {
namespace {

std::string ProgramFolder() {
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return {};
    std::string folder(path, length);
    return folder.substr(0, folder.find_last_of("\\/") + 1);
}

std::string WindowsFolder() {
    char path[MAX_PATH] = {};
    const UINT length = GetWindowsDirectoryA(path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return {};
    return std::string(path, length) + "\\";
}

}  // namespace

void InstallPreparedSettings() {
    const std::string prepared = ProgramFolder() + kSettingsFileName;
    const std::string windowsFolder = WindowsFolder();
    if (ProgramFolder().empty() || windowsFolder.empty()) return;
    // Never overwrites: a settings file in use keeps what the user chose.
    CopyFileA(prepared.c_str(), (windowsFolder + kSettingsFileName).c_str(), TRUE);
}

}  // namespace lexomo
