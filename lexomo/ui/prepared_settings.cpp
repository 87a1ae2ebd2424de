#include "lexomo/ui/prepared_settings.h"

#include "common/win32/program_folder.h"
#include "lexomo/core/lexomo_settings.h"

#include <windows.h>

#include <string>

namespace lexomo {
namespace {

std::string WindowsFolder() {
    char path[MAX_PATH] = {};
    const UINT length = GetWindowsDirectoryA(path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return {};
    return std::string(path, length) + "\\";
}

}  // namespace

void InstallPreparedSettings() {
    const std::string programFolder = suite::win32::ProgramFolder();
    const std::string windowsFolder = WindowsFolder();
    if (programFolder.empty() || windowsFolder.empty()) return;
    const std::string prepared = programFolder + kSettingsFileName;
    const std::string inUse = windowsFolder + kSettingsFileName;
    // Never overwrites: a settings file in use keeps what the user chose. Looking first spares
    // every later start opening both files only for the copy to refuse.
    if (GetFileAttributesA(inUse.c_str()) != INVALID_FILE_ATTRIBUTES) return;
    CopyFileA(prepared.c_str(), inUse.c_str(), TRUE);
}

}  // namespace lexomo
