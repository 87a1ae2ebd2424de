// The layout yardstick of quirkle for the start-up benchmark: the windows quirkle shows at start
// with the benchmark's law, without any of its logic. A hidden owner; a fixed 364 x 314 frame with a
// menu bar of two popups, kept on top, with its 32-bit picture alpha-blended on the button face; two
// labels of a class of their own that draw the parent's background behind a word-wrapped text
// in bold "MS Sans Serif" (the law's name in dark blue, its text in black); an Exit button.
// Whatever this costs is what any program with quirkle's window pays; the rest of quirkle's
// start-up (its laws, its settings, choosing the layout) is its own.
#include <windows.h>

#include "common/win32/parent_background.h"
#include "testing/startup_bench/layout_loop.h"

namespace {

constexpr char kMainClass[] = "QuirkleLayoutMain";
constexpr char kLabelClass[] = "QuirkleLayoutLabel";
constexpr int kPictureId = 1;
constexpr int kExitId = 100;
constexpr int kFirstMenuId = 3000;

// Where the windows stand at start with the benchmark's law (a short one), in pixels at 96 dots
// per inch: the window's outer size, the picture, the two labels and the button in the client
// area. The window stands at the top right of the screen, where quirkle puts it at a first start.
constexpr SIZE kWindow = {364, 314};
constexpr RECT kPicture = {8, 8, 8 + 123, 8 + 251};
constexpr RECT kName = {128, 48, 128 + 217, 48 + 61};
constexpr RECT kText = {124, 128, 124 + 217, 128 + 81};
constexpr RECT kExit = {284, 238, 284 + 57, 238 + 25};
constexpr double kTextPoints = 10;

constexpr char kNameText[] = "A Law of Life";
constexpr char kLawText[] = "What is measured beside something else drifts from it.";

struct Label {
    HFONT font;
    COLORREF colour;
    UINT format;
};

struct Main {
    HWND window = nullptr;
    HBITMAP picture = nullptr;
    int pictureWidth = 0;
    int pictureHeight = 0;
    HFONT nameFont = nullptr;
    HFONT textFont = nullptr;
    HFONT buttonFont = nullptr;
    Label name = {};
    Label text = {};
};

Main g_main;

HFONT CreatePointFont(double points, bool bold) {
    HDC screen = GetDC(nullptr);
    int height = -static_cast<int>(points * GetDeviceCaps(screen, LOGPIXELSY) / 72.0 + 0.5);
    ReleaseDC(nullptr, screen);
    return CreateFontA(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       VARIABLE_PITCH | FF_SWISS, "MS Sans Serif");
}

// The picture as a premultiplied 32-bit section, ready for AlphaBlend.
void LoadPicture(HINSTANCE instance) {
    g_main.picture = static_cast<HBITMAP>(
        LoadImageA(instance, MAKEINTRESOURCEA(kPictureId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    DIBSECTION dib = {};
    if (!g_main.picture || GetObjectA(g_main.picture, sizeof dib, &dib) != sizeof dib) return;
    BYTE* pixel = static_cast<BYTE*>(dib.dsBm.bmBits);
    for (int i = 0; i < dib.dsBm.bmWidth * dib.dsBm.bmHeight; ++i, pixel += 4)
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<BYTE>((pixel[channel] * pixel[3] + 127) / 255);
    g_main.pictureWidth = dib.dsBm.bmWidth;
    g_main.pictureHeight = dib.dsBm.bmHeight;
}

void PaintBackground(HWND window, HDC dc) {
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    if (!g_main.picture) return;
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, g_main.picture);
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    int oldMode = SetStretchBltMode(dc, HALFTONE);
    AlphaBlend(dc, kPicture.left, kPicture.top, kPicture.right - kPicture.left,
               kPicture.bottom - kPicture.top, memory, 0, 0, g_main.pictureWidth, g_main.pictureHeight,
               blend);
    SetStretchBltMode(dc, oldMode);
    SelectObject(memory, old);
    DeleteDC(memory);
}

HWND AddLabel(HWND parent, Label* label, const RECT& place) {
    return CreateWindowExA(0, kLabelClass, "", WS_CHILD, place.left, place.top, place.right - place.left,
                           place.bottom - place.top, parent, nullptr, GetModuleHandleA(nullptr), label);
}

void CreateControls(HWND window) {
    g_main.window = window;
    LoadPicture(GetModuleHandleA(nullptr));
    g_main.nameFont = CreatePointFont(13.5, true);
    g_main.textFont = CreatePointFont(kTextPoints, true);
    g_main.buttonFont = CreatePointFont(8, false);
    g_main.name = {g_main.nameFont, RGB(0, 0, 128), DT_CENTER};
    g_main.text = {g_main.textFont, GetSysColor(COLOR_WINDOWTEXT), DT_LEFT};
    HWND name = AddLabel(window, &g_main.name, kName);
    HWND text = AddLabel(window, &g_main.text, kText);
    HWND exit = CreateWindowExA(
        0, "BUTTON", "Exit", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, kExit.left, kExit.top,
        kExit.right - kExit.left, kExit.bottom - kExit.top, window,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kExitId)), GetModuleHandleA(nullptr), nullptr);
    SendMessageA(exit, WM_SETFONT, reinterpret_cast<WPARAM>(g_main.buttonFont), FALSE);
    SetWindowTextA(name, kNameText);
    SetWindowTextA(text, kLawText);
    ShowWindow(name, SW_SHOWNA);
    ShowWindow(text, SW_SHOWNA);
}

LRESULT CALLBACK MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: CreateControls(window); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        PaintBackground(window, dc);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_PRINTCLIENT: PaintBackground(window, reinterpret_cast<HDC>(wParam)); return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE) SetFocus(GetDlgItem(window, kExitId));
        return 0;
    case WM_DESTROY:
        DeleteObject(g_main.picture);
        DeleteObject(g_main.nameFont);
        DeleteObject(g_main.textFont);
        DeleteObject(g_main.buttonFont);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// The label draws what lies behind it (its parent's background), then its text.
void PaintLabel(HWND label) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(label, &paint);
    suite::win32::PaintParentBackground(label, dc);
    const auto* look = reinterpret_cast<const Label*>(GetWindowLongPtrA(label, GWLP_USERDATA));
    char text[512] = {};
    int length = GetWindowTextA(label, text, sizeof text);
    RECT area;
    GetClientRect(label, &area);
    HGDIOBJ oldFont = SelectObject(dc, look->font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, look->colour);
    DrawTextA(dc, text, length, &area, look->format | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, oldFont);
    EndPaint(label, &paint);
}

LRESULT CALLBACK LabelProc(HWND label, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE:
        SetWindowLongPtrA(
            label, GWLP_USERDATA,
            reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
        break;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: PaintLabel(label); return 0;
    case WM_SETTEXT: {
        LRESULT result = DefWindowProcA(label, message, wParam, lParam);
        InvalidateRect(label, nullptr, TRUE);
        return result;
    }
    case WM_NCHITTEST: return HTTRANSPARENT;
    }
    return DefWindowProcA(label, message, wParam, lParam);
}

HMENU BuildMenuBar() {
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    AppendMenuA(file, MF_STRING | MF_CHECKED, kFirstMenuId + 1, "&Always on top");
    AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(file, MF_STRING, kFirstMenuId + 2, "E&xit");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    HMENU help = CreatePopupMenu();
    AppendMenuA(help, MF_STRING, kFirstMenuId + 3, "&Help\tF1");
    AppendMenuA(help, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(help, MF_STRING, kFirstMenuId + 4, "&About...");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), "&Help");
    return bar;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSA main = {};
    main.lpfnWndProc = MainProc;
    main.hInstance = instance;
    main.hIcon = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION));
    main.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    main.lpszClassName = kMainClass;
    WNDCLASSA label = {};
    label.lpfnWndProc = LabelProc;
    label.hInstance = instance;
    label.hCursor = main.hCursor;
    label.lpszClassName = kLabelClass;
    if (!RegisterClassA(&main) || !RegisterClassA(&label)) return 1;

    // The window is owned by a hidden one, so that it gets no taskbar button.
    HWND owner = CreateWindowExA(0, "STATIC", "quirkle layout", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                 instance, nullptr);
    HWND window = CreateWindowExA(0, kMainClass, "quirkle layout",
                                  WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
                                  GetSystemMetrics(SM_CXSCREEN) - kWindow.cx, 0, kWindow.cx, kWindow.cy,
                                  owner, BuildMenuBar(), instance, nullptr);
    if (!window) return 1;
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    SetForegroundWindow(window);

    const ACCEL keys[] = {{FVIRTKEY, VK_F1, kFirstMenuId + 3},
                          {FVIRTKEY, VK_F7, kFirstMenuId + 5},
                          {FVIRTKEY, VK_F8, kFirstMenuId + 6},
                          {FVIRTKEY, VK_ESCAPE, kExitId},
                          {FVIRTKEY | FALT, 'X', kExitId}};
    const int exitCode = layout::RunAcceleratedLoop(window, keys);
    DestroyWindow(owner);
    return exitCode;
}
