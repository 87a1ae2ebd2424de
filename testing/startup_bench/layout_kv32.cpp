// The layout yardstick of kv32 for the start-up benchmark: the windows kv32 shows at start,
// without any of its logic. A sizable 640 x 232 window on light grey at the top right of the
// screen, started minimised, with a menu bar of three items and two popups, no Maximise or Size
// in its system menu and a hot key (or the message box that says there is none); inside it a multi-line
// check box and a sorted drop-down list of thirty font names in the system's proportional font. Whatever
// this costs is what any program with kv32's window pays; the rest of kv32's start-up (its settings, the
// fonts the system has, the table) is its own.
#include <windows.h>

#include <string>

#include "kv32/core/texts.h"
#include "testing/startup_bench/layout_loop.h"

namespace {

constexpr char kMainClass[] = "Kv32LayoutMain";
constexpr int kCheckBoxId = 101;
constexpr int kFontListId = 102;
constexpr int kFirstMenuId = 3000;
constexpr int kWidth = 640;
constexpr int kHeight = 232;
constexpr int kFontNames = 30;
constexpr BYTE kCtrlAlt = 0x02 | 0x04;  // the hot key control's Ctrl and Alt

void AppendItem(HMENU menu, UINT id) {
    AppendMenuA(menu, MF_STRING, id, ("Menu item " + std::to_string(id)).c_str());
}

HMENU BuildMenuBar() {
    HMENU bar = CreateMenu();
    UINT id = kFirstMenuId;
    AppendMenuA(bar, MF_STRING, ++id, "&Cancel!");
    AppendMenuA(bar, MF_STRING, ++id, "&Font");
    HMENU copy = CreatePopupMenu();
    for (const char* entry = "i-ii-iii"; *entry; ++entry) {
        if (*entry == '-')
            AppendMenuA(copy, MF_SEPARATOR, 0, nullptr);
        else
            AppendItem(copy, ++id);
    }
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(copy), "&Copy");
    HMENU options = CreatePopupMenu();
    for (const char* entry = "ii-i"; *entry; ++entry) {
        if (*entry == '-')
            AppendMenuA(options, MF_SEPARATOR, 0, nullptr);
        else
            AppendItem(options, ++id);
    }
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(options), "&Options");
    AppendMenuA(bar, MF_STRING, ++id, "&?");
    return bar;
}

HWND AddChild(HWND parent, const char* className, const char* text, DWORD style, int x, int y, int w,
              int h, int id) {
    HWND child = CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleA(nullptr), nullptr);
    SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(ANSI_VAR_FONT)), FALSE);
    return child;
}

// Where the window system gives no window a hot key (Wine), kv32 says so in a message box at
// start, before its window shows; so does the yardstick.
void SetHotkey(HWND window) {
    for (char letter : {'Z', 'T'})
        if (SendMessageA(window, WM_SETHOTKEY, MAKEWORD(LOBYTE(VkKeyScanA(letter)), kCtrlAlt), 0) == 1)
            return;
    MessageBoxA(window, kv32::kNoHotkeyText, kv32::kWindowTitle, MB_ICONINFORMATION);
}

void CreateControls(HWND window) {
    SetHotkey(window);
    AddChild(window, "Button", "&Copy font\r\ninformation", BS_MULTILINE | BS_TOP | BS_AUTOCHECKBOX, 240,
             8, 120, 40, kCheckBoxId);
    CheckDlgButton(window, kCheckBoxId, BST_UNCHECKED);
    HWND list =
        AddChild(window, "COMBOBOX", "", WS_VSCROLL | CBS_HASSTRINGS | CBS_SORT | CBS_DROPDOWNLIST, 80,
                 4, 148, 320, kFontListId);
    for (int i = 0; i < kFontNames; ++i) {
        std::string name = "Font family " + std::to_string(i) + " (TrueType)";
        SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    }
    SendMessageA(list, CB_SETCURSEL, 0, 0);
    SendMessageA(list, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                 reinterpret_cast<LPARAM>("Font family 1 (TrueType)"));
    SetFocus(window);
    InvalidateRect(window, nullptr, TRUE);
}

LRESULT CALLBACK MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: CreateControls(window); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    case WM_CTLCOLORSTATIC:
        SetBkColor(reinterpret_cast<HDC>(wParam), RGB(192, 192, 192));
        return reinterpret_cast<LRESULT>(GetStockObject(LTGRAY_BRUSH));
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    windowClass.lpfnWndProc = MainProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION));
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    windowClass.lpszClassName = kMainClass;
    if (!RegisterClassExA(&windowClass)) return 1;

    DWORD style = WS_MINIMIZE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX;
    HWND window =
        CreateWindowExA(0, kMainClass, "kv32 layout", style, GetSystemMetrics(SM_CXSCREEN) - kWidth, 0,
                        kWidth, kHeight, nullptr, BuildMenuBar(), instance, nullptr);
    if (!window) return 1;
    HMENU systemMenu = GetSystemMenu(window, FALSE);
    DeleteMenu(systemMenu, SC_MAXIMIZE, MF_BYCOMMAND);
    DeleteMenu(systemMenu, SC_SIZE, MF_BYCOMMAND);
    ShowWindow(window, SW_MINIMIZE);
    UpdateWindow(window);

    const ACCEL keys[] = {
        {FVIRTKEY | FALT, 'S', kFirstMenuId + 10}, {FVIRTKEY, VK_F9, kFirstMenuId + 11},
        {FVIRTKEY, VK_TAB, kFirstMenuId + 13},     {FVIRTKEY, VK_F2, kFirstMenuId + 5},
        {FVIRTKEY, VK_F3, kFirstMenuId + 6},       {FVIRTKEY, VK_F7, kFirstMenuId + 8},
        {FVIRTKEY, VK_F8, kFirstMenuId + 9}};
    return layout::RunAcceleratedLoop(window, keys);
}
