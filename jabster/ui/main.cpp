// jabster: an insult generator that lives in the notification area.
#include <windows.h>

#include "common/win32/window_class.h"
#include "jabster/core/texts.h"
#include "jabster/resources/resource.h"
#include "jabster/ui/application.h"
#include "jabster/ui/form_kit.h"

namespace jabster::ui {

Application& App() {
    static Application application;
    return application;
}

void ShowException(const std::exception& error) {
    MessageBoxA(App().handle, (std::string(error.what()) + ".").c_str(), text::kApplicationTitle,
                MB_ICONERROR | MB_OK);
}

void ProcessMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

namespace {

constexpr char kApplicationClass[] = "TApplication";

// The application's own top-level window: it would carry the taskbar button, so it stays
// hidden, and it owns every form so that none of them gets a button either.
HWND CreateApplicationWindow() {
    suite::win32::WindowClassLook hidden;
    hidden.icon = LoadIconA(App().instance, MAKEINTRESOURCEA(IDI_JABSTER));
    hidden.arrowCursor = false;
    suite::win32::RegisterWindowClass(App().instance, kApplicationClass, DefWindowProcA, hidden);
    return CreateWindowExA(0, kApplicationClass, "", WS_POPUP | WS_CAPTION | WS_SYSMENU,
                           GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0,
                           nullptr, nullptr, App().instance, nullptr);
}

// Tab, Enter and Escape work in the form that has the message.
bool IsFormDialogMessage(MSG& message) {
    HWND root = GetAncestor(message.hwnd, GA_ROOT);
    Application& app = App();
    if (root != app.form2 && root != app.aboutBox && root != app.pagesDlg) return false;
    return IsDialogMessageA(root, &message) != FALSE;
}

int MessageLoop() {
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (IsFormDialogMessage(message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}

}  // namespace

}  // namespace jabster::ui

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    using namespace jabster::ui;
    Application& app = App();
    app.instance = instance;
    app.handle = CreateApplicationWindow();
    ShowWindow(app.handle, SW_HIDE);
    ProcessMessages();
    SetWindowTextA(app.handle, jabster::text::kApplicationTitle);
    app.font = CreateFormFont(11, false);

    // The insult window, the About box and the Options dialog are made when first asked for
    // (and then kept): the Options dialog with its pages and the common controls library behind
    // them would otherwise take a large share of the start-up, and every window made costs.
    app.form1 = CreateForm1();
    ComposeCreationInsult();  // the insult window's create event; the window follows on first use
    app.aboutBox1 = CreateAboutBox1();
    if (!app.form1) return 1;

    // The main window's show event brings up the splash.
    ShowForm1Offscreen();
    int exitCode = MessageLoop();

    DestroyWindow(app.aboutBox1);
    DestroyWindow(app.pagesDlg);
    DestroyWindow(app.aboutBox);
    DestroyWindow(app.form2);
    DestroyWindow(app.form1);
    DestroyWindow(app.handle);
    app.font.Reset();
    return exitCode;
}
