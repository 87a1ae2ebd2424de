// Helpers for driving the resident table under test: its WIN.INI section saved and restored
// around a test, a started table with the hot-key notice answered, and the restore/activate
// steps a user makes with the taskbar button.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "testing/harness/harness.h"
#include "kv32/resources/resource.h"

namespace kv32_test {

extern const char kSection[];  // "Zeichentabelle"

// WIN.INI is shared by every test of a run: each test puts the section back as it found it.
class SavedSection {
public:
    SavedSection();
    ~SavedSection();
    SavedSection(const SavedSection&) = delete;
    SavedSection& operator=(const SavedSection&) = delete;

private:
    std::vector<char> saved_;
};

std::string SettingRead(const std::string& key, const std::string& fallback = "<absent>");
void SettingWrite(const std::string& key, const std::string& value);
void SectionDelete();

// All texts of the static controls of a dialog, joined by "\n".
std::string StaticTexts(HWND dialog);

class Table {
public:
    // Starts kv32.exe in dir and answers the notice about the hot key if it comes.
    explicit Table(const wt::TempDir& dir);
    // The same for another kv32.exe (an unpacked download), with a longer wait for its window.
    Table(const std::string& exe, const std::string& workingDir, int timeoutMs);
    HWND Window() const { return window_; }
    wt::Program& Process() { return program_; }
    // What the hot-key notice said ("" when the hot key could be set).
    const std::string& HotkeyNotice() const { return hotkeyNotice_; }
    // Restores the window as its taskbar button does and makes it the active window.
    void Bring();
    // Ends it through command 999 and waits for the exit.
    bool Unload();

private:
    wt::Program program_;
    HWND window_ = nullptr;
    std::string hotkeyNotice_;
};

// Runs a program of the host system (under Wine: a Linux program) in dir with standard
// output into a file, and answers that output; false when it cannot be started.
bool RunHostTool(const std::string& commandLine, const wt::TempDir& dir, std::string& output);

// The status line as the table draws it, drawn by the test itself for comparison.
std::vector<uint32_t> ExpectedStatusLine(const std::string& text, SIZE& size);
std::vector<uint32_t> ShownStatusLine(HWND table, SIZE size);

}  // namespace kv32_test
