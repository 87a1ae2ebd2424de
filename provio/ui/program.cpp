/*
 * Keeps the run's one Program instance and wraps the Windows calls the rest of the shell shares:
 * string resources, the two message boxes, the help file, edit-control text and the settings file.
 * The string table is always read through TheProgram().instance, so that handle must be set before
 * any text is loaded. LoadProgramSettings and SaveProgramSettings hand a WindowsSettingsFile to
 * the portable settings code. Its Read takes at most maxBytes of an existing file, and its Replace
 * writes a side file in full before moving it over the real one.
 */
#include "provio/ui/program.h"

#include <vector>

#include "common/win32/program_folder.h"
#include "common/win32/window_text.h"
#include "provio/resources/resource.h"

namespace provio {

Program& TheProgram() {
    // A function-local static: it is made on the first call and shared by every caller after it.
    static Program program;
    return program;
}

std::string LoadText(int id, int maxChars) {
    // Room for maxChars characters plus the ending zero. LoadStringA is given that whole size, so
    // with maxChars 79 it copies at most 79 characters and zero-ends them.
    std::vector<char> buffer(maxChars + 1, '\0');
    int length = LoadStringA(TheProgram().instance, id, buffer.data(), maxChars + 1);
    // LoadStringA returns 0 for a missing resource, which gives an empty string; the returned
    // length, not the zero, decides how many characters are kept.
    return std::string(buffer.data(), length > 0 ? length : 0);
}

void ShowError(HWND owner, const char* text) {
    MessageBoxA(owner, text, kErrorTitle, MB_OK | MB_ICONERROR);
}

void ShowNote(HWND owner, const char* text, UINT icon) {
    MessageBoxA(owner, text, kNoteTitle, MB_OK | icon);
}

// By full path: a help program already open for another program looks for a bare name in its
// own folder, not in ours.
std::string HelpFile() {
    return suite::win32::ProgramFolder() + LoadText(IDS_HELP_FILE, kStringLineRoom);
}

void HelpContents(HWND window) { WinHelpA(window, HelpFile().c_str(), HELP_CONTENTS, 0); }

void HelpTopic(HWND window, const char* keyword) {
    // HELP_KEY takes the keyword's address as its data, so the keyword must stay valid for the
    // call.
    WinHelpA(window, HelpFile().c_str(), HELP_KEY, reinterpret_cast<ULONG_PTR>(keyword));
}

void HelpQuit(HWND window) { WinHelpA(window, HelpFile().c_str(), HELP_QUIT, 0); }

std::string ControlText(HWND dialog, int id, int maxChars) {
    return suite::win32::WindowText(GetDlgItem(dialog, id), maxChars);
}

std::optional<std::string> WindowsSettingsFile::Read(const std::string& name, size_t maxBytes) {
    HANDLE file = CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    // A file that does not exist or cannot be opened gives nullopt, which the caller can tell
    // apart from an empty file.
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::string bytes(maxBytes, '\0');
    DWORD total = 0;
    DWORD got = 0;
    // The loop stops at maxBytes, at a failed ReadFile, or at a read of 0 bytes (end of file);
    // bytes past maxBytes are never read.
    while (total < maxBytes &&
           ReadFile(file, bytes.data() + total, static_cast<DWORD>(maxBytes - total), &got, nullptr) &&
           got > 0) {
        total += got;
    }
    CloseHandle(file);
    // Cuts the buffer to what was read: a 10-byte file with maxBytes 200 gives 10 bytes, and a
    // read error midway keeps what came before it.
    bytes.resize(total);
    return bytes;
}

bool WindowsSettingsFile::Replace(const std::string& name, const std::string& bytes) {
    const std::string side = SettingsSideFile(name);
    // The side file is opened with share mode 0 and CREATE_ALWAYS, so an old side file is
    // overwritten; the real file is not touched until the move.
    HANDLE file = CreateFileA(side.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
              written == bytes.size();
    // Flush and close run even after a failed write, so the handle is always closed; ok stays
    // false once any step fails.
    ok = FlushFileBuffers(file) && ok;
    ok = CloseHandle(file) && ok;
    // On any failure the side file is deleted and the old settings file is left as it was;
    // otherwise MOVEFILE_REPLACE_EXISTING puts the new bytes in its place.
    if (!ok ||
        !MoveFileExA(side.c_str(), name.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileA(side.c_str());
        return false;
    }
    return true;
}

SettingsDefaults DefaultTexts() {
    return {LoadText(IDS_DEFAULT_FOOTER, kStringLineRoom),
            LoadText(IDS_DEFAULT_TASK_TITLE, kStringLineRoom),
            LoadText(IDS_DEFAULT_BOOKMARK_TITLE, kStringLineRoom)};
}

void LoadProgramSettings() {
    WindowsSettingsFile store;
    LoadSettings(TheProgram().settings, DefaultTexts(), store,
                 LoadText(IDS_SETTINGS_FILE, kSettingsFileNameRoom));
}

void SaveProgramSettings() {
    // A file that cannot be written is not reported; the settings stay in memory.
    WindowsSettingsFile store;
    SaveSettings(TheProgram().settings, store, LoadText(IDS_SETTINGS_FILE, kSettingsFileNameRoom));
}

}  // namespace provio
