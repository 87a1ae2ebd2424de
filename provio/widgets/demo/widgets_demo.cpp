// A small program that carries the window components the way the proverb program's main
// window does: toolbar, status line, a 3D frame, a menu and a dialog the CTL3D library
// dresses. The Windows tests drive it.
#include "common/win32/dialog_colours.h"
#include "common/win32/gdi.h"
#include "common/win32/window_class.h"
#include "provio/ctl3d/ctl3d.h"
#include "provio/widgets/widgets.h"
#include "provio/widgets/demo/widgets_demo.h"

#include <cstdio>

using namespace provio;

namespace {

const char kClassName[] = "WidgetsDemoClass";

// State that WinMain and the window procedure share; the instance is set before any window or
// dialog is made.
struct DemoWindow {
    HINSTANCE instance = nullptr;
    Toolbar toolbar;
    StatusLine status;
};

DemoWindow g_demo;

// What DemoDialogProc needs at WM_INITDIALOG: the window to place the dialog over (null for none)
// and the vertical offset.
struct DialogRequest {
    HWND owner;
    int offset;
};

INT_PTR CALLBACK DemoDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        const DialogRequest* request = reinterpret_cast<const DialogRequest*>(lParam);
        // request points into RunDialog's frame, which stays alive because DialogBoxParamA is
        // modal.
        PlaceDialog(dialog, request->owner, request->offset);
        SendDlgItemMessageA(dialog, DEMO_DIALOG_LIST, LB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>("Morgenstund hat Gold im Mund"));
        return TRUE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            // The dialog's result is the id of the button that closed it, IDOK or IDCANCEL.
            EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        return FALSE;
    default:
        // No colour answers here: the grey look of this dialog comes from CTL3D32.DLL.
        return FALSE;
    }
}

void RunDialog(HWND main, HWND placeOwner, int offset) {
    DialogRequest request{placeOwner, offset};
    DialogBoxParamA(g_demo.instance, MAKEINTRESOURCEA(DEMO_DIALOG), main, DemoDialogProc,
                    reinterpret_cast<LPARAM>(&request));
}

void OnCreate(HWND main) {
    // Made before the list it surrounds. The frame answers HTTRANSPARENT to hit tests, so clicks
    // inside it still reach the list.
    CreateWindowA(kBorderClassName, "", WS_CHILD | WS_VISIBLE, 12, 41, 497, 276, main,
                  reinterpret_cast<HMENU>(DEMO_BORDER), g_demo.instance, nullptr);
    HWND list = CreateWindowA(
        "listbox", "", WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_NOTIFY | LBS_USETABSTOPS, 26, 65, 450,
        115, main, reinterpret_cast<HMENU>(DEMO_LIST), g_demo.instance, nullptr);
    // The leading tab uses the list's tab stops (LBS_USETABSTOPS), so the text starts at the first
    // stop.
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(" \tA friend in need"));
    // Runs after the children exist, so the CTL3D library can take over the frame and the list
    // made above.
    Ctl3dSubclassDlg(main, CTL3D_ALL);
    g_demo.toolbar.EnableButton(1031, false);
}

void OnPaint(HWND main) {
    suite::win32::PaintDc dc(main);
    g_demo.toolbar.PaintBand(main, dc);
    g_demo.status.PaintSeparator(main, dc);
}

void OnCommand(HWND main, int id) {
    switch (id) {
    // Three fixed states for the tests, half, empty and full, each given as a value out of 100.
    case DEMO_CMD_PROGRESS_HALF: g_demo.status.Progress(50, 100); return;
    case DEMO_CMD_PROGRESS_EMPTY: g_demo.status.Progress(0, 100); return;
    case DEMO_CMD_PROGRESS_FULL: g_demo.status.Progress(100, 100); return;
    // The offsets 0 and 80 match a dialog placed plainly and the search dialog's
    // kSearchDialogOffset. The null owner tries placement with no window to place over.
    case DEMO_CMD_DIALOG: RunDialog(main, main, 0); return;
    case DEMO_CMD_DIALOG_SEARCH: RunDialog(main, main, 80); return;
    case DEMO_CMD_DIALOG_NO_OWNER: RunDialog(main, nullptr, 0); return;
    case DEMO_CMD_MESSAGE:
        MessageBoxA(main, "Kein Sprichwort markiert !", "Fehler", MB_OK | MB_ICONERROR);
        return;
    // Destroying the window leads to WM_DESTROY, whose PostQuitMessage ends the message loop in
    // WinMain.
    case 1009: DestroyWindow(main); return;
    default: break;
    }
    // Any other command that belongs to a toolbar button shows its id in the status line, for
    // example "Befehl 1031"; snprintf cuts the text at 39 characters.
    if (widgets::ToolButtonOrder(id) >= 0) {
        char text[40];
        std::snprintf(text, sizeof text, "Befehl %d", id);
        g_demo.status.SetText(text);
    }
}

// Keeps the header's bare number in step with WM_APP + 1, which the tests send.
static_assert(DEMO_MSG_TOOLTIPS_QUICK == WM_APP + 1, "the tests' message is the first private one");

LRESULT CALLBACK DemoWndProc(HWND main, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT answer = 0;
    // The toolbar sees each message first, and a message it answers goes no further. The status
    // line then sees every remaining message but never stops one, so its WM_CREATE work runs
    // before OnCreate.
    if (g_demo.toolbar.Filter(main, message, wParam, lParam, &answer)) return answer;
    g_demo.status.Filter(main, message, wParam, lParam);
    // Grey colour answers for the controls of the main window itself, before the switch.
    if (INT_PTR brush = suite::win32::GreyDialogColours(message, wParam)) return brush;
    switch (message) {
    case WM_CREATE: OnCreate(main); return 0;
    case WM_PAINT: OnPaint(main); return 0;
    case WM_MENUSELECT: g_demo.status.ShowMenuItemText(wParam, lParam); return 0;
    case WM_COMMAND: OnCommand(main, LOWORD(wParam)); return 0;
    case WM_SYSCOLORCHANGE: Ctl3dColorChange(); return 0;
    // Answers 1 while the toolbar's tips show at once, so a test can poll instead of waiting out
    // the reset timer.
    case DEMO_MSG_TOOLTIPS_QUICK: return g_demo.toolbar.Quick() ? 1 : 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcA(main, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    g_demo.instance = instance;
    suite::win32::WindowClassLook look;
    look.icon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_PROVIO_MAIN));
    look.background = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    look.menu = "DemoMenu";
    // The border class must exist before the main window, because OnCreate and the status line
    // make QX_3DBorder children during CreateWindowA.
    if (!suite::win32::RegisterWindowClass(instance, kClassName, DemoWndProc, look) ||
        !RegisterBorderClass(instance))
        return 0;
    // CTL3D is registered and set to dress this instance's dialogs before any dialog opens; it is
    // unregistered after the loop ends.
    Ctl3dRegister(instance);
    Ctl3dAutoSubclass(instance);
    // The components need the instance before WM_CREATE, which arrives inside CreateWindowA.
    g_demo.toolbar.SetInstance(instance);
    g_demo.status.SetInstance(instance);
    HWND main =
        CreateWindowA(kClassName, "Komponentenprobe", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                      CW_USEDEFAULT, CW_USEDEFAULT, 525, 386, nullptr, nullptr, instance, nullptr);
    if (!main) return 0;
    ShowWindow(main, show);
    UpdateWindow(main);
    MSG msg;
    // GetMessageA returns 0 on WM_QUIT and -1 on an error, and either ends the loop.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    Ctl3dUnregister(instance);
    // After WM_QUIT this is the code given to PostQuitMessage, 0 here.
    return static_cast<int>(msg.wParam);
}
