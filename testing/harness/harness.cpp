/*
 * Implements the Windows test harness: file helpers and per-test temporary folders, a Program
 * wrapper that starts a process suspended inside a kill-on-close job, lookups of windows,
 * controls, list and menu state, memory in another process, synthetic messages and input, INI,
 * registry and clipboard access, and screen capture. The input helpers pair each message or input
 * event with Handled(), which sends WM_NULL behind it so the test waits until the program's thread
 * has processed what came before. Most waits go through WaitUntil, which polls a predicate every
 * 25 ms without pumping messages. ClaimDesktop is meant to run once before the first program
 * starts.
 */
#include "testing/harness/harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace wt {

namespace {

// The running test as a folder name.
std::string TestFolderName() {
    // current_test_info is null outside a running test, such as during global setup, which gives
    // the folder name "setup".
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!info) return "setup";
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Every character other than a letter, digit, '.' or '-' becomes '_', so "Menu.Open/2" gives
    // "Menu.Open_2"; the cast to unsigned char keeps isalnum defined for bytes above 0x7F.
    for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') c = '_';
    return name;
}

}  // namespace

// ---- paths -------------------------------------------------------------------------------

std::string WindowsDir() {
    // The zero-filled buffer makes a failed call return an empty string.
    char buffer[MAX_PATH] = {};
    GetWindowsDirectoryA(buffer, MAX_PATH);
    return buffer;
}

bool FileExists(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    // A directory does not count as an existing file, and neither does a path whose attributes
    // cannot be read.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as empty, the same as an empty file.
    if (!in) return {};
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteWholeFile(const std::string& path, const std::string& bytes) {
    // trunc replaces any earlier content; a stream that failed to open also fails the write, so
    // both cases throw.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

void CopyFileTo(const std::string& from, const std::string& to) {
    // FALSE lets the copy overwrite an existing target.
    if (!CopyFileA(from.c_str(), to.c_str(), FALSE))
        throw std::runtime_error("cannot copy " + from + " to " + to);
    // Clears attributes such as read-only carried over from the source, so tests can change the
    // copy and RemoveTree can delete it.
    SetFileAttributesA(to.c_str(), FILE_ATTRIBUTE_NORMAL);
}

void RemoveFile(const std::string& path) {
    // Clearing the attributes first lets read-only files be deleted; both results are ignored, so
    // removing a missing file does nothing.
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(path.c_str());
}

TempDir::TempDir() {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    // GetTempPathA ends its path with a backslash, so the root sits directly in the temp folder;
    // CreateDirectoryA failing because the root exists is ignored.
    std::string root = std::string(temp) + "suite-tests";
    CreateDirectoryA(root.c_str(), nullptr);
    // The counter is shared by every TempDir in the process, and the loop keeps counting until
    // CreateDirectoryA creates a new folder, so a folder left by an earlier run is skipped: with
    // "Menu.Open-1" present the next try gives "Menu.Open-2".
    static int counter = 0;
    std::string base = root + "\\" + TestFolderName();
    do {
        path_ = base + "-" + std::to_string(++counter);
    } while (!CreateDirectoryA(path_.c_str(), nullptr));
}

TempDir::~TempDir() { RemoveTree(path_); }

void TempDir::Write(const std::string& name, const std::string& bytes) const {
    WriteWholeFile(File(name), bytes);
}

std::string TempDir::Read(const std::string& name) const { return ReadWholeFile(File(name)); }

bool TempDir::Exists(const std::string& name) const { return FileExists(File(name)); }

void TempDir::Copy(const std::string& from, const std::string& name) const {
    std::string target = name;
    // Without a name the source's file name is kept, the part after the last '\' or '/':
    // "C:\src\a.ini" gives "a.ini". With no separator, npos + 1 wraps to 0 and the whole string is
    // used.
    if (target.empty()) target = from.substr(from.find_last_of("\\/") + 1);
    CopyFileTo(from, File(target));
}

// ---- processes ---------------------------------------------------------------------------

Program Program::Start(const std::string& exe, const std::string& args, const std::string& workingDir) {
    Program program;
    // With JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE every process in the job ends once the last handle
    // to the job closes.
    program.job_ = CreateJobObjectA(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(program.job_, JobObjectExtendedLimitInformation, &limits, sizeof limits);

    // Quoting the executable keeps a path with spaces together as the first argument; the argument
    // text is appended as given.
    std::string commandLine = "\"" + exe + "\"";
    if (!args.empty()) commandLine += " " + args;
    // CreateProcessA may write to its command-line buffer, so it gets a writable, null-terminated
    // copy.
    std::vector<char> buffer(commandLine.begin(), commandLine.end());
    buffer.push_back('\0');
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    // CREATE_SUSPENDED lets the process join the job before it runs any code, so processes it
    // starts later are in the job too.
    if (!CreateProcessA(exe.c_str(), buffer.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                        workingDir.empty() ? nullptr : workingDir.c_str(), &startup, &info))
        throw std::runtime_error("cannot start " + exe + " (error " + std::to_string(GetLastError()) +
                                 ")");
    AssignProcessToJobObject(program.job_, info.hProcess);
    ResumeThread(info.hThread);
    // Only the process handle is kept; the main thread's handle is not needed after resuming it.
    CloseHandle(info.hThread);
    program.process_ = info.hProcess;
    program.pid_ = info.dwProcessId;
    // Waits up to 5 s for the program to be ready for input; the result is ignored, so a slow
    // start does not fail here.
    WaitForInputIdle(program.process_, 5000);
    return program;
}

// The source is left with null handles so its destructor's Kill does nothing.
Program::Program(Program&& other) noexcept
    : process_(other.process_), job_(other.job_), pid_(other.pid_) {
    other.process_ = nullptr;
    other.job_ = nullptr;
    other.pid_ = 0;
}

Program& Program::operator=(Program&& other) noexcept {
    if (this != &other) {
        // This object's own program is ended before it takes over the other's handles.
        Kill();
        process_ = other.process_;
        job_ = other.job_;
        pid_ = other.pid_;
        other.process_ = nullptr;
        other.job_ = nullptr;
        other.pid_ = 0;
    }
    return *this;
}

Program::~Program() { Kill(); }

// A zero-time wait returning WAIT_TIMEOUT means the process has not ended; false when no process
// is held.
bool Program::Running() const { return process_ && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT; }

bool Program::WaitExit(int timeoutMs) const {
    // False both on timeout and when no process is held.
    return process_ && WaitForSingleObject(process_, timeoutMs) == WAIT_OBJECT_0;
}

DWORD Program::ExitCode() const {
    // STILL_ACTIVE comes back both while the process runs and when no process is held.
    DWORD code = STILL_ACTIVE;
    if (process_) GetExitCodeProcess(process_, &code);
    return code;
}

void Program::Kill() {
    if (process_) {
        // Terminates with exit code 1 and waits up to 5 s so the process has ended before its
        // handle is closed.
        if (Running()) {
            TerminateProcess(process_, 1);
            WaitForSingleObject(process_, 5000);
        }
        CloseHandle(process_);
        process_ = nullptr;
    }
    if (job_) {
        // Terminating the job also ends any child processes still in it; handles are nulled, so
        // calling Kill again does nothing.
        TerminateJobObject(job_, 1);
        CloseHandle(job_);
        job_ = nullptr;
    }
}

// ---- windows -----------------------------------------------------------------------------

namespace {

// Carries the query into the EnumWindows callback through its LPARAM and collects the matches.
struct FindState {
    const WindowQuery* query;
    std::vector<HWND> found;
};

// Returning TRUE in every case keeps the enumeration going so every match is collected; the checks
// run cheapest first, and the title, which needs a message to the window, last.
BOOL CALLBACK CollectTopLevel(HWND window, LPARAM param) {
    auto* state = reinterpret_cast<FindState*>(param);
    const WindowQuery& q = *state->query;
    if (q.visibleOnly && !IsWindowVisible(window)) return TRUE;
    if (q.pid) {
        DWORD pid = 0;
        GetWindowThreadProcessId(window, &pid);
        if (pid != q.pid) return TRUE;
    }
    if (!q.className.empty() && ClassOf(window) != q.className) return TRUE;
    if (!q.title.empty()) {
        std::string title = Text(window);
        // With titleContains the title may contain the query text anywhere; otherwise it must
        // equal it, case included.
        if (q.titleContains ? title.find(q.title) == std::string::npos : title != q.title) return TRUE;
    }
    state->found.push_back(window);
    return TRUE;
}

// Serves both child searches: by control id when byId is set, otherwise by class, where an empty
// class matches every child.
struct ChildState {
    std::string className;
    int id = 0;
    bool byId = false;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectChild(HWND window, LPARAM param) {
    auto* state = reinterpret_cast<ChildState*>(param);
    if (state->byId) {
        // Every child with the id is collected, since ids may repeat in the tree; Control takes
        // the first.
        if (GetDlgCtrlID(window) == state->id) state->found.push_back(window);
    } else if (state->className.empty() || ClassOf(window) == state->className) {
        state->found.push_back(window);
    }
    return TRUE;
}

}  // namespace

std::vector<HWND> FindWindows(const WindowQuery& query) {
    FindState state{&query, {}};
    EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&state));
    return state.found;
}

HWND WaitForWindow(const WindowQuery& query, int timeoutMs) {
    HWND found = nullptr;
    // Each poll runs the full enumeration again; the first match is the topmost window.
    WaitUntil(
        [&] {
            auto windows = FindWindows(query);
            if (!windows.empty()) found = windows.front();
            return found != nullptr;
        },
        timeoutMs);
    return found;
}

HWND WaitForWindow(const std::string& title, DWORD pid, int timeoutMs) {
    WindowQuery query;
    query.title = title;
    query.pid = pid;
    return WaitForWindow(query, timeoutMs);
}

HWND WaitForDialog(const std::string& title, DWORD pid, int timeoutMs) {
    WindowQuery query;
    query.title = title;
    query.className = "#32770";
    query.pid = pid;
    return WaitForWindow(query, timeoutMs);
}

std::vector<std::string> StaticTexts(HWND dialog) {
    std::vector<std::string> texts;
    // Children searches the whole child tree, so statics inside nested windows count too; statics
    // without text are dropped.
    for (HWND child : Children(dialog, "Static")) {
        std::string text = Text(child);
        if (!text.empty()) texts.push_back(text);
    }
    return texts;
}

std::string MessageBoxText(HWND box) { return Text(Control(box, 0xFFFF)); }

bool WaitForWindowGone(HWND window, int timeoutMs) {
    // A hidden window counts as gone, as does a destroyed one.
    return WaitUntil([&] { return !IsWindow(window) || !IsWindowVisible(window); }, timeoutMs);
}

HWND Control(HWND parent, int id) {
    ChildState state;
    state.byId = true;
    state.id = id;
    EnumChildWindows(parent, CollectChild, reinterpret_cast<LPARAM>(&state));
    return state.found.empty() ? nullptr : state.found.front();
}

std::vector<HWND> Children(HWND parent, const std::string& className) {
    ChildState state;
    state.className = className;
    EnumChildWindows(parent, CollectChild, reinterpret_cast<LPARAM>(&state));
    return state.found;
}

std::string Text(HWND window) {
    DWORD_PTR length = 0;
    // SMTO_ABORTIFHUNG and the 5 s timeout make a hung program give empty text instead of blocking
    // the test.
    if (!SendMessageTimeoutA(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length)) return {};
    // One extra byte leaves room for the terminator; resizing to the copied count drops it: length
    // 5 gives a 6-byte buffer, 5 bytes copied, a 5-character string.
    std::string text(length + 1, '\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutA(window, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(&text[0]),
                        SMTO_ABORTIFHUNG, 5000, &copied);
    text.resize(copied);
    return text;
}

std::string ClassOf(HWND window) {
    char name[256] = {};
    // Class names longer than 255 characters are cut; the zeroed buffer gives "" on failure.
    GetClassNameA(window, name, sizeof name);
    return name;
}

DWORD StyleOf(HWND window) { return static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)); }
DWORD ExStyleOf(HWND window) { return static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE)); }
bool IsEnabled(HWND window) { return IsWindowEnabled(window) != FALSE; }
bool IsVisible(HWND window) { return IsWindowVisible(window) != FALSE; }
// An indeterminate button counts as not checked.
bool IsChecked(HWND button) { return Send(button, BM_GETCHECK) == BST_CHECKED; }

RECT WindowRect(HWND window) {
    RECT rect = {};
    GetWindowRect(window, &rect);
    return rect;
}

RECT ClientRect(HWND window) {
    RECT rect = {};
    GetClientRect(window, &rect);
    return rect;
}

HWND Owner(HWND window) { return GetWindow(window, GW_OWNER); }

namespace {
// The comparison ignores case, so "COMBOBOX" also matches; every other class gets list box
// messages.
bool IsComboBox(HWND window) {
    std::string name = ClassOf(window);
    return _stricmp(name.c_str(), "ComboBox") == 0;
}
}  // namespace

int ListCount(HWND list) {
    return static_cast<int>(Send(list, IsComboBox(list) ? CB_GETCOUNT : LB_GETCOUNT));
}

std::vector<std::string> ListItems(HWND list) {
    // Read as UTF-16 and convert to the ANSI code page, as the system does for an ANSI
    // caller: Wine does not convert LB_GETTEXT between processes.
    bool combo = IsComboBox(list);
    std::vector<std::string> items;
    int count = ListCount(list);
    for (int i = 0; i < count; ++i) {
        DWORD_PTR length = 0;
        SendMessageTimeoutW(list, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, i, 0, SMTO_NORMAL, 5000,
                            &length);
        // A failed query returns LB_ERR (-1); the int cast catches it as negative, giving a
        // one-character buffer instead of a huge one; otherwise length + 1 leaves room for the
        // terminator.
        std::wstring wide(static_cast<int>(length) > 0 ? length + 1 : 1, L'\0');
        DWORD_PTR copied = 0;
        SendMessageTimeoutW(list, combo ? CB_GETLBTEXT : LB_GETTEXT, i,
                            reinterpret_cast<LPARAM>(&wide[0]), SMTO_NORMAL, 5000, &copied);
        // The copied count can also be -1, which empties the string.
        wide.resize(static_cast<int>(copied) > 0 ? copied : 0);
        // Allows two bytes per UTF-16 unit plus one, so the buffer is never empty.
        std::string text(wide.size() * 2 + 1, '\0');
        // wide.size() is passed without the terminator, so the returned count excludes it too.
        int bytes = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), &text[0],
                                        static_cast<int>(text.size()), nullptr, nullptr);
        // A failed conversion returns 0 and gives an empty item.
        text.resize(bytes > 0 ? bytes : 0);
        items.push_back(text);
    }
    return items;
}

int ListSelection(HWND list) {
    return static_cast<int>(Send(list, IsComboBox(list) ? CB_GETCURSEL : LB_GETCURSEL));
}

namespace {
// Shared lookup: fills info with the item's state and copies its text; FALSE looks the item up by
// command id, not position; false when the window has no menu bar or no such item.
bool MenuItem(HWND window, int commandId, MENUITEMINFOA& info, std::string* text) {
    HMENU menu = GetMenu(window);
    if (!menu) return false;
    char buffer[256] = {};
    info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STATE | MIIM_STRING;
    info.dwTypeData = buffer;
    // Longer item texts are cut to fit the 256-byte buffer.
    info.cch = sizeof buffer;
    if (!GetMenuItemInfoA(menu, commandId, FALSE, &info)) return false;
    if (text) *text = buffer;
    return true;
}
}  // namespace

std::string MenuItemText(HWND window, int commandId) {
    MENUITEMINFOA info;
    std::string text;
    // The lookup result is ignored, so an absent item gives "".
    MenuItem(window, commandId, info, &text);
    return text;
}

bool MenuItemEnabled(HWND window, int commandId) {
    MENUITEMINFOA info;
    // An item that cannot be found reports as not enabled.
    return MenuItem(window, commandId, info, nullptr) && !(info.fState & MFS_DISABLED);
}

bool MenuItemChecked(HWND window, int commandId) {
    MENUITEMINFOA info;
    return MenuItem(window, commandId, info, nullptr) && (info.fState & MFS_CHECKED);
}

RemoteBuffer::RemoteBuffer(HWND window, size_t size) {
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    // Opens the process owning the window with just the rights needed to allocate, read and write
    // its memory.
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    if (!process_) throw std::runtime_error("cannot open the process of a window");
    // Address() and Param() point into the other process, so they are meaningful only as message
    // parameters for its windows, not to dereference here.
    address_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT, PAGE_READWRITE);
}

RemoteBuffer::~RemoteBuffer() {
    // MEM_RELEASE with size 0 frees the whole block allocated in the constructor.
    VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    CloseHandle(process_);
}

void RemoteBuffer::Write(const void* bytes, size_t size, size_t offset) {
    // Offsets count from the start of the remote block; the result of the copy is ignored.
    WriteProcessMemory(process_, Address() + offset, bytes, size, nullptr);
}

void RemoteBuffer::Read(void* bytes, size_t size, size_t offset) const {
    ReadProcessMemory(process_, Address() + offset, bytes, size, nullptr);
}

// ---- input -------------------------------------------------------------------------------

LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    // On a timeout or failure the result stays 0, so Send then returns the same as a handler that
    // returned 0.
    SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, 15000, &result);
    return static_cast<LRESULT>(result);
}

void Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Returns at once, without waiting for the message to be handled.
    PostMessageA(window, message, wParam, lParam);
}

bool Handled(HWND window, int timeoutMs) {
    DWORD_PTR result = 0;
    // WM_NULL does nothing, so its answer only shows that the thread took every message sent to it
    // before.
    if (SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, static_cast<UINT>(timeoutMs), &result))
        return true;
    // A window destroyed on the way (a dialog that ended) or a program that ended has handled
    // all it will; only a thread that stopped answering is a failure.
    if (GetLastError() != ERROR_TIMEOUT || !IsWindow(window)) return true;
    // ADD_FAILURE records a failure but lets the test go on.
    ADD_FAILURE() << "the program did not handle its messages within " << timeoutMs << " ms (window "
                  << ClassOf(window) << " \"" << Text(window) << "\")";
    return false;
}

void Painted(HWND window) {
    // The first wait lets pending messages settle before painting is forced.
    Handled(window);
    // Paints at once, through WM_PAINT sent to each window that waits for it.
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    // The first answer comes before the thread runs out of messages, the second after it did
    // and flushed its drawing.
    Handled(window);
    Handled(window);
}

void ProgramPainted(DWORD pid) {
    WindowQuery query;
    query.pid = pid;
    // The query keeps the default visibleOnly, so only visible windows of the process are painted.
    for (HWND window : FindWindows(query)) Painted(window);
}

// Sent, not posted: a thread takes the messages sent to it in order, before anything posted, so
// the WM_NULL of Handled() behind it is answered once this one was handled or its loop runs.
void Deliver(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // SendNotifyMessageA returns at once for a window of another thread, so a handler that opens a
    // modal loop does not block the test; Handled then waits.
    SendNotifyMessageA(window, message, wParam, lParam);
    Handled(window);
}

bool InputHandled(HWND window, int events) {
    // One turn more than events: a key typed also posts its character.
    for (int turn = 0; turn <= events; ++turn)
        if (!Handled(window)) return false;
    return true;
}

void Click(HWND button) { Deliver(button, BM_CLICK); }

void Press(HWND dialog, int buttonId, int timeoutMs) {
    // Control searches the whole child tree for the button.
    HWND button = Control(dialog, buttonId);
    if (!button) {
        ADD_FAILURE() << "no button " << buttonId << " in \"" << Text(dialog) << "\"";
        return;
    }
    // The owner is read before the click, while the dialog still exists.
    const HWND owner = Owner(dialog);
    Click(button);
    if (!WaitForWindowGone(dialog, timeoutMs)) {
        ADD_FAILURE() << "\"" << Text(dialog) << "\" stayed open after button " << buttonId;
        return;
    }
    // What the program does once the dialog has ended runs before its owner takes the next
    // message.
    if (owner) Handled(owner);
}

// High word 0 marks the WM_COMMAND as coming from a menu; lParam stays 0.
void Command(HWND window, int commandId) { Deliver(window, WM_COMMAND, MAKEWPARAM(commandId, 0)); }

void SetText(HWND control, const std::string& text) {
    // The result is ignored; a hung program holds the test for up to 5 s.
    SendMessageTimeoutA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), SMTO_NORMAL,
                        5000, nullptr);
}

void Activate(HWND window) {
    // The system may refuse the switch; the wait then records a failure after 5 s and the test
    // goes on.
    SetForegroundWindow(window);
    if (!WaitUntil([&] { return GetForegroundWindow() == window; }, 5000))
        ADD_FAILURE() << "window \"" << Text(window) << "\" did not come to the foreground";
    // The activation reaches the window's thread as messages sent behind the switch.
    Handled(window);
}

namespace {
void KeyEvent(WORD vk, bool up) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    // The scan code is filled in from the virtual key for programs that read scan codes.
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof input);
}
}  // namespace

void PressKey(WORD virtualKey, bool ctrl, bool shift, bool alt) {
    // Each key gives a down and an up event: Ctrl+Shift+S gives 2 * (1 + 2) = 6.
    const int events = 2 * (1 + ctrl + shift + alt);
    // Modifiers go down in the order Ctrl, Shift, Alt and up in reverse, so the key is pressed
    // while all are held.
    if (ctrl) KeyEvent(VK_CONTROL, false);
    if (shift) KeyEvent(VK_SHIFT, false);
    if (alt) KeyEvent(VK_MENU, false);
    KeyEvent(virtualKey, false);
    KeyEvent(virtualKey, true);
    if (alt) KeyEvent(VK_MENU, true);
    if (shift) KeyEvent(VK_SHIFT, true);
    if (ctrl) KeyEvent(VK_CONTROL, true);
    // Waits on the foreground window's thread, which receives keyboard input; with no foreground
    // window there is no wait.
    if (HWND target = GetForegroundWindow()) InputHandled(target, events);
}

void TypeText(const std::string& text) {
    for (char c : text) {
        // The low byte is the virtual key and the high byte the shift state (1 Shift, 2 Ctrl, 4
        // Alt); -1 means the layout has no key for the character, which is then skipped.
        SHORT scan = VkKeyScanA(c);
        if (scan == -1) continue;
        // Argument order is ctrl, shift, alt, so bit 2 goes first: 'A' gives Shift plus the A key.
        PressKey(LOBYTE(scan), HIBYTE(scan) & 2, HIBYTE(scan) & 1, HIBYTE(scan) & 4);
    }
}

namespace {
// A mouse input that moves the pointer to a screen point.
INPUT MoveInput(POINT screen) {
    // Absolute mouse coordinates run from 0 to 65535 across the primary screen.
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    INPUT input = {};
    input.type = INPUT_MOUSE;
    // Maps pixels 0..width-1 onto 0..65535 with rounding: with width 1024, x 0 gives 0 and x 1023
    // gives (1023 * 65535 + 512) / 1023 = 65535.
    input.mi.dx = (screen.x * 65535 + width / 2) / (width - 1);
    input.mi.dy = (screen.y * 65535 + height / 2) / (height - 1);
    input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    return input;
}
}  // namespace

void ClickAt(HWND window, int x, int y, bool right) {
    // Move and click in one absolute input: under Wine a separate SetCursorPos may not have
    // reached the input queue when the button goes down.
    POINT point{x, y};
    ClientToScreen(window, &point);
    // All three inputs carry the same position: a move, then the button down, then up.
    INPUT input[3] = {MoveInput(point), MoveInput(point), MoveInput(point)};
    input[1].mi.dwFlags |= right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
    input[2].mi.dwFlags |= right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
    SendInput(3, input, sizeof input[0]);
    InputHandled(window, 3);
}

void MoveMouseTo(HWND window, int x, int y) {
    // The first step lands 2 pixels left of the point, the second on it.
    for (int dx : {-2, 0}) {
        POINT point{x + dx, y};
        // Without a window the coordinates are already screen coordinates.
        if (window) ClientToScreen(window, &point);
        INPUT input = MoveInput(point);
        SendInput(1, &input, sizeof input);
        WaitUntil(
            [&] {
                POINT now{};
                // Each step waits up to 5 s for the pointer; the result is ignored.
                return GetCursorPos(&now) && now.x == point.x && now.y == point.y;
            },
            5000);
    }
}

bool WaitUntil(const std::function<bool()>& pred, int timeoutMs) {
    // Unsigned tick subtraction stays right across a wrap of GetTickCount; pred runs at least
    // once, even with a zero timeout.
    DWORD start = GetTickCount();
    for (;;) {
        if (pred()) return true;
        if (static_cast<int>(GetTickCount() - start) > timeoutMs) return false;
        ::Sleep(25);
    }
}

void LetTimePass(int ms) { ::Sleep(ms); }

// ---- settings, clipboard, screen ---------------------------------------------------------

std::string IniRead(const std::string& file, const std::string& section, const std::string& key,
                    const std::string& fallback) {
    // Values longer than 4095 bytes are cut; the fallback is returned when the key is absent.
    char buffer[4096] = {};
    GetPrivateProfileStringA(section.c_str(), key.c_str(), fallback.c_str(), buffer, sizeof buffer,
                             file.c_str());
    return buffer;
}

void IniWrite(const std::string& file, const std::string& section, const std::string& key,
              const std::string& value) {
    WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), file.c_str());
}

void IniDeleteSection(const std::string& file, const std::string& section) {
    // A null key deletes the whole section.
    WritePrivateProfileStringA(section.c_str(), nullptr, nullptr, file.c_str());
}

bool RegRead(const std::string& subKey, const std::string& name, std::string& value) {
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, subKey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    char buffer[4096] = {};
    // One byte is held back so a value stored without a terminator still ends in a zero; the
    // value's type is not checked, and strnlen cuts at the first zero byte.
    DWORD size = sizeof buffer - 1, type = 0;
    LONG result =
        RegQueryValueExA(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS) return false;
    value.assign(buffer, strnlen(buffer, size));
    return true;
}

void RegWrite(const std::string& subKey, const std::string& name, const std::string& value) {
    HKEY key;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, subKey.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        throw std::runtime_error("cannot create registry key " + subKey);
    // The size includes the terminating null.
    RegSetValueExA(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
    RegCloseKey(key);
}

// Deletes the key with all its subkeys; errors, such as a missing key, are ignored.
void RegDeleteKeyTree(const std::string& subKey) { RegDeleteTreeA(HKEY_CURRENT_USER, subKey.c_str()); }

namespace {
// The clipboard may be held briefly by the program under test.
bool OpenClipboardRetrying() {
    // OpenClipboard fails while another process holds the clipboard, so it is retried for up to 3
    // s.
    return WaitUntil([] { return OpenClipboard(nullptr) != FALSE; }, 3000);
}

std::string ClipboardFormatData(UINT format) {
    if (!OpenClipboardRetrying()) return {};
    std::string result;
    // GetClipboardData returns null when the format is absent, giving "".
    if (HANDLE data = GetClipboardData(format)) {
        if (const char* bytes = static_cast<const char*>(GlobalLock(data))) {
            SIZE_T size = GlobalSize(data);
            // GlobalSize may exceed the text, so the copy stops at the first zero byte and never
            // reads past the block.
            result.assign(bytes, strnlen(bytes, size));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return result;
}
}  // namespace

std::string ClipboardText() { return ClipboardFormatData(CF_TEXT); }

std::string ClipboardData(const std::string& registeredFormat) {
    // The same format name gives the same id throughout the session, so registering it here finds
    // what the program stored.
    return ClipboardFormatData(RegisterClipboardFormatA(registeredFormat.c_str()));
}

bool ClipboardHas(UINT format) { return IsClipboardFormatAvailable(format) != FALSE; }

void SetClipboardText(const std::string& text) {
    if (!OpenClipboardRetrying()) throw std::runtime_error("clipboard busy");
    ::EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    // The copy includes the terminator, as CF_TEXT needs.
    memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
    // Once set, the memory belongs to the clipboard, so it is not freed here.
    SetClipboardData(CF_TEXT, memory);
    CloseClipboard();
}

void ClearClipboard() {
    if (OpenClipboardRetrying()) {
        ::EmptyClipboard();
        CloseClipboard();
    }
}

std::vector<uint32_t> DrawnPixels(SIZE size, const std::function<void(HDC)>& draw) {
    std::vector<uint32_t> pixels;
    // An empty or negative size gives no pixels, which SaveScreenshot reports as failure.
    if (size.cx <= 0 || size.cy <= 0) return pixels;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = -size.cy;  // top-down: rows in reading order
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    draw(memory);
    // GdiFlush makes queued drawing reach the bits before they are read.
    GdiFlush();
    const uint32_t* source = static_cast<const uint32_t*>(bits);
    pixels.assign(source, source + static_cast<size_t>(size.cx) * size.cy);
    // A 32-bit DIB pixel read as a little-endian uint32 is 0xAARRGGBB; masking the top byte leaves
    // 0x00RRGGBB, so values compare regardless of that byte.
    for (uint32_t& p : pixels) p &= 0xFFFFFF;
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

std::vector<uint32_t> CapturePixels(const RECT& rect) {
    const SIZE size{rect.right - rect.left, rect.bottom - rect.top};
    return DrawnPixels(size, [&](HDC memory) {
        HDC screen = GetDC(nullptr);
        // Copies the screen rectangle to the memory bitmap's origin.
        BitBlt(memory, 0, 0, size.cx, size.cy, screen, rect.left, rect.top, SRCCOPY);
        ReleaseDC(nullptr, screen);
    });
}

bool SaveScreenshot(const std::string& path) {
    RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    std::vector<uint32_t> pixels = CapturePixels(screen);
    if (pixels.empty()) return false;
    int width = screen.right, height = screen.bottom;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof header;
    header.biWidth = width;
    // A negative height stores the rows top-down, as CapturePixels reads them.
    header.biHeight = -height;
    header.biPlanes = 1;
    header.biBitCount = 32;
    DWORD bytes = static_cast<DWORD>(pixels.size() * 4);
    // The BMP file signature.
    file.bfType = 0x4D42;
    // The pixels follow the two headers directly; a 32-bit bitmap has no palette.
    file.bfOffBits = sizeof file + sizeof header;
    file.bfSize = file.bfOffBits + bytes;
    std::string out(reinterpret_cast<const char*>(&file), sizeof file);
    out.append(reinterpret_cast<const char*>(&header), sizeof header);
    out.append(reinterpret_cast<const char*>(pixels.data()), bytes);
    // A write error is reported as false, not as an exception.
    try {
        WriteWholeFile(path, out);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

std::string ArtifactDir() {
    char buffer[MAX_PATH] = {};
    // A set SUITE_ARTIFACTS wins; otherwise the temp folder is used.
    if (GetEnvironmentVariableA("SUITE_ARTIFACTS", buffer, MAX_PATH)) return buffer;
    GetTempPathA(MAX_PATH, buffer);
    return buffer;
}

std::string Screenshot(const std::string& name) {
    std::string path = ArtifactDir() + "\\" + name + ".bmp";
    return SaveScreenshot(path) ? path : std::string();
}

std::string CurrentTestName() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!info) return {};
    // Joined with '-' and not sanitized, unlike the temporary folder name.
    return std::string(info->test_suite_name()) + "-" + info->name();
}

// ---- the desktop -------------------------------------------------------------------------

namespace {

// The holder window lives in a thread of its own that answers its messages: a top-level window
// that does not answer would stall every broadcast, such as a DDE conversation's first call,
// while the test thread waits for a program.
DWORD WINAPI HoldDesktop(void* ready) {
    // A zero-size popup window that is never shown; it belongs to this thread, so this thread's
    // loop answers its messages.
    CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, GetModuleHandleA(nullptr),
                    nullptr);
    // Signals only once the window exists, so ClaimDesktop returns with the desktop held.
    SetEvent(static_cast<HANDLE>(ready));
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    return 0;
}

}  // namespace

void ClaimDesktop() {
    // A function-local static runs its initializer once, safely across threads, so later calls do
    // nothing.
    static const bool claimed = [] {
        HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        HANDLE thread = CreateThread(nullptr, 0, HoldDesktop, ready, 0, nullptr);
        if (thread) {
            // Waits up to 10 s for the window; closing the handle does not stop the thread.
            WaitForSingleObject(ready, 10000);
            CloseHandle(thread);
        }
        if (ready) CloseHandle(ready);
        return thread != nullptr;
    }();
    (void)claimed;
}

}  // namespace wt
