// The main window's procedure, its creation and the calls other windows make on it. Its
// controls, scrolling, clipboard and commands each live in a main_window_*.cpp of their own.
#include "provio/ui/main_window.h"

#include "common/win32/dialog_colours.h"

#include <string>

#include "common/win32/gdi.h"
#include "common/win32/window_class.h"
#include "common/win32/window_state.h"
#include "provio/ui/main_window_parts.h"
#include "provio/ui/printing/printing.h"
#include "provio/ui/program.h"
#include "provio/ctl3d/ctl3d.h"
#include "provio/resources/resource.h"
#include "provio/app/texts.h"

namespace provio {

using suite::win32::DeleteState;
using suite::win32::StateOf;
using suite::win32::TakeCreateState;

namespace {

constexpr int kWindowWidth = 525;
constexpr int kWindowHeight = 386;

LRESULT OnCreate(MainWindow& w) {
    CreateControls(w);
    w.lineTips.Attach(w.window, [&w](POINT p) { return ListLineAt(w.listEnglish, w.listGerman, p); });
    w.firstShown = 0;
    RefreshList(w);
    SetScrollRangeFor(w, TRUE);
    SetFindNext(w, false);
    SelectLine(w, 0);
    SetFocus(w.listEnglish);
    UpdateRecordCount(w.window);
    w.marks = Marks();
    ApplyMarkItems(w);
    LoadProgramSettings();
    DefaultPrinter();
    return 0;
}

LRESULT OnPaint(MainWindow& w) {
    suite::win32::PaintDc dc(w.window);
    w.toolbar.PaintBand(w.window, dc);
    w.status.PaintSeparator(w.window, dc);
    return 0;
}

// Windows ends the process after this message when the session ends, without the message
// loop ever ending: the settings are written here, or their changes of this run are lost.
LRESULT OnEndSession(bool ending) {
    if (ending) SaveProgramSettings();
    return 0;
}

LRESULT OnDestroy(MainWindow& w) {
    HelpQuit(w.window);
    ClosePreview();
    ReleasePrinterSettings();
    PostQuitMessage(0);
    return 0;
}

}  // namespace

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        TakeCreateState<MainWindow>(window, lParam)->window = window;
        TheProgram().mainWindow = window;
    }
    MainWindow* w = StateOf<MainWindow>(window);
    if (!w) return DefWindowProcA(window, message, wParam, lParam);

    LRESULT handled = 0;
    if (w->toolbar.Filter(window, message, wParam, lParam, &handled)) return handled;
    w->status.Filter(window, message, wParam, lParam);
    w->lineTips.Filter(message, wParam);

    switch (message) {
    case WM_CREATE: return OnCreate(*w);
    case WM_PAINT: return OnPaint(*w);
    case WM_COMMAND: return OnCommand(*w, wParam, lParam);
    case WM_VSCROLL: return OnVScroll(*w, wParam, lParam);
    case WM_VKEYTOITEM: return OnListKey(*w, LOWORD(wParam), HIWORD(wParam));
    case WM_MENUSELECT: w->status.ShowMenuItemText(wParam, lParam); return 0;
    case WM_ACTIVATE:
        // Focus to the list on activation; on deactivation it would pull the window forward
        // again over the dialog or message box that took it.
        if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)) SetFocus(w->listEnglish);
        return 0;
    case WM_ENDSESSION: return OnEndSession(wParam != FALSE);
    case WM_SYSCOLORCHANGE: Ctl3dColorChange(); return 0;
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLORSTATIC: return suite::win32::GreyDialogColours(message, wParam);
    case WM_DESTROY: return OnDestroy(*w);
    case WM_NCDESTROY:
        DeleteState<MainWindow>(window);
        TheProgram().mainWindow = nullptr;
        return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

bool RegisterProgramClasses(HINSTANCE instance) {
    suite::win32::WindowClassLook main;
    main.icon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_PROVIO_MAIN));
    main.background = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    main.menu = "MainMenue";  // the main window's menu in the resource script
    return suite::win32::RegisterWindowClass(instance, kMainClassName, MainWndProc, main) &&
           RegisterPreviewClass(instance) && RegisterBorderClass(instance);
}

HWND CreateMainWindow(HINSTANCE instance) {
    // The window owns its state from WM_NCCREATE on and deletes it at WM_NCDESTROY.
    auto state = std::make_unique<MainWindow>();
    state->toolbar.SetInstance(instance);
    state->status.SetInstance(instance);
    return CreateWindowExA(0, kMainClassName, kMainTitle,
                           WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, CW_USEDEFAULT,
                           CW_USEDEFAULT, kWindowWidth, kWindowHeight, nullptr, nullptr, instance,
                           suite::win32::HandOver(state));
}

void UpdateRecordCount(HWND main) {
    MainWindow* w = StateOf<MainWindow>(main);
    if (!w) return;
    SetDlgItemTextA(main, IDC_RECORD_COUNT, std::to_string(Engine().DbCount()).c_str());
    SetScrollRangeFor(*w, FALSE);
}

void ShowProgress(HWND main, long value, long total) {
    MainWindow* w = StateOf<MainWindow>(main);
    if (!w) return;
    w->status.Progress(value, total);
    // The bar is drawn from inside a long loop that handles no messages. Some window systems
    // (Wine among them) put window drawing on the screen only when the thread looks at its
    // queue, so look without removing anything: no message is handled early.
    MSG pending;
    PeekMessageA(&pending, nullptr, 0, 0, PM_NOREMOVE);
}

}  // namespace provio
