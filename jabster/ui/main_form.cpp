// Form1: the main window. Never seen: it sits off screen and hidden, and owns the
// notification-area icon with its menu.
#include <memory>

#include "resources/resource.h"
#include "ui/application.h"
#include "ui/form_kit.h"
#include "ui/tray_icon.h"

namespace {

constexpr char kClassName[] = "TForm1";
constexpr char kToolTip[] = "Jabbo!!!";
constexpr UINT kHideMessage = WM_APP + 1;  // the deferred hide of the create event

struct TForm1 {
    std::unique_ptr<TTrayIcon> trayIcon1;
    HMENU popupMenuResource = nullptr;
    HMENU popupMenu1 = nullptr;
    HICON icon = nullptr;
};

void TrayIcon1Click(TTrayIcon&) { InsultMessage(); }
void Test11Click() { ShowAboutBox(); }
void Configure1Click() { ShowPagesDlg(); }
void Test31Click(HWND window) { DestroyWindow(window); }

// Moves the window out of sight; the hide is deferred, as the framework's would be, so that
// the first show still fires the show event.
void FormCreate(HWND window, TForm1& form) {
    SetWindowPos(window, nullptr, -5000, 0, 214, 97, SWP_NOZORDER | SWP_NOACTIVATE);
    PostMessageA(window, kHideMessage, 0, 0);

    form.icon = static_cast<HICON>(LoadImageA(App().instance, MAKEINTRESOURCEA(IDI_JABSTER),
                                              IMAGE_ICON, 32, 32, 0));
    form.popupMenuResource = LoadMenuA(App().instance, MAKEINTRESOURCEA(IDM_POPUPMENU1));
    form.popupMenu1 = GetSubMenu(form.popupMenuResource, 0);

    form.trayIcon1 = std::make_unique<TTrayIcon>(App().instance);
    // Icon and tip first: activating then adds the finished icon in one call to the shell.
    form.trayIcon1->SetIcon(form.icon);
    form.trayIcon1->SetToolTip(kToolTip);
    form.trayIcon1->SetActive(true);
    form.trayIcon1->SetPopupMenu(form.popupMenu1, window);
    form.trayIcon1->OnClick = TrayIcon1Click;
}

void FormShow() { ShowForm(App().aboutBox1); }

void FormDestroy(TForm1& form) {
    form.trayIcon1.reset();  // removes the icon from the notification area
    DestroyMenu(form.popupMenuResource);
    DestroyIcon(form.icon);
    delete &form;
    PostQuitMessage(0);
}

void OnCommand(HWND window, int id) {
    switch (id) {
    case IDM_TEST11_ABOUT: return Guarded(Test11Click);
    case IDM_CONFIGURE1: return Guarded(Configure1Click);
    case IDM_TEST31_CLOSE: return Test31Click(window);
    }
}

LRESULT CALLBACK Form1Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    TForm1* form = FormState<TForm1>(window);
    switch (message) {
    case WM_NCCREATE:
        AttachFormState(window, lParam);
        break;
    case WM_CREATE:
        FormCreate(window, *FormState<TForm1>(window));
        return 0;
    case WM_SHOWWINDOW:
        if (wParam) FormShow();
        break;
    case kHideMessage:
        ShowWindow(window, SW_HIDE);
        return 0;
    case WM_COMMAND:
        OnCommand(window, LOWORD(wParam));
        return 0;
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        if (form) FormDestroy(*form);
        return 0;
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
    return CreateForm(kClassName, kApplicationTitle, WS_OVERLAPPEDWINDOW, 0, 206, 70,
                      new TForm1);
}
