// Finding windows and controls and reading what they show: texts, styles, list items, menus,
// and memory in another process for messages that carry a pointer.
#include "testing/harness/harness.h"

#include <stdexcept>

namespace wt {

namespace {

// Carries the query into the EnumWindows callback and gathers the matches there.
struct FindState {
    const WindowQuery* query;
    std::vector<HWND> found;
};

// Every return is TRUE, so enumeration never stops early and all matching top-level windows are
// collected. A zero pid, empty class or empty title means that filter is not applied. The title
// matches exactly unless titleContains asks for a substring.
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
        if (q.titleContains ? title.find(q.title) == std::string::npos : title != q.title) return TRUE;
    }
    state->found.push_back(window);
    return TRUE;
}

// Child filter: byId matches the control id alone; otherwise an empty className matches every
// child.
struct ChildState {
    std::string className;
    int id = 0;
    bool byId = false;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectChild(HWND window, LPARAM param) {
    auto* state = reinterpret_cast<ChildState*>(param);
    if (state->byId) {
        if (GetDlgCtrlID(window) == state->id) state->found.push_back(window);
    } else if (state->className.empty() || ClassOf(window) == state->className) {
        state->found.push_back(window);
    }
    return TRUE;
}

}  // namespace

// Results come in the order EnumWindows visits the top-level windows.
std::vector<HWND> FindWindows(const WindowQuery& query) {
    FindState state{&query, {}};
    EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&state));
    return state.found;
}

// Polls the whole query through WaitUntil and keeps the first match of the first successful pass;
// nullptr if nothing matched within timeoutMs.
HWND WaitForWindow(const WindowQuery& query, int timeoutMs) {
    HWND found = nullptr;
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

// "#32770" is the system class of standard dialogs and message boxes, so this finds either by
// title.
HWND WaitForDialog(const std::string& title, DWORD pid, int timeoutMs) {
    WindowQuery query;
    query.title = title;
    query.className = "#32770";
    query.pid = pid;
    return WaitForWindow(query, timeoutMs);
}

// Empty static texts, such as icons or spacers, are left out.
std::vector<std::string> StaticTexts(HWND dialog) {
    std::vector<std::string> texts;
    for (HWND child : Children(dialog, "Static")) {
        std::string text = Text(child);
        if (!text.empty()) texts.push_back(text);
    }
    return texts;
}

std::string MessageBoxText(HWND box) { return Text(Control(box, 0xFFFF)); }

// A window that still exists but is hidden counts as gone.
bool WaitForWindowGone(HWND window, int timeoutMs) {
    return WaitUntil([&] { return !IsWindow(window) || !IsWindowVisible(window); }, timeoutMs);
}

// modal_ is fixed at construction: a dialog whose owner is disabled at that moment is taken to be
// modal.
DialogEnd::DialogEnd(HWND dialog)
    : dialog_(dialog), owner_(GetWindow(dialog, GW_OWNER)), modal_(owner_ && !IsWindowEnabled(owner_)) {}

// A modal dialog counts as ended only once it is destroyed; a modeless one also counts once it is
// hidden. Returns false if neither happens within timeoutMs.
bool DialogEnd::Wait(int timeoutMs) const {
    const bool ended = WaitUntil(
        [&] { return !IsWindow(dialog_) || (!modal_ && !IsWindowVisible(dialog_)); }, timeoutMs);
    if (!ended) return false;
    // What the program does once the dialog has ended runs before its owner takes the next
    // message.
    return !owner_ || Handled(owner_);
}

// EnumChildWindows also visits descendants, so the first control with this id anywhere below
// parent is returned; nullptr if none has it.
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

// Both messages are sent with a timeout of 5000 ms that aborts for a hung window, so a hung or
// vanished window gives an empty text instead of blocking the test.
std::string Text(HWND window) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutA(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length)) return {};
    // One extra character leaves room for the terminating NUL; the string is then cut to the count
    // actually copied.
    std::string text(length + 1, '\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutA(window, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(&text[0]),
                        SMTO_ABORTIFHUNG, 5000, &copied);
    text.resize(copied);
    return text;
}

std::string ClassOf(HWND window) {
    char name[256] = {};
    // Class names longer than the 256-byte buffer are truncated.
    GetClassNameA(window, name, sizeof name);
    return name;
}

DWORD StyleOf(HWND window) { return static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)); }
DWORD ExStyleOf(HWND window) { return static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE)); }
bool IsEnabled(HWND window) { return IsWindowEnabled(window) != FALSE; }
bool IsVisible(HWND window) { return IsWindowVisible(window) != FALSE; }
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
// Case-insensitive, so "COMBOBOX" and "ComboBox" both choose the CB_ messages over the LB_ ones.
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
        // Cast to int so that an error result (negative) still gives a one-character buffer.
        std::wstring wide(static_cast<int>(length) > 0 ? length + 1 : 1, L'\0');
        DWORD_PTR copied = 0;
        SendMessageTimeoutW(list, combo ? CB_GETLBTEXT : LB_GETTEXT, i,
                            reinterpret_cast<LPARAM>(&wide[0]), SMTO_NORMAL, 5000, &copied);
        // An error result leaves the item empty instead of resizing to a huge count.
        wide.resize(static_cast<int>(copied) > 0 ? copied : 0);
        // Room for two bytes per UTF-16 unit plus a NUL.
        std::string text(wide.size() * 2 + 1, '\0');
        int bytes = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), &text[0],
                                        static_cast<int>(text.size()), nullptr, nullptr);
        text.resize(bytes > 0 ? bytes : 0);
        items.push_back(text);
    }
    return items;
}

int ListSelection(HWND list) {
    return static_cast<int>(Send(list, IsComboBox(list) ? CB_GETCURSEL : LB_GETCURSEL));
}

namespace {
// Looks the command id up in the window's menu (FALSE means by identifier, not position). Returns
// false if the window has no menu or no such item, and the text buffer holds at most 255
// characters.
bool MenuItem(HWND window, int commandId, MENUITEMINFOA& info, std::string* text) {
    HMENU menu = GetMenu(window);
    if (!menu) return false;
    char buffer[256] = {};
    info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STATE | MIIM_STRING;
    info.dwTypeData = buffer;
    info.cch = sizeof buffer;
    if (!GetMenuItemInfoA(menu, commandId, FALSE, &info)) return false;
    if (text) *text = buffer;
    return true;
}
}  // namespace

std::string MenuItemText(HWND window, int commandId) {
    MENUITEMINFOA info;
    std::string text;
    MenuItem(window, commandId, info, &text);
    return text;
}

bool MenuItemEnabled(HWND window, int commandId) {
    MENUITEMINFOA info;
    // A missing item counts as disabled rather than enabled.
    return MenuItem(window, commandId, info, nullptr) && !(info.fState & MFS_DISABLED);
}

bool MenuItemChecked(HWND window, int commandId) {
    MENUITEMINFOA info;
    return MenuItem(window, commandId, info, nullptr) && (info.fState & MFS_CHECKED);
}

// Allocates memory inside the process that owns window, so a message whose parameter is a pointer
// can point there. Throws if that process cannot be opened.
RemoteBuffer::RemoteBuffer(HWND window, size_t size) {
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    if (!process_) throw std::runtime_error("cannot open the process of a window");
    address_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT, PAGE_READWRITE);
}

RemoteBuffer::~RemoteBuffer() {
    // A size of 0 with MEM_RELEASE frees the whole allocation made in the constructor.
    VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    CloseHandle(process_);
}

// offset is counted from the start of the remote allocation; the caller keeps offset + size within
// the size given to the constructor.
void RemoteBuffer::Write(const void* bytes, size_t size, size_t offset) {
    WriteProcessMemory(process_, Address() + offset, bytes, size, nullptr);
}

void RemoteBuffer::Read(void* bytes, size_t size, size_t offset) const {
    ReadProcessMemory(process_, Address() + offset, bytes, size, nullptr);
}

}  // namespace wt
