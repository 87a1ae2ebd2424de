// The layout yardstick of provio for the start-up benchmark: the window provio must create and
// show before it first waits for input, without any of its logic. A fixed 525 x 386 window on
// light grey with a menu bar of the same seven popups and items (ten of them rewritten at
// start, then the bar redrawn); a band of twelve owner-drawn 25 x 22 buttons, each drawing a
// bitmap of its size made once; the status line (two sunken frames and a label); the record
// counter, two labels, two list boxes of eight tabbed lines of about 70 characters in bold
// "Helv" 8 points, and a scroll bar, inside sunken frames. The frames are a
// trivial class of their own that draws a grey line inside and a white line outside. Whatever
// this costs is what any program with provio's window pays; the rest of provio's start-up (its
// table, its settings, the 3D look of its controls, the printer) is its own.
#include <windows.h>

#include <string>

#include "testing/startup_bench/layout_menu.h"

namespace {

constexpr char kMainClass[] = "ProvioLayoutMain";
constexpr char kSheetClass[] = "ProvioLayoutSheet";
constexpr char kFrameClass[] = "ProvioLayoutFrame";
constexpr int kButtonCount = 12;
constexpr int kButtonX[kButtonCount] = {7, 38, 69, 93, 117, 141, 172, 196, 220, 251, 282, 306};
constexpr int kFirstButtonId = 1000;
constexpr int kButtonWidth = 25;
constexpr int kButtonHeight = 22;
constexpr int kBandHeight = 35;
constexpr int kLines = 8;
constexpr int kCounterId = 200;
constexpr int kListId = 201;  // and 202
constexpr int kFirstMenuId = 3000;

// The menu bar, popup by popup.
const layout::MenuPopup kMenu[] = {
    {"&File", "ii-iiii-i"}, {"&Edit", "i-iiiii-i-i"}, {"&Search", "ii"}, {"&Bookmarks", "iiiii-i"},
    {"&Tasks", "iiiii-i"},  {"&Info", "i"},           {"&Help", "iii"},
};
constexpr UINT kFindNextItem = kFirstMenuId + 9 + 11 + 2;  // disabled at start
// The items rewritten at start: the first five of the bookmark and of the task popup.
constexpr UINT kFirstBookmarkItem = kFindNextItem + 1;
constexpr UINT kFirstTaskItem = kFirstBookmarkItem + 7;

// A packed 4-bit button picture in memory: a raised grey face with a coloured square.
struct ButtonPicture {
    BITMAPINFOHEADER header;
    RGBQUAD colours[16];
    BYTE bits[kButtonHeight][16];  // 25 pixels at 4 bits, rows padded to 4 bytes
};

ButtonPicture MakeButtonPicture() {
    ButtonPicture picture = {};
    picture.header = {
        sizeof(BITMAPINFOHEADER), kButtonWidth, kButtonHeight, 1, 4, BI_RGB, 0, 0, 0, 16, 0};
    const RGBQUAD colours[] = {
        {0, 0, 0, 0}, {128, 128, 128, 0}, {192, 192, 192, 0}, {255, 255, 255, 0}, {128, 0, 0, 0}};
    for (int i = 0; i < 5; ++i) picture.colours[i] = colours[i];
    for (int y = 0; y < kButtonHeight; ++y) {
        for (int x = 0; x < kButtonWidth; ++x) {
            int row = kButtonHeight - 1 - y;  // bottom-up
            int colour = 2;
            if (x == 0 || row == 0) colour = 3;
            if (x == kButtonWidth - 1 || row == kButtonHeight - 1) colour = 0;
            if (x >= 8 && x < 17 && row >= 6 && row < 15) colour = 4;
            BYTE& pair = picture.bits[y][x / 2];
            pair = static_cast<BYTE>(x % 2 ? (pair & 0xF0) | colour : (pair & 0x0F) | colour << 4);
        }
    }
    return picture;
}

const ButtonPicture g_buttonPicture = MakeButtonPicture();

HFONT CreateHelvFont(int weight) {
    HDC screen = GetDC(nullptr);
    int height = -MulDiv(8, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    return CreateFontA(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "Helv");
}

struct Main {
    HFONT toolbarFont = nullptr;
    HBRUSH tipBrush = nullptr;
    HFONT statusFont = nullptr;
    HFONT listFont = nullptr;
    HWND buttons[kButtonCount] = {};
    HWND lists[2] = {};
    HWND scrollBar = nullptr;
};

Main g_main;

HWND AddChild(HWND parent, const char* className, const char* text, DWORD style, int x, int y, int w,
              int h, int id, HFONT font) {
    HWND child = CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleA(nullptr), nullptr);
    if (font) SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return child;
}

void CreateControls(HWND window) {
    // The toolbar's buttons.
    g_main.toolbarFont = CreateHelvFont(FW_BOLD);
    g_main.tipBrush = CreateSolidBrush(RGB(255, 255, 128));
    for (int i = 0; i < kButtonCount; ++i)
        g_main.buttons[i] = AddChild(window, "button", "Button", BS_OWNERDRAW, kButtonX[i], 6,
                                     kButtonWidth, kButtonHeight, kFirstButtonId + i, nullptr);

    // The status line along the bottom.
    g_main.statusFont = CreateHelvFont(FW_NORMAL);
    RECT client;
    GetClientRect(window, &client);
    const int bottom = client.bottom;
    AddChild(window, kFrameClass, "", 0, 6, bottom - 18, 400, 16, -1, nullptr);
    AddChild(window, "Static", "", SS_LEFT, 10, bottom - 17, 390, 14, -1, g_main.statusFont);
    AddChild(window, kFrameClass, "", 0, 410, bottom - 18, 106, 16, -1, nullptr);

    // The counter, the two lists and their scroll bar.
    g_main.listFont = CreateHelvFont(FW_BOLD);
    HFONT font = g_main.listFont;
    const DWORD listStyle =
        WS_BORDER | WS_TABSTOP | LBS_NOTIFY | LBS_USETABSTOPS | LBS_WANTKEYBOARDINPUT;
    AddChild(window, kFrameClass, "", 0, 440, 9, 60, 17, -1, nullptr);
    AddChild(window, "STATIC", "", SS_CENTER, 445, 11, 50, 14, kCounterId, font);
    AddChild(window, kFrameClass, "", 0, 12, 41, 497, 276, -1, nullptr);
    AddChild(window, "STATIC", "First", 0, 26, 49, 51, 13, -1, font);
    g_main.lists[0] = AddChild(window, "LISTBOX", "", listStyle, 26, 65, 450, 115, kListId, font);
    AddChild(window, "STATIC", "Second", 0, 26, 181, 51, 13, -1, font);
    g_main.lists[1] = AddChild(window, "LISTBOX", "", listStyle, 26, 197, 450, 115, kListId + 1, font);
    g_main.scrollBar = AddChild(window, "SCROLLBAR", "", SBS_VERT, 483, 63, 17, 240, -1, nullptr);
    AddChild(window, kFrameClass, "", 0, 482, 62, 19, 242, -1, nullptr);
    INT tabStop = 10;
    for (HWND list : g_main.lists)
        SendMessageA(list, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&tabStop));
}

// The first page of the table: eight lines in each list, the first selected.
void FillLists(HWND window) {
    for (HWND list : g_main.lists) {
        SendMessageA(list, WM_SETREDRAW, FALSE, 0);
        SendMessageA(list, LB_RESETCONTENT, 0, 0);
    }
    for (int line = 0; line < kLines; ++line) {
        std::string text = " \tLine " + std::to_string(line + 1) +
                           " of the first page, about as long as a proverb usually is.";
        for (HWND list : g_main.lists)
            SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    for (HWND list : g_main.lists) {
        SendMessageA(list, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(list, nullptr, TRUE);
    }
    SetScrollRange(g_main.scrollBar, SB_CTL, 0, 992, TRUE);
    EnableMenuItem(GetMenu(window), kFindNextItem, MF_BYCOMMAND | MF_GRAYED);
    EnableWindow(g_main.buttons[7], FALSE);
    for (HWND list : g_main.lists) SendMessageA(list, LB_SETCURSEL, 0, 0);
    SetFocus(g_main.lists[0]);
    SetDlgItemTextA(window, kCounterId, "1000");
    SetScrollRange(g_main.scrollBar, SB_CTL, 0, 992, FALSE);

    // The bookmark and task items get their titles; the menu bar is drawn afresh.
    HMENU menu = GetMenu(window);
    for (UINT n = 0; n < 10; ++n) {
        UINT id = n < 5 ? kFirstBookmarkItem + n : kFirstTaskItem + n - 5;
        std::string text = "&" + std::to_string(n % 5 + 1) + ". Untitled";
        ModifyMenuA(menu, id, MF_BYCOMMAND | MF_STRING, id, text.c_str());
        EnableMenuItem(menu, id, MF_BYCOMMAND | MF_GRAYED);
        CheckMenuItem(menu, id, MF_BYCOMMAND | MF_UNCHECKED);
    }
    DrawMenuBar(window);
}

void DrawButton(const DRAWITEMSTRUCT& item) {
    if (!(item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT))) return;
    static HBITMAP bitmap = nullptr;  // made at the first drawing, kept for the program's life
    if (!bitmap) {
        const auto* info = reinterpret_cast<const BITMAPINFO*>(&g_buttonPicture.header);
        bitmap = CreateDIBitmap(item.hDC, &g_buttonPicture.header, CBM_INIT, g_buttonPicture.bits, info,
                                DIB_RGB_COLORS);
    }
    HDC memory = CreateCompatibleDC(item.hDC);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BITMAP size;
    GetObjectA(bitmap, sizeof size, &size);
    BitBlt(item.hDC, item.rcItem.left, item.rcItem.top, size.bmWidth, size.bmHeight, memory, 0, 0,
           SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
}

void DrawLine(HDC dc, COLORREF colour, int x1, int y1, int x2, int y2) {
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
    SelectObject(dc, old);
    DeleteObject(pen);
}

// The band behind the buttons and the separator above the status line.
void Paint(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    HPEN white = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    HBRUSH fill = CreateSolidBrush(RGB(192, 192, 192));
    HGDIOBJ oldPen = SelectObject(dc, white);
    HGDIOBJ oldBrush = SelectObject(dc, fill);
    Rectangle(dc, -1, 0, client.right + 1, kBandHeight);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(white);
    DeleteObject(fill);
    DrawLine(dc, RGB(128, 128, 128), 0, 33, client.right, 33);
    DrawLine(dc, RGB(128, 128, 128), 0, client.bottom - 22, client.right, client.bottom - 22);
    DrawLine(dc, RGB(255, 255, 255), 0, client.bottom - 21, client.right, client.bottom - 21);
    EndPaint(window, &paint);
}

LRESULT CALLBACK MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        CreateControls(window);
        FillLists(window);
        return 0;
    case WM_PAINT: Paint(window); return 0;
    case WM_DRAWITEM: DrawButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)) SetFocus(g_main.lists[0]);
        return 0;
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetBkColor(dc, RGB(192, 192, 192));
        SetBkMode(dc, TRANSPARENT);
        return reinterpret_cast<LRESULT>(GetStockObject(LTGRAY_BRUSH));
    }
    case WM_DESTROY:
        DeleteObject(g_main.toolbarFont);
        DeleteObject(g_main.tipBrush);
        DeleteObject(g_main.statusFont);
        DeleteObject(g_main.listFont);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// The sunken frame: a grey line along its top and left, a white one just outside its bottom and
// right, drawn on the parent. It lets the parent show through and the mouse pass.
LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        RECT r;
        GetClientRect(window, &r);
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        HPEN grey = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
        HGDIOBJ old = SelectObject(dc, grey);
        MoveToEx(dc, r.right, r.top, nullptr);
        LineTo(dc, r.left, r.top);
        LineTo(dc, r.left, r.bottom);
        SelectObject(dc, old);
        DeleteObject(grey);
        EndPaint(window, &paint);

        HWND parent = GetParent(window);
        HDC outside = GetDC(parent);
        MapWindowPoints(window, parent, reinterpret_cast<POINT*>(&r), 2);
        HPEN white = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
        old = SelectObject(outside, white);
        MoveToEx(outside, r.left, r.bottom, nullptr);
        LineTo(outside, r.right, r.bottom);
        LineTo(outside, r.right, r.top - 1);
        SelectObject(outside, old);
        DeleteObject(white);
        ReleaseDC(parent, outside);
        return 0;
    }
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_NCHITTEST: return HTTRANSPARENT;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    WNDCLASSA main = {};
    main.lpfnWndProc = MainProc;
    main.hInstance = instance;
    main.hIcon = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION));
    main.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    main.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    main.lpszClassName = kMainClass;
    WNDCLASSA sheet = main;  // registered at start, used only for the print preview
    sheet.lpfnWndProc = DefWindowProcA;
    sheet.lpszClassName = kSheetClass;
    WNDCLASSA frame = {};
    frame.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_PARENTDC | CS_GLOBALCLASS;
    frame.lpfnWndProc = FrameProc;
    frame.cbWndExtra = 10;
    frame.hInstance = instance;
    frame.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    frame.hbrBackground = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    frame.lpszClassName = kFrameClass;
    if (!RegisterClassA(&main) || !RegisterClassA(&sheet) || !RegisterClassA(&frame)) return 1;

    HWND window = CreateWindowExA(0, kMainClass, "provio layout",
                                  WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                                  CW_USEDEFAULT, CW_USEDEFAULT, 525, 386, nullptr,
                                  layout::BuildMenuBar(kMenu, kFirstMenuId), instance, nullptr);
    if (!window) return 1;
    ACCEL keys[9] = {};
    for (int i = 0; i < 9; ++i)
        keys[i] = {FVIRTKEY, static_cast<WORD>(VK_F1 + i), static_cast<WORD>(kFirstMenuId + i)};
    HACCEL accelerators = CreateAcceleratorTableA(keys, 9);
    ShowWindow(window, show);
    UpdateWindow(window);

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateAcceleratorA(window, accelerators, &message);
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    DestroyAcceleratorTable(accelerators);
    return static_cast<int>(message.wParam);
}
