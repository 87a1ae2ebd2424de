// Test harness for the suite's Windows programs. Tests run under Wine (or Windows): they start
// a program in a fresh working directory, find its windows and controls, send real messages
// and keystrokes, and check what a user would see and what lands in files, INI, registry and
// clipboard. Every program started here is ended when its Program object goes away.
#pragma once

#include <windows.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "testing/harness/remove_tree.h"
#include "testing/harness/test_paths.h"

namespace testing {
class AssertionResult;
}

namespace wt {

// ---- paths -------------------------------------------------------------------------------

// HostToWindows, SourcePath and BinPath: test_paths.h.
// The Windows directory ("C:\windows"), where private profile files without a path live.
std::string WindowsDir();

// Whole-file helpers (binary).
bool FileExists(const std::string& path);
std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& bytes);
void CopyFileTo(const std::string& from, const std::string& to);
void RemoveFile(const std::string& path);
// RemoveTree(dir) deletes a folder with everything in it (remove_tree.h).

// A fresh, empty working directory for one program run, removed at the end of the test.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "\\" + name; }
    void Write(const std::string& name, const std::string& bytes) const;
    std::string Read(const std::string& name) const;
    bool Exists(const std::string& name) const;
    // Copies a file (source tree or bin) into this directory, optionally under another name.
    void Copy(const std::string& from, const std::string& name = "") const;

private:
    std::string path_;
};

// ---- processes ---------------------------------------------------------------------------

// A running program under test. Its process (and any child) lives in a job object that is
// killed when this object goes away, so no test leaves a process behind.
class Program {
public:
    // Starts exe (full path) with the argument text, in the working directory.
    static Program Start(const std::string& exe, const std::string& args, const std::string& workingDir);
    Program(Program&& other) noexcept;
    Program& operator=(Program&& other) noexcept;
    ~Program();

    DWORD Pid() const { return pid_; }
    // The program's file name without folder and extension, in lower case ("setup").
    const std::string& Name() const { return name_; }
    HANDLE Handle() const { return process_; }
    bool Running() const;
    // Waits for the process to end; false on timeout.
    bool WaitExit(int timeoutMs = 10000) const;
    DWORD ExitCode() const;
    void Kill();

private:
    Program() = default;
    HANDLE process_ = nullptr;
    HANDLE job_ = nullptr;
    DWORD pid_ = 0;
    std::string name_;
};

// ---- windows -----------------------------------------------------------------------------

struct WindowQuery {
    std::string title;      // exact title, empty: any
    std::string className;  // exact class, empty: any
    DWORD pid = 0;          // owning process, 0: any
    bool visibleOnly = true;
    bool titleContains = false;  // match title as a substring
};

// All top-level windows matching the query, in Z order.
std::vector<HWND> FindWindows(const WindowQuery& query);
// Waits until a matching top-level window exists; nullptr on timeout.
HWND WaitForWindow(const WindowQuery& query, int timeoutMs = 10000);
HWND WaitForWindow(const std::string& title, DWORD pid = 0, int timeoutMs = 10000);
// Waits until a dialog or message box (class "#32770") with exactly this title exists, of the
// process pid (0: any); nullptr on timeout.
HWND WaitForDialog(const std::string& title, DWORD pid = 0, int timeoutMs = 10000);
// The non-empty texts of a dialog's static controls, in order.
std::vector<std::string> StaticTexts(HWND dialog);
// The text of a message box: its static control with the id 0xFFFF.
std::string MessageBoxText(HWND box);
// Waits until the window is gone (destroyed or hidden).
bool WaitForWindowGone(HWND window, int timeoutMs = 10000);
// The end of a dialog as its caller sees it. A modal dialog (its owner disabled while it runs)
// hides first and is destroyed after, and Wine may let its thread take messages sent in between:
// only once it is destroyed has the code that opened it got the result. A modeless one ends
// when it is hidden or destroyed. Made before the click that ends the dialog.
class DialogEnd {
public:
    explicit DialogEnd(HWND dialog);
    HWND Owner() const { return owner_; }
    // Waits until the dialog has ended, then until its owner has handled what follows.
    bool Wait(int timeoutMs = 20000) const;

private:
    HWND dialog_;
    HWND owner_;
    bool modal_;
};

// A child control by id (searched through the whole child tree); nullptr if absent.
HWND Control(HWND parent, int id);
// All child windows of a class (whole tree), in order.
std::vector<HWND> Children(HWND parent, const std::string& className = "");

std::string Text(HWND window);  // WM_GETTEXT, the bytes as the window holds them
std::string ClassOf(HWND window);
DWORD StyleOf(HWND window);
DWORD ExStyleOf(HWND window);
bool IsEnabled(HWND window);
bool IsVisible(HWND window);
bool IsChecked(HWND button);   // BM_GETCHECK == BST_CHECKED
RECT WindowRect(HWND window);  // screen coordinates
RECT ClientRect(HWND window);
HWND Owner(HWND window);

// List boxes and combo boxes: the items' texts and the selected index (-1: none).
std::vector<std::string> ListItems(HWND list);
int ListSelection(HWND list);
int ListCount(HWND list);

// Menu items: text and state of an item of the window's menu bar by command id.
std::string MenuItemText(HWND window, int commandId);
bool MenuItemEnabled(HWND window, int commandId);
bool MenuItemChecked(HWND window, int commandId);

// Memory in another process, for control messages of its windows that carry a pointer (list
// view items, tab rectangles, status bar parts, tool infos).
class RemoteBuffer {
public:
    RemoteBuffer(HWND window, size_t size);
    ~RemoteBuffer();
    RemoteBuffer(const RemoteBuffer&) = delete;
    RemoteBuffer& operator=(const RemoteBuffer&) = delete;
    char* Address() const { return static_cast<char*>(address_); }
    LPARAM Param(size_t offset = 0) const { return reinterpret_cast<LPARAM>(Address() + offset); }
    void Write(const void* bytes, size_t size, size_t offset = 0);
    void Read(void* bytes, size_t size, size_t offset = 0) const;

private:
    HANDLE process_ = nullptr;
    void* address_ = nullptr;
};

// ---- input -------------------------------------------------------------------------------

LRESULT Send(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
void Post(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Waits until the window's thread has handled every message this thread sent it before: it
// answers a WM_NULL sent behind them. A message whose handler runs a modal loop (a dialog, a
// message box) counts as handled once that loop takes messages. Fails the test when the
// thread does not answer within the timeout; true when it answered or the window is gone.
bool Handled(HWND window, int timeoutMs = 15000);
// Waits until the window and its children are painted and on the screen: paints what is
// pending, then lets the window's thread come back to its message loop, where Wine copies its
// drawing to the screen. For pixels and screenshots.
void Painted(HWND window);
// Painted() for every visible top-level window of a process: before a screenshot of it.
void ProgramPainted(DWORD pid);
// Sends a message without waiting for its answer (its handler may run a modal loop, and the
// test keeps control), then waits until it was handled.
void Deliver(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// BM_CLICK, waits until handled (the handler returned or its modal loop runs).
void Click(HWND button);
// Clicks a button of a dialog or message box that closes it, waits until the dialog has ended
// (DialogEnd) and its owner has handled what follows; fails the test otherwise.
void Press(HWND dialog, int buttonId, int timeoutMs = 20000);
// WM_COMMAND as a menu item sends it, waits until handled.
void Command(HWND window, int commandId);
void SetText(HWND control, const std::string& text);
// Brings the window to the foreground and waits until its thread has handled the activation.
void Activate(HWND window);
// Waits until the window's thread has taken `events` input messages queued for it and handled
// them. A thread's loop takes the messages sent to it first, then one posted message or, when
// none is left, one input message: each answered WM_NULL is one more turn of the loop. Load
// does not matter, only that the program's loop is the one taking the input.
bool InputHandled(HWND window, int events);
// Keystrokes and mouse clicks go through the system's input queue and wait until the
// foreground window's thread (the clicked window's) has handled them.
void PressKey(WORD virtualKey, bool ctrl = false, bool shift = false, bool alt = false);
void TypeText(const std::string& text);
// Mouse click at client coordinates of a window.
void ClickAt(HWND window, int x, int y, bool right = false);
// A left click whose input carries this message time (GetTickCount's clock) instead of the
// moment it is taken: the system tells a double click from two clicks by these times, so a
// test sets the time between two clicks without waiting for it.
void ClickAtTime(HWND window, int x, int y, DWORD time);
// Moves the pointer to client coordinates of a window (nullptr: the screen's) in two steps
// as a hand arrives, each waited for until the pointer is there: the display reports a move
// back a little later, and a late report of the step before lands next to the point, not on
// the place the pointer came from.
void MoveMouseTo(HWND window, int x, int y);

// Waits until pred() is true, pumping nothing; false on timeout.
bool WaitUntil(const std::function<bool()>& pred, int timeoutMs = 10000);
// Lets time pass for a rule that nothing happens for a while (a timer whose later ticks must
// change nothing), where no state can be waited for. Never to let a program catch up: wait
// for what it changes instead; and clicks carry their own times (ClickAtTime).
void LetTimePass(int ms);

// ---- settings ----------------------------------------------------------------------------

std::string IniRead(const std::string& file, const std::string& section, const std::string& key,
                    const std::string& fallback = "");
void IniWrite(const std::string& file, const std::string& section, const std::string& key,
              const std::string& value);
void IniDeleteSection(const std::string& file, const std::string& section);

// Registry values under HKEY_CURRENT_USER (string values).
bool RegRead(const std::string& subKey, const std::string& name, std::string& value);
void RegWrite(const std::string& subKey, const std::string& name, const std::string& value);
void RegDeleteKeyTree(const std::string& subKey);

// ---- clipboard ---------------------------------------------------------------------------

std::string ClipboardText();  // CF_TEXT, empty if none
std::string ClipboardData(const std::string& registeredFormat);
bool ClipboardHas(UINT format);
void SetClipboardText(const std::string& text);
void ClearClipboard();

// ---- screen ------------------------------------------------------------------------------

// Pixels of a screen rectangle as 0x00RRGGBB values, row by row.
std::vector<uint32_t> CapturePixels(const RECT& rect);
// Pixels of a screen rectangle, read until accept() takes them or timeoutMs have passed; the
// last pixels read. Wine hands a window's drawing to the X server once the program's thread goes
// idle, and the screen is read over another connection that the server may answer first: a
// check of the screen waits for the picture it expects rather than reading it once.
std::vector<uint32_t> WaitForPixels(const RECT& rect,
                                    const std::function<bool(const std::vector<uint32_t>&)>& accept,
                                    int timeoutMs = 10000);
// The screen pixel at a point once it has the colour; otherwise the colour it kept, in hex.
::testing::AssertionResult ScreenPixelBecomes(POINT screen, uint32_t colour);
// A window's client pixel once it has the colour; otherwise the colour it kept, in hex.
::testing::AssertionResult ClientPixelBecomes(HWND window, int x, int y, uint32_t colour);
// A screen rectangle once it shows exactly these pixels; otherwise how many differ and the
// first of them.
::testing::AssertionResult PixelsBecome(const RECT& rect, const std::vector<uint32_t>& expected);
// Pixels of what draw() paints on a device context of the given size (32-bit colour,
// compatible with the screen), as CapturePixels gives them: to compare with the screen.
std::vector<uint32_t> DrawnPixels(SIZE size, const std::function<void(HDC)>& draw);
// Saves the whole screen as a BMP file.
bool SaveScreenshot(const std::string& path);
// Where screenshots of failing tests and other test artefacts go.
std::string ArtifactDir();
// Saves the whole screen as <ArtifactDir>\<name>.bmp; the file's path, "" when it failed.
std::string Screenshot(const std::string& name);
// A view of a program for the eye: saves the screen once the program's windows are painted, as
// <ArtifactDir>\<program>-<suite>-<test>-<view>.bmp; the file's path, "" when it failed.
std::string ScreenshotOf(const Program& program, const std::string& view);
// The running test as "<suite>-<test>", for the names of its artefacts; "" outside a test.
std::string CurrentTestName();

// ---- the desktop -------------------------------------------------------------------------

// Under Wine the first process that needs the desktop starts the desktop process as its child,
// and that process ends once no window uses it. A program under test runs in a job that is
// ended with it and would take the desktop along, leaving the next program a stale one. A
// hidden window of the test process holds the desktop until the process ends. The harness's
// main claims it before the first test; calling it again does nothing.
void ClaimDesktop();

}  // namespace wt
