// Drives jabster under test: a fresh working directory with the shipped word lists, no
// settings file, the program started there, and the shell's side of the notification area.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/harness/harness.h"
#include "jabster/resources/resource.h"
#include "jabster/ui/tray_icon.h"

namespace jabster_test {

// What the shell sends the icon's window about the mouse.
constexpr UINT kTrayCallback = jabster::ui::TTrayIcon::kCallbackMessage;
extern const char* const kWordLists[9];

std::string SettingsPath();  // Jabster.ini in the Windows directory
std::vector<std::string> Lines(const std::string& text);

class JabsterRun {
public:
    JabsterRun();
    ~JabsterRun();

    // Starts the program and waits for its icon window; false if it did not come up.
    bool Start();
    wt::TempDir& Dir() { return dir_; }
    wt::Program& Process() { return *program_; }
    DWORD Pid() const { return program_ ? program_->Pid() : 0; }
    HWND TrayWindow() const { return tray_; }

    std::vector<std::string> Archive() const { return Lines(dir_.Read("insults.isl")); }

    // What the shell sends when the mouse is released over the icon.
    void LeftClick() const;
    void RightClick() const;

    // Visible top-level windows of the program by caption and class.
    HWND Window(const std::string& title, const std::string& className = "", int timeoutMs = 5000) const;
    // The program's error box, captioned with its title.
    HWND ErrorBox(int timeoutMs = 5000) const;

    // Opens the Options dialog through the icon's menu.
    HWND OpenOptions();

private:
    wt::TempDir dir_;
    std::unique_ptr<wt::Program> program_;
    HWND tray_ = nullptr;
    bool started_ = false;
};

using wt::RemoteBuffer;

// A list view of another process: its rows and selection, through memory lent in that process.
int ListViewCount(HWND list);
std::string ListViewText(HWND list, int row);
void ListViewSelect(HWND list, int row);
int ListViewSelection(HWND list);

// Brings a page of a tab control to the front with a mouse click on its tab.
void SelectTab(HWND tabs, int index);

// The desktop's task bar. It shows only while it has an icon or a program button, so with
// jabster alone on the desktop it is visible exactly while jabster's icon is there.
HWND TrayBar();
// Visible program buttons, not counting the Start button.
int VisibleTaskbarButtons();
// How many jester icons the notification area shows (also those left by killed programs).
int JesterIcons();
std::vector<std::string> NotificationToolTips();

}  // namespace jabster_test
