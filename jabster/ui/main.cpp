// jabster: an insult generator that lives in the notification area.
#include <windows.h>

#include <vector>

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

namespace {

// The program's shown windows that take input, now disabled; enabled again when it goes.
class InputHeldBack {
public:
    InputHeldBack() {
        EnumThreadWindows(GetCurrentThreadId(), Disable, reinterpret_cast<LPARAM>(&windows_));
    }
    ~InputHeldBack() {
        for (HWND window : windows_)
            if (IsWindow(window)) EnableWindow(window, TRUE);
    }
    InputHeldBack(const InputHeldBack&) = delete;
    InputHeldBack& operator=(const InputHeldBack&) = delete;

private:
    static BOOL CALLBACK Disable(HWND window, LPARAM list) {
        if (IsWindowVisible(window) && IsWindowEnabled(window)) {
            EnableWindow(window, FALSE);
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        }
        return TRUE;
    }

    std::vector<HWND> windows_;
};

// Puts the program's message box into the stay-on-top band as it comes up, whether or not it
// is activated: this Wine ignores MB_TOPMOST, and the box would open under the insult window,
// which stands on top in the middle of the screen as the box does.
class MessageBoxOnTop {
public:
    MessageBoxOnTop()
        : hook_(SetWindowsHookExA(WH_CALLWNDPROCRET, AfterMessage, nullptr, GetCurrentThreadId())) {}
    ~MessageBoxOnTop() {
        if (hook_) UnhookWindowsHookEx(hook_);
    }
    MessageBoxOnTop(const MessageBoxOnTop&) = delete;
    MessageBoxOnTop& operator=(const MessageBoxOnTop&) = delete;

private:
    static LRESULT CALLBACK AfterMessage(int code, WPARAM wParam, LPARAM lParam) {
        const auto* handled = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
        if (code == HC_ACTION && handled->message == WM_INITDIALOG &&
            GetWindow(handled->hwnd, GW_OWNER) == App().handle)
            SetWindowPos(handled->hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    HHOOK hook_;
};

}  // namespace

// The box belongs to the hidden application window, which it alone would disable: the
// program's other windows are held back while it waits, it stands above the insult window and
// the About box (which stay on top of everything), and the window the user worked in has the
// keyboard again afterwards rather than the hidden owner.
void ShowException(const std::exception& error) {
    HWND active = GetActiveWindow();
    HWND focus = GetFocus();
    {
        InputHeldBack heldBack;
        MessageBoxOnTop onTop;
        MessageBoxA(App().handle, (std::string(error.what()) + ".").c_str(), text::kApplicationTitle,
                    MB_ICONERROR | MB_OK | MB_TOPMOST);
    }
    if (!active || !IsWindowVisible(active)) return;
    SetForegroundWindow(active);
    if (focus && IsChild(active, focus)) SetFocus(focus);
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
