/*
 * The main window runs the installer as a chain of steps, each a private message the window posts
 * to itself, so one step's modal dialog returns before the next starts. The SetupWindow state is
 * attached at WM_NCCREATE and carries the window handle and the destination from step to step.
 * Success registers the program item and then shows Okexit; both exits destroy the window, and the
 * quit message with 0 ends WinMain's loop.
 */
#include "setup/ui/main_window.h"

#include "common/win32/gdi.h"
#include "common/win32/window_class.h"
#include "common/win32/window_state.h"
#include "setup/ui/dialogs.h"
#include "setup/ui/installer.h"
#include "setup/resources/resource.h"

namespace setup {

namespace {

// The lettering's face at a height and weight, italic.
suite::win32::Font LetteringFont(int height, int weight) {
    // A positive height is the cell height in logical units; a width of 0 keeps the face's own
    // proportions.
    return suite::win32::Font(CreateFontA(height, 0, 0, 0, weight, TRUE, FALSE, FALSE, ANSI_CHARSET,
                                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                          VARIABLE_PITCH | FF_SWISS, "ARIAL"));
}

// White above left, black below right and the face in grey between: the text looks cut in.
void DrawEngraved(HDC dc, int x, int y, const char* text) {
    const int length = lstrlenA(text);
    // The grey face is drawn last, one pixel in, so only the top-left white edge and the
    // bottom-right black edge show around it.
    SetTextColor(dc, RGB(255, 255, 255));
    TextOutA(dc, x, y, text, length);
    SetTextColor(dc, RGB(0, 0, 0));
    TextOutA(dc, x + 2, y + 2, text, length);
    SetTextColor(dc, RGB(192, 192, 192));
    TextOutA(dc, x + 1, y + 1, text, length);
}

LRESULT OnPaint(HWND window) {
    suite::win32::PaintDc dc(window);
    SetBkMode(dc, TRANSPARENT);
    int lineTop = 0;
    {
        // The selection is declared after the font, so it is undone first and the font is never
        // deleted while still selected.
        suite::win32::Font big = LetteringFont(100, FW_BOLD);
        suite::win32::Selection selected(dc, big);
        DrawEngraved(dc, 25, 15, "Provio");
        TEXTMETRICA metrics;
        GetTextMetricsA(dc, &metrics);
        // The big line starts at 15, so with a tmHeight of 100 the small line starts at 115,
        // directly below it.
        lineTop = metrics.tmHeight;
    }
    {
        suite::win32::Font small = LetteringFont(40, FW_NORMAL);
        suite::win32::Selection selected(dc, small);
        DrawEngraved(dc, 25, lineTop + 15, "Provio für WindowsNT 3.x V1.0");
    }
    return 0;
}

// The step arrives only after the current handler returns to the message loop.
void Next(SetupWindow& setup, UINT step) { PostMessageA(setup.window, step, 0, 0); }

void Finish(SetupWindow& setup) { DestroyWindow(setup.window); }

void OnStep(SetupWindow& setup, UINT step) {
    switch (step) {
    case kStepWelcome:
        Next(setup, RunWillkommenDialog(setup.window) ? kStepDestination : kStepFailureExit);
        break;
    case kStepDestination:
        Next(setup, RunDestpathDialog(setup.window, setup.destination) ? kStepCopy : kStepFailureExit);
        break;
    case kStepCopy: {
        // Its destructor removes what was written unless the copy finished, before the failure
        // step runs.
        Installation installation(setup.destination);
        const bool installed = installation.Begin() && RunCopyDialog(setup.window, installation);
        Next(setup, installed ? kStepSuccessExit : kStepFailureExit);
        break;
    }
    case kStepSuccessExit:
        RegisterProgramItem(setup.destination);
        RunOkexitDialog(setup.window);
        Finish(setup);
        break;
    case kStepFailureExit:
        RunFehlerexitDialog(setup.window);
        Finish(setup);
        break;
    }
}

}  // namespace

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The creation data carries the address of WinMain's state; messages before this one find no
    // state.
    if (message == WM_NCCREATE) {
        // The state lives in WinMain for the whole run; the window only refers to it.
        suite::win32::AttachCreateState<SetupWindow>(window, lParam)->window = window;
        return DefWindowProcA(window, message, wParam, lParam);
    }
    SetupWindow* setup = suite::win32::StateOf<SetupWindow>(window);
    if (!setup) return DefWindowProcA(window, message, wParam, lParam);
    switch (message) {
    case WM_CREATE:
        SetWindowTextA(window, kWindowTitle);
        Next(*setup, kStepWelcome);
        return 0;
    case WM_PAINT: return OnPaint(window);
    case kStepWelcome:
    case kStepFailureExit:
    case kStepDestination:
    case kStepSuccessExit:
    case kStepCopy: OnStep(*setup, message); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

bool RegisterMainClass(HINSTANCE instance) {
    suite::win32::WindowClassLook look;
    look.icon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_SETUP));
    // The stock grey matches the grey of the dialogs.
    look.background = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    return suite::win32::RegisterWindowClass(instance, kClassName, MainWndProc, look);
}

}  // namespace setup
