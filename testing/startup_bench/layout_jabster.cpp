// The layout yardstick of jabster for the start-up benchmark: the windows jabster must create
// and show before it first waits for input, without any of its logic. A hidden, empty
// application window that owns the rest; the main window, created hidden and moved off screen,
// which puts an icon with a tool tip into the notification area through a message-only window
// and keeps a four-item popup menu; and the splash (a 305 x 149 popup with a bevelled panel, a
// 45-pixel icon and four labels in "MS Sans Serif" of 11 and 20 pixels), shown and brought to
// the front. Whatever this costs is what any program with jabster's windows pays; the rest of
// jabster's start-up is its own.
#include <windows.h>
#include <shellapi.h>

#include <cstring>

namespace {

constexpr char kApplicationClass[] = "JabsterLayoutApplication";
constexpr char kMainClass[] = "JabsterLayoutMain";
constexpr char kSplashClass[] = "JabsterLayoutSplash";
constexpr char kTrayClass[] = "JabsterLayoutTray";
constexpr UINT kHideMessage = WM_APP + 1;
constexpr UINT kTrayMessage = WM_USER + 1;
constexpr UINT_PTR kSplashTimer = 1;

HINSTANCE g_instance;
HWND g_application;
HWND g_splash;
HFONT g_font;       // 11 pixels, normal
HFONT g_titleFont;  // 20 pixels, bold
HWND g_tray;        // the message-only window the shell reports to
HICON g_trayIcon;
HMENU g_menu;
HICON g_splashIcon;
HWND g_labels[3];  // the title and the two lines in caption colours

HFONT CreateFormFont(int height, bool bold) {
    return CreateFontA(-height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, "MS Sans Serif");
}

// A square icon drawn in memory: a blue disc with a yellow centre on a transparent ground.
HICON MakeIcon(int size) {
    HDC screen = GetDC(nullptr);
    HBITMAP colour = CreateCompatibleBitmap(screen, size, size);
    HBITMAP mask = CreateBitmap(size, size, 1, 1, nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, mask);
    PatBlt(dc, 0, 0, size, size, WHITENESS);
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    Ellipse(dc, 1, 1, size - 1, size - 1);
    SelectObject(dc, colour);
    PatBlt(dc, 0, 0, size, size, BLACKNESS);
    HBRUSH blue = CreateSolidBrush(RGB(0, 64, 160));
    HBRUSH yellow = CreateSolidBrush(RGB(255, 220, 0));
    SelectObject(dc, blue);
    Ellipse(dc, 1, 1, size - 1, size - 1);
    SelectObject(dc, yellow);
    Ellipse(dc, size / 3, size / 3, size - size / 3, size - size / 3);
    SelectObject(dc, old);
    DeleteObject(blue);
    DeleteObject(yellow);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    ICONINFO info = {TRUE, 0, 0, mask, colour};
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(colour);
    DeleteObject(mask);
    return icon;
}

void RegisterFormClass(const char* name, WNDPROC procedure, HICON icon) {
    WNDCLASSA windowClass = {};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = g_instance;
    windowClass.hIcon = icon;
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = name;
    RegisterClassA(&windowClass);
}

// A hidden form owned by the application window, its client area of the given size, centred.
HWND CreateForm(const char* className, const char* caption, DWORD style, int width, int height) {
    RECT frame = {0, 0, width, height};
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    int w = frame.right - frame.left;
    int h = frame.bottom - frame.top;
    return CreateWindowExA(0, className, caption, style, (GetSystemMetrics(SM_CXSCREEN) - w) / 2,
                           (GetSystemMetrics(SM_CYSCREEN) - h) / 2, w, h, g_application, nullptr,
                           g_instance, nullptr);
}

HWND AddLabel(HWND parent, const char* text, DWORD style, int x, int y, int w, int h, HFONT font) {
    HWND label = CreateWindowExA(0, "STATIC", text, WS_CHILD | WS_VISIBLE | SS_NOPREFIX | style, x, y, w,
                                 h, parent, nullptr, g_instance, nullptr);
    SendMessageA(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return label;
}

NOTIFYICONDATAA TrayRecord() {
    NOTIFYICONDATAA record = {};
    record.cbSize = NOTIFYICONDATAA_V1_SIZE;
    record.hWnd = g_tray;
    record.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    record.uCallbackMessage = kTrayMessage;
    record.hIcon = g_trayIcon;
    std::strcpy(record.szTip, "Layout");
    return record;
}

LRESULT CALLBACK MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        // Off screen, hidden once created; the icon menu; the icon in the notification area.
        SetWindowPos(window, nullptr, -5000, 0, 214, 97, SWP_NOZORDER | SWP_NOACTIVATE);
        PostMessageA(window, kHideMessage, 0, 0);
        HICON icon = MakeIcon(32);
        g_menu = CreateMenu();
        HMENU popup = CreatePopupMenu();
        AppendMenuA(popup, MF_STRING, 1, "&About");
        AppendMenuA(popup, MF_STRING, 2, "Configure");
        AppendMenuA(popup, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(popup, MF_STRING, 3, "&Close");
        AppendMenuA(g_menu, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), "Popup");
        WNDCLASSA trayClass = {};
        trayClass.lpfnWndProc = DefWindowProcA;
        trayClass.hInstance = g_instance;
        trayClass.lpszClassName = kTrayClass;
        RegisterClassA(&trayClass);
        g_tray = CreateWindowExA(0, kTrayClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, g_instance,
                                 nullptr);
        g_trayIcon = CopyIcon(icon);
        DestroyIcon(icon);
        NOTIFYICONDATAA record = TrayRecord();
        Shell_NotifyIconA(NIM_ADD, &record);
        return 0;
    }
    case kHideMessage: ShowWindow(window, SW_HIDE); return 0;
    case WM_CLOSE: DestroyWindow(window); return 0;
    case WM_DESTROY: {
        NOTIFYICONDATAA record = TrayRecord();
        Shell_NotifyIconA(NIM_DELETE, &record);
        DestroyWindow(g_tray);
        DestroyIcon(g_trayIcon);
        DestroyMenu(g_menu);
        PostQuitMessage(0);
        return 0;
    }
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK SplashProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        HWND picture =
            CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_ICON | SS_REALSIZEIMAGE, 28, 20,
                            45, 45, window, nullptr, g_instance, nullptr);
        SendMessageA(picture, WM_SETFONT, reinterpret_cast<WPARAM>(g_font), FALSE);
        g_splashIcon = MakeIcon(45);
        SendMessageA(picture, STM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(g_splashIcon));
        SetWindowPos(picture, nullptr, 28, 20, 45, 45, SWP_NOZORDER | SWP_NOACTIVATE);
        g_labels[0] = AddLabel(window, "Layout yardstick", SS_LEFT, 92, 20, 180, 24, g_titleFont);
        AddLabel(window, "jabster", SS_LEFT, 96, 44, 150, 14, g_font);
        g_labels[1] = AddLabel(window, "the windows of the start, nothing else", SS_CENTER, 64, 76, 160,
                               14, g_font);
        g_labels[2] = AddLabel(window, "a splash, a hidden main window and a notification-area icon",
                               SS_CENTER, 32, 96, 224, 26, g_font);
        SetTimer(window, kSplashTimer, 3000, nullptr);
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        RECT client;
        GetClientRect(window, &client);
        DrawEdge(dc, &client, BDR_RAISEDINNER, BF_RECT);
        RECT panel = {4, 4, 4 + 297, 4 + 141};
        DrawEdge(dc, &panel, BDR_SUNKENOUTER | BDR_RAISEDINNER, BF_RECT);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_CTLCOLORSTATIC: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        HWND label = reinterpret_cast<HWND>(lParam);
        int colour = COLOR_BTNTEXT;
        if (label == g_labels[0] || label == g_labels[1])
            colour = COLOR_ACTIVECAPTION;
        else if (label == g_labels[2])
            colour = COLOR_INACTIVECAPTION;
        SetTextColor(dc, GetSysColor(colour));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_TIMER: ShowWindow(window, SW_HIDE); return 0;
    case WM_CLOSE: ShowWindow(window, SW_HIDE); return 0;
    case WM_DESTROY: KillTimer(window, kSplashTimer); return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    g_instance = instance;
    HICON classIcon = MakeIcon(32);

    WNDCLASSA applicationClass = {};
    applicationClass.lpfnWndProc = DefWindowProcA;
    applicationClass.hInstance = instance;
    applicationClass.hIcon = classIcon;
    applicationClass.lpszClassName = kApplicationClass;
    RegisterClassA(&applicationClass);
    g_application = CreateWindowExA(0, kApplicationClass, "", WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                    GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2,
                                    0, 0, nullptr, nullptr, instance, nullptr);
    ShowWindow(g_application, SW_HIDE);
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    SetWindowTextA(g_application, "jabster layout");
    g_font = CreateFormFont(11, false);
    g_titleFont = CreateFormFont(20, true);

    RegisterFormClass(kMainClass, MainProc, classIcon);
    HWND main = CreateForm(kMainClass, "jabster layout", WS_OVERLAPPEDWINDOW, 206, 70);
    RegisterFormClass(kSplashClass, SplashProc, classIcon);
    g_splash = CreateForm(kSplashClass, "", WS_POPUP | WS_CLIPCHILDREN, 305, 149);
    if (!main || !g_splash) return 1;

    // The splash comes up as a form does: shown, which puts it on top and in the foreground.
    ShowWindow(g_splash, SW_SHOW);
    if (GetForegroundWindow() != g_splash) SetForegroundWindow(g_splash);
    if (!IsChild(g_splash, GetFocus()))
        if (HWND first = GetNextDlgTabItem(g_splash, nullptr, FALSE)) SetFocus(first);

    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    DestroyWindow(g_splash);
    DestroyWindow(g_application);
    DeleteObject(g_font);
    DeleteObject(g_titleFont);
    DestroyIcon(classIcon);
    DestroyIcon(g_splashIcon);
    return static_cast<int>(message.wParam);
}
