/*
 * Registers the main window class and creates the window with the settings as its creation
 * parameter. On WM_CREATE the window keeps the settings in a heap MainFrame stored in its user
 * data. Each paint fills the client area grey and centres the background picture that the settings
 * name. WM_DESTROY frees that state and posts the quit message that ends the message loop.
 */
#include "main_frame.h"

#include "lexomo_settings.h"
#include "picture.h"

namespace lexomo {
namespace {

struct MainFrame {
    LexomoSettings* settings = nullptr;
};

MainFrame* FrameOf(HWND window) {
    return reinterpret_cast<MainFrame*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

LRESULT OnCreate(HWND window, const CREATESTRUCTA* create) {
    // lpCreateParams is the settings pointer that CreateMainFrame passes to CreateWindowExA.
    auto* frame = new MainFrame{static_cast<LexomoSettings*>(create->lpCreateParams)};
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(frame));
    return 0;
}

// Grey, then the background picture of the settings centred; loaded anew every time.
LRESULT OnPaint(HWND window, MainFrame& frame) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
    FillRect(dc, &client, grey);
    DeleteObject(grey);
    // The picture is loaded on every paint, so a changed background setting shows at the next
    // repaint.
    Picture background(LoadBmpOrGif(frame.settings->BackgroundForMainWindow()));
    DrawCentred(dc, client, background);
    EndPaint(window, &paint);
    return 0;
}

LRESULT CALLBACK MainFrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    MainFrame* frame = FrameOf(window);
    switch (message) {
    case WM_CREATE: return OnCreate(window, reinterpret_cast<const CREATESTRUCTA*>(lParam));
    case WM_ERASEBKGND: return 1;  // the paint fills everything
    case WM_PAINT:
        // A paint that arrives before WM_CREATE has stored the state falls to DefWindowProcA.
        if (frame) return OnPaint(window, *frame);
        break;
    case WM_DESTROY:
        delete frame;
        // The user data is cleared so that any later message finds no state instead of freed
        // memory.
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        // This ends the GetMessageA loop of WinMain.
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

bool RegisterMainFrame(HINSTANCE instance) {
    WNDCLASSA windowClass = {};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = MainFrameProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION));
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.lpszClassName = kMainWindowClass;
    return RegisterClassA(&windowClass) != 0;
}

HWND CreateMainFrame(HINSTANCE instance, LexomoSettings& settings) {
    return CreateWindowExA(0, kMainWindowClass, kMainWindowTitle, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance,
                           &settings);
}

}  // namespace lexomo
