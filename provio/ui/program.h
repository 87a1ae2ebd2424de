// What the whole run shares: the one table engine, the settings record, the main window, and
// the small helpers every window of the program uses (strings, message boxes, help).
#pragma once

#include <windows.h>

#include <string>

#include "provio/engine/lumbra.h"
#include "provio/app/settings.h"
#include "provio/app/texts.h"

namespace provio {

struct Program {
    HINSTANCE instance = nullptr;
    LumbraEngine engine;
    SettingsRecord settings;
    HWND mainWindow = nullptr;
};

// The one instance of the run.
Program& TheProgram();

// The field names of the proverb table.
inline constexpr char kFieldEnglish[] = "ENGLISCH";
inline constexpr char kFieldGerman[] = "DEUTSCH";
inline constexpr char kFieldGroup[] = "GRUPPE";

// A string resource, at most maxChars characters; empty when it does not exist.
std::string LoadText(int id, int maxChars = 255);
// The string table's messages, file names and default sheet texts are read as lines of at
// most 79 characters: with the zero that ends them, the 80 bytes a text of the settings
// record has.
inline constexpr int kStringLineRoom = 79;
// The settings file's name is read with room for 29 characters: a bare name beside the
// program ("provio.set"), never a path.
inline constexpr int kSettingsFileNameRoom = 29;

// "Fehler" with the error icon.
void ShowError(HWND owner, const char* text);
// "Hinweis" with the given icon.
void ShowNote(HWND owner, const char* text, UINT icon);

// The help file "provio.hlp" by its path beside the program; its contents, a topic by keyword,
// and the quit notice at the end.
std::string HelpFile();
void HelpContents(HWND window);
void HelpTopic(HWND window, const char* keyword);
void HelpQuit(HWND window);

// An edit control's text, read with room for maxChars characters.
std::string ControlText(HWND dialog, int id, int maxChars);

// The settings file through the Windows file calls: the record goes to a side file first,
// which then replaces "provio.set", so a failed write leaves the old file as it was.
class WindowsSettingsFile : public SettingsFile {
public:
    std::optional<std::string> Read(const std::string& name, size_t maxBytes) override;
    bool Replace(const std::string& name, const std::string& bytes) override;
};

// The default texts of the settings record from the string table.
SettingsDefaults DefaultTexts();
// Loads, or saves, the settings record of the program (file name from the string table).
void LoadProgramSettings();
void SaveProgramSettings();

}  // namespace provio
