/*
 * Starts jabster in a temporary directory that holds the nine word lists and no settings file,
 * then finds the message-only window of its notification icon. Mouse input is simulated by sending
 * that window the callback message the shell would send. Start must come before the clicks and
 * window queries, since the icon window and the pid are unset until then. The free helpers read
 * list views, tab controls and tooltips of other processes through memory lent in those processes,
 * and count jester icons by the colours of the task bar's pixels.
 */
#include "jabster/tests/jabster_driver.h"

#include <commctrl.h>

#include <stdexcept>

namespace jabster_test {

const char* const kWordLists[9] = {"stupid.isl", "smart.isl", "fat.isl",    "skinny.isl", "ugly.isl",
                                   "good.isl",   "male.isl",  "female.isl", "herma.isl"};

std::string SettingsPath() { return wt::WindowsDir() + "\\Jabster.ini"; }

// Splits only at CR LF, so a bare LF stays inside a line, and a final CR LF adds no empty line:
// "a\r\nb\r\n" gives {"a", "b"}.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        // At the last line end is size(), so start moves past the end and the loop stops.
        start = end + 2;
    }
    return lines;
}

JabsterRun::JabsterRun() {
    // Each run starts from the defaults, with no settings file.
    wt::RemoveFile(SettingsPath());
    for (const char* list : kWordLists) dir_.Copy(wt::SourcePath(std::string("jabster/data/") + list));
}

// Ends the program as "&Close" would, so that its icon leaves the notification area; the
// shell keeps the icons of killed programs.
JabsterRun::~JabsterRun() {
    // program_ is null if Start was never called.
    if (program_ && program_->Running()) {
        wt::WindowQuery query;
        query.className = "TForm1";
        query.pid = Pid();
        query.visibleOnly = false;
        // Open dialog boxes of the program are answered with IDOK, then WM_CLOSE is posted to its
        // TForm1 windows, hidden ones included.
        for (HWND box : wt::FindWindows({"", "#32770", Pid(), true, false}))
            wt::Post(box, WM_COMMAND, IDOK);
        for (HWND form : wt::FindWindows(query)) wt::Post(form, WM_CLOSE);
        program_->WaitExit(5000);
    }
    program_.reset();
    // Removes whatever settings file the run wrote.
    wt::RemoveFile(SettingsPath());
}

namespace {

// Walks every message-only window of the icon's class and keeps the last one owned by pid; nullptr
// if there is none.
HWND FindTrayWindow(DWORD pid) {
    HWND found = nullptr;
    HWND at = nullptr;
    while ((at = FindWindowExA(HWND_MESSAGE, at, jabster::ui::TTrayIcon::kWindowClass, nullptr)) !=
           nullptr) {
        DWORD owner = 0;
        GetWindowThreadProcessId(at, &owner);
        if (owner == pid) found = at;
    }
    return found;
}

}  // namespace

bool JabsterRun::Start() {
    program_ =
        std::make_unique<wt::Program>(wt::Program::Start(wt::BinPath("jabster.exe"), "", dir_.Path()));
    // Polls for up to 10 s; tray_ is assigned inside the predicate.
    wt::WaitUntil([&] { return (tray_ = FindTrayWindow(Pid())) != nullptr; }, 10000);
    return tray_ != nullptr;
}

void JabsterRun::LeftClick() const {
    // lParam carries the mouse message and wParam is 0, as the shell sends them for a notification
    // icon.
    wt::Deliver(tray_, kTrayCallback, 0, WM_LBUTTONDOWN);
    wt::Deliver(tray_, kTrayCallback, 0, WM_LBUTTONUP);
}

void JabsterRun::RightClick() const {
    wt::Deliver(tray_, kTrayCallback, 0, WM_RBUTTONDOWN);
    wt::Deliver(tray_, kTrayCallback, 0, WM_RBUTTONUP);
}

HWND JabsterRun::Window(const std::string& title, const std::string& className, int timeoutMs) const {
    wt::WindowQuery query;
    query.title = title;
    query.className = className;
    query.pid = Pid();
    return wt::WaitForWindow(query, timeoutMs);
}

HWND JabsterRun::ErrorBox(int timeoutMs) const {
    return wt::WaitForDialog("Jabbo Generator", Pid(), timeoutMs);
}

HWND JabsterRun::OpenOptions() {
    RightClick();
    // "#32768" is the class of a popup menu. Two Down presses and Return choose a menu item by
    // keyboard, and the dialog is then awaited.
    HWND menu = Window("", "#32768", 5000);
    if (!menu) return nullptr;
    wt::PressKey(VK_DOWN);
    wt::PressKey(VK_DOWN);
    wt::PressKey(VK_RETURN);
    return Window("Options", "TPagesDlg");
}

// ---- list views of another process --------------------------------------------------------

int ListViewCount(HWND list) { return static_cast<int>(wt::Send(list, LVM_GETITEMCOUNT)); }

std::string ListViewText(HWND list, int row) {
    const size_t textSize = 1024;
    // One block in the list's process holds the LVITEMA and, right after it, the 1024-byte text
    // that pszText points to.
    RemoteBuffer buffer(list, sizeof(LVITEMA) + textSize);
    LVITEMA item = {};
    item.iSubItem = 0;
    item.cchTextMax = textSize;
    item.pszText = static_cast<char*>(buffer.Address()) + sizeof(LVITEMA);
    buffer.Write(&item, sizeof item);
    LRESULT length = wt::Send(list, LVM_GETITEMTEXTA, row, buffer.Param());
    std::string text(textSize, '\0');
    buffer.Read(&text[0], textSize, sizeof(LVITEMA));
    // LVM_GETITEMTEXTA returns the text's length: "abc" gives 3, so the 1024 zeros are cut to 3
    // characters.
    text.resize(static_cast<size_t>(length));
    return text;
}

void ListViewSelect(HWND list, int row) {
    RemoteBuffer buffer(list, sizeof(LVITEMA));
    LVITEMA item = {};
    // stateMask names the bits that state sets: selected and focused.
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    buffer.Write(&item, sizeof item);
    wt::Send(list, LVM_SETITEMSTATE, row, buffer.Param());
}

int ListViewSelection(HWND list) {
    // Searching from -1 starts at the first row; the result is -1 when nothing is selected.
    return static_cast<int>(wt::Send(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void SelectTab(HWND tabs, int index) {
    RemoteBuffer buffer(tabs, sizeof(RECT));
    wt::Send(tabs, TCM_GETITEMRECT, index, buffer.Param());
    RECT rect = {};
    buffer.Read(&rect, sizeof rect);
    // Up to three clicks at the tab's centre, each followed by a wait of up to 1 s.
    for (int attempt = 0; attempt < 3 && wt::Send(tabs, TCM_GETCURSEL) != index; ++attempt) {
        wt::Activate(GetAncestor(tabs, GA_ROOT));
        wt::ClickAt(tabs, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        wt::WaitUntil([&] { return wt::Send(tabs, TCM_GETCURSEL) == index; }, 1000);
    }
    // The click that selected the tab shows its page before the program takes the next message.
    wt::Handled(tabs);
}

HWND TrayBar() { return FindWindowA("Shell_TrayWnd", nullptr); }

int VisibleTaskbarButtons() {
    std::vector<HWND> buttons = wt::Children(TrayBar(), "Button");
    int count = 0;
    for (size_t i = 1; i < buttons.size(); ++i)  // the first is the Start button
        if (wt::IsVisible(buttons[i])) ++count;
    return count;
}

int JesterIcons() {
    HWND bar = TrayBar();
    if (!bar || !wt::IsVisible(bar)) return 0;
    // The shell paints a change later than it takes it: paint now what it has been told.
    wt::Handled(bar);
    RedrawWindow(bar, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT rect = wt::WindowRect(bar);
    // Only the right half of the bar is scanned.
    rect.left = rect.right - (rect.right - rect.left) / 2;  // the notification area's side
    int width = rect.right - rect.left, height = rect.bottom - rect.top;
    std::vector<uint32_t> pixels = wt::CapturePixels(rect);
    // A capture shorter than the rectangle counts as no icons.
    if (pixels.size() < static_cast<size_t>(width) * height) return 0;
    // Columns that show the jester's yellow face; an icon is a run of them.
    int icons = 0, gap = 99;
    for (int x = 0; x < width; ++x) {
        bool yellow = false;
        for (int y = 0; y < height && !yellow; ++y) {
            uint32_t pixel = pixels[static_cast<size_t>(y) * width + x];
            // The shifts take each pixel as 0x..RRGGBB.
            int red = (pixel >> 16) & 0xFF, green = (pixel >> 8) & 0xFF, blue = pixel & 0xFF;
            yellow = red > 220 && green > 160 && blue < 120;
        }
        if (yellow && gap > 3) ++icons;
        gap = yellow ? 0 : gap + 1;
    }
    return icons;
}

namespace {
// The first tooltip window of the task bar's process, hidden ones included; nullptr if there is
// none.
HWND TrayToolTips() {
    DWORD explorer = 0;
    GetWindowThreadProcessId(TrayBar(), &explorer);
    wt::WindowQuery query;
    query.className = "tooltips_class32";
    query.pid = explorer;
    query.visibleOnly = false;
    std::vector<HWND> tips = wt::FindWindows(query);
    return tips.empty() ? nullptr : tips.front();
}
}  // namespace

std::vector<std::string> NotificationToolTips() {
    std::vector<std::string> texts;
    HWND tips = TrayToolTips();
    if (!tips) return texts;
    int count = static_cast<int>(wt::Send(tips, TTM_GETTOOLCOUNT));
    const size_t textSize = 256;
    for (int i = 0; i < count; ++i) {
        RemoteBuffer buffer(tips, sizeof(TTTOOLINFOA) + textSize);
        TTTOOLINFOA info = {};
        info.cbSize = sizeof info;
        // lpszText points into the same block in the other process, just past the struct.
        info.lpszText = buffer.Address() + sizeof info;
        buffer.Write(&info, sizeof info);
        std::string text(textSize, '\0');
        // If TTM_ENUMTOOLSA fails, the text stays all zeros and becomes "".
        if (wt::Send(tips, TTM_ENUMTOOLSA, i, buffer.Param()))
            buffer.Read(&text[0], textSize, sizeof info);
        text.resize(strnlen(text.c_str(), textSize));
        texts.push_back(text);
    }
    return texts;
}

}  // namespace jabster_test
