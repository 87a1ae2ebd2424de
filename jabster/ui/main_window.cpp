// Form1: the main window. Never seen: it sits off screen and hidden, and owns the
// notification-area icon with its menu.
#include <memory>

#include "common/win32/window_state.h"
#include "jabster/core/texts.h"
#include "jabster/resources/resource.h"
#include "jabster/ui/application.h"
#include "jabster/ui/form_kit.h"
#include "jabster/ui/tray_icon.h"

namespace jabster::ui {

namespace {

constexpr char kClassName[] = "TForm1";
constexpr UINT kHideMessage = WM_APP + 1;  // hides the window once it has been created

// TForm1: the main window's state.
struct TForm1 {
    std::unique_ptr<TTrayIcon> trayIcon1;
    HMENU popupMenuResource = nullptr;
    HMENU popupMenu1 = nullptr;
    HICON icon = nullptr;
};

// A click on the icon shows an insult.
void TrayIcon1Click(TTrayIcon&) { InsultMessage(); }
// The icon menu's "&About".
void Test11Click() { ShowAboutBox(); }
// The icon menu's "Configure".
void Configure1Click() { ShowPagesDlg(); }
// The icon menu's "&Close": ends the program.
void Test31Click(HWND window) { DestroyWindow(window); }

// At WM_CREATE: moves the window out of sight and puts the icon into the notification area.
// The hide waits for a posted message, so that the first ShowWindow of the start still finds
// the window hidden and brings up the splash (FormShow).
void FormCreate(HWND window, TForm1& form) {
    SetWindowPos(window, nullptr, -5000, 0, 214, 97, SWP_NOZORDER | SWP_NOACTIVATE);
    PostMessageA(window, kHideMessage, 0, 0);

    form.icon = static_cast<HICON>(
        LoadImageA(App().instance, MAKEINTRESOURCEA(IDI_JABSTER), IMAGE_ICON, 32, 32, 0));
    form.popupMenuResource = LoadMenuA(App().instance, MAKEINTRESOURCEA(IDM_TRAY_MENU));
    form.popupMenu1 = GetSubMenu(form.popupMenuResource, 0);

    form.trayIcon1 = std::make_unique<TTrayIcon>(App().instance);
    // Icon and tip first: activating then adds the finished icon in one call to the shell.
    form.trayIcon1->SetIcon(form.icon);
    form.trayIcon1->SetToolTip(text::kToolTip);
    form.trayIcon1->SetActive(true);
    form.trayIcon1->SetPopupMenu(form.popupMenu1, window);
    form.trayIcon1->OnClick = TrayIcon1Click;
}

// The window's first showing, at the start, brings up the splash.
void FormShow() { ShowForm(App().aboutBox1); }

// At WM_DESTROY: takes the icon away and ends the message loop.
void FormDestroy(TForm1& form) {
    form.trayIcon1.reset();  // removes the icon from the notification area
    DestroyMenu(form.popupMenuResource);
    DestroyIcon(form.icon);
    PostQuitMessage(0);
}

void OnCommand(HWND window, int id) {
    switch (id) {
    case IDM_ABOUT: return Guarded(Test11Click);
    case IDM_CONFIGURE: return Guarded(Configure1Click);
    case IDM_CLOSE: return Test31Click(window);
    }
}

LRESULT CALLBACK Form1Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    TForm1* form = suite::win32::StateOf<TForm1>(window);
    switch (message) {
    case WM_NCCREATE: suite::win32::TakeCreateState<TForm1>(window, lParam); break;
    case WM_CREATE: FormCreate(window, *form); return 0;
    case WM_SHOWWINDOW:
        if (wParam) FormShow();
        break;
    case kHideMessage: ShowWindow(window, SW_HIDE); return 0;
    case WM_COMMAND: OnCommand(window, LOWORD(wParam)); return 0;
    case WM_CLOSE: DestroyWindow(window); return 0;
    case WM_DESTROY:
        if (form) FormDestroy(*form);
        return 0;
    case WM_NCDESTROY: suite::win32::DeleteState<TForm1>(window); break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

void ShowForm1Offscreen() {
    // At -5000 and hidden again at once by the create event's deferred hide, the window could
    // not be seen: only its show event runs. Putting the window on the screen would cost
    // start-up time and show nothing.
    if (!IsWindowVisible(App().form1)) FormShow();
}

HWND CreateForm1() {
    RegisterFormClass(kClassName, Form1Proc);
    auto form = std::make_unique<TForm1>();
    return CreateForm(kClassName, text::kApplicationTitle, WS_OVERLAPPEDWINDOW, 0, 206, 70,
                      suite::win32::HandOver(form));
}

}  // namespace jabster::ui
