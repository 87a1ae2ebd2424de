// The layout yardstick of lexomo for the start-up benchmark: the window lexomo must create and
// show before it first waits for input, without any of its logic. One frame window, shown
// maximised, with a menu bar of the same eleven popups and items, the status bar of the common
// controls with its three panes (a prompt, date and time, each measured in the bar's font and
// set twice at creation as the clock first fills them) and its one-second clock timer, and a
// grey client area with an 8-bit picture of the same size (533 x 276) drawn centred through its
// own palette. Whatever this costs is what any program with lexomo's window pays; the rest of
// lexomo's start-up (its settings, its picture libraries and files) is its own.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "testing/startup_bench/layout_loop.h"
#include "testing/startup_bench/layout_menu.h"

namespace {

constexpr char kFrameClass[] = "LexomoLayoutFrame";
constexpr int kStatusBarId = 100;
constexpr UINT_PTR kClockTimer = 1;
constexpr int kPictureWidth = 533;
constexpr int kPictureHeight = 276;

// The menu bar, popup by popup.
const layout::MenuPopup kMenu[] = {
    {"&Sets", "iiii-iiiiii-i-i"},  {"&Classics", "iiiiiiiii-i"}, {"Lesson A", "iiiiiii-i"},
    {"Lesson B", "iiiiiii-iii-i"}, {"Lesson C", "iiiiiiii-i"},   {"Lesson D", "iiiiiiiii-i"},
    {"Lesson E", "iiiiiiiiii-i"},  {"Lesson F", "iiiii-i"},      {"Reform", "i-is"},
    {"Options", "i-iiiii"},        {"&?", "i-i-i-i-i"},
};

// A packed 8-bit picture in memory: a 256-colour palette of blue to gold, drawn as diagonal
// bands with a frame.
std::vector<BYTE> MakePicture() {
    const int stride = (kPictureWidth + 3) & ~3;
    std::vector<BYTE> dib(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD) + stride * kPictureHeight);
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(dib.data());
    header->biSize = sizeof(BITMAPINFOHEADER);
    header->biWidth = kPictureWidth;
    header->biHeight = kPictureHeight;
    header->biPlanes = 1;
    header->biBitCount = 8;
    header->biClrUsed = 256;
    auto* colours = reinterpret_cast<RGBQUAD*>(header + 1);
    for (int i = 0; i < 256; ++i)
        colours[i] = {static_cast<BYTE>(160 - i * 5 / 8), static_cast<BYTE>(64 + i / 2),
                      static_cast<BYTE>(i), 0};
    BYTE* bits = reinterpret_cast<BYTE*>(colours + 256);
    for (int y = 0; y < kPictureHeight; ++y) {
        for (int x = 0; x < kPictureWidth; ++x) {
            bool frame = x < 6 || y < 6 || x >= kPictureWidth - 6 || y >= kPictureHeight - 6;
            bits[y * stride + x] =
                frame ? 255 : static_cast<BYTE>((x + y) * 255 / (kPictureWidth + kPictureHeight));
        }
    }
    return dib;
}

struct Frame {
    std::vector<BYTE> picture = MakePicture();
    HWND bar = nullptr;
    std::string texts[3] = {"Press F1 for help.", "Date", "Time"};
    int widths[3] = {0, 0, 0};
};

Frame g_frame;

int TextWidth(const std::string& text) {
    HDC dc = GetDC(g_frame.bar);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(g_frame.bar, WM_GETFONT, 0, 0)));
    SIZE size = {};
    GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(g_frame.bar, dc);
    return size.cx;
}

// Date and time panes as wide as their texts at the right, the prompt pane before them.
void ApplyParts() {
    RECT client;
    GetClientRect(g_frame.bar, &client);
    int edges[3];
    const int time = g_frame.widths[2] + 8 + GetSystemMetrics(SM_CXVSCROLL);
    edges[2] = -1;
    edges[1] = client.right - time;
    edges[0] = edges[1] - (g_frame.widths[1] + 8);
    if (edges[0] < 0) edges[0] = 0;
    SendMessageA(g_frame.bar, SB_SETPARTS, 3, reinterpret_cast<LPARAM>(edges));
    for (int pane = 0; pane < 3; ++pane)
        SendMessageA(g_frame.bar, SB_SETTEXTA, pane,
                     reinterpret_cast<LPARAM>(g_frame.texts[pane].c_str()));
}

void UpdateClock() {
    std::time_t now = std::time(nullptr);
    std::tm local = {};
    localtime_s(&local, &now);
    char date[16], time[16];
    std::snprintf(date, sizeof date, "%02d/%02d/%02d", local.tm_mon + 1, local.tm_mday,
                  local.tm_year % 100);
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    g_frame.texts[1] = date;
    g_frame.texts[2] = time;
    int dateWidth = TextWidth(date);
    int timeWidth = TextWidth(time);
    if (dateWidth != g_frame.widths[1] || timeWidth != g_frame.widths[2]) {
        g_frame.widths[1] = dateWidth;
        g_frame.widths[2] = timeWidth;
        ApplyParts();
        return;
    }
    SendMessageA(g_frame.bar, SB_SETTEXTA, 1, reinterpret_cast<LPARAM>(date));
    SendMessageA(g_frame.bar, SB_SETTEXTA, 2, reinterpret_cast<LPARAM>(time));
}

void Paint(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
    FillRect(dc, &client, grey);
    DeleteObject(grey);

    // The palette is made from the picture's colours for this one drawing.
    const auto* info = reinterpret_cast<const BITMAPINFO*>(g_frame.picture.data());
    std::vector<BYTE> logical(sizeof(LOGPALETTE) + 255 * sizeof(PALETTEENTRY));
    auto* palette = reinterpret_cast<LOGPALETTE*>(logical.data());
    palette->palVersion = 0x300;
    palette->palNumEntries = 256;
    for (int i = 0; i < 256; ++i)
        palette->palPalEntry[i] = {info->bmiColors[i].rgbRed, info->bmiColors[i].rgbGreen,
                                   info->bmiColors[i].rgbBlue, 0};
    HPALETTE own = CreatePalette(palette);
    HPALETTE previous = SelectPalette(dc, own, FALSE);
    RealizePalette(dc);
    int mode = SetStretchBltMode(dc, COLORONCOLOR);
    const int x = (client.right - kPictureWidth) / 2;
    const int y = (client.bottom - kPictureHeight) / 2;
    StretchDIBits(dc, x, y, kPictureWidth, kPictureHeight, 0, 0, kPictureWidth, kPictureHeight,
                  &info->bmiColors[256], info, DIB_RGB_COLORS, SRCCOPY);
    if (mode) SetStretchBltMode(dc, mode);
    SelectPalette(dc, previous, FALSE);
    DeleteObject(own);
    EndPaint(window, &paint);
}

LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        g_frame.bar = CreateWindowExA(0, STATUSCLASSNAMEA, "", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0,
                                      0, 0, 0, window, reinterpret_cast<HMENU>(kStatusBarId),
                                      GetModuleHandleA(nullptr), nullptr);
        if (!g_frame.bar) return -1;
        g_frame.widths[1] = TextWidth(g_frame.texts[1]);
        g_frame.widths[2] = TextWidth(g_frame.texts[2]);
        ApplyParts();
        UpdateClock();
        SetTimer(window, kClockTimer, 1000, nullptr);
        return 0;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: Paint(window); return 0;
    case WM_SIZE:
        if (g_frame.bar) {
            SendMessageA(g_frame.bar, WM_SIZE, 0, 0);
            ApplyParts();
        }
        return 0;
    case WM_TIMER: UpdateClock(); return 0;
    case WM_DESTROY:
        KillTimer(window, kClockTimer);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_BAR_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSA windowClass = {};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = FrameProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION));
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.lpszClassName = kFrameClass;
    if (!RegisterClassA(&windowClass)) return 1;
    HWND frame = CreateWindowExA(0, kFrameClass, "lexomo layout", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
                                 layout::BuildMenuBar(kMenu, 1000), instance, nullptr);
    if (!frame) return 1;
    ShowWindow(frame, SW_SHOWMAXIMIZED);
    UpdateWindow(frame);

    const ACCEL help = {FVIRTKEY, VK_F1, 1};
    return layout::RunAcceleratedLoop(frame, &help, 1);
}
