// AboutBox: the program's name, version and credits in a bevelled panel.
#include "common/win32/child_control.h"
#include "common/win32/window_state.h"
#include "common/win32/gdi.h"
#include "jabster/core/texts.h"
#include "jabster/resources/resource.h"
#include "jabster/ui/application.h"
#include "jabster/ui/credits.h"
#include "jabster/ui/form_kit.h"

namespace jabster::ui {

namespace {

constexpr char kClassName[] = "TAboutBox";

// TAboutBox: the About box's state.
struct TAboutBox {
    // Filled by AddCredits when the controls are made and read again by CreditsColor each time a
    // static control asks for its colours.
    Credits credits;
};

// "OK" (and Enter, Escape and the close box) hide the box.
void OKButtonClick(HWND window) { ShowWindow(window, SW_HIDE); }

void CreateControls(HWND window, TAboutBox& box) {
    // Panel at (8, 8), 281 x 201: its contents are placed relative to it.
    AddPicture(window, IDI_PICTURE45, 8 + 24, 8 + 16, 45, IDC_ABOUT_PROGRAMICON);
    // Takes the panel's origin (8, 8) itself, while the picture above adds its own offset of 24
    // and 16 to that origin.
    AddCredits(window, box.credits, 8, 8, {56, 72}, COLOR_ACTIVECAPTION);
    HWND ok = suite::win32::CreateChild(window, "BUTTON", text::kOk, BS_DEFPUSHBUTTON | WS_TABSTOP,
                                        {115, 212, 75, 25}, IDOK, App().font);
    SetFocus(ok);
}

void OnPaint(HWND window) {
    suite::win32::PaintDc dc(window);
    // Same rectangle as the panel: 8 + 281 = 289 wide and 8 + 201 = 209 down, so the OK button at
    // y 212 sits just below it.
    DrawPanelBevel(dc, {8, 8, 8 + 281, 8 + 201});
}

LRESULT CALLBACK AboutBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null until WM_NCCREATE has stored the state, which is why the colour case checks it.
    TAboutBox* box = suite::win32::StateOf<TAboutBox>(window);
    switch (message) {
    // Falls through to DefWindowProcA, because returning 0 from WM_NCCREATE would abort creation.
    case WM_NCCREATE: suite::win32::TakeCreateState<TAboutBox>(window, lParam); break;
    case WM_CREATE: CreateControls(window, *box); return 0;
    case WM_PAINT: OnPaint(window); return 0;
    case WM_CTLCOLORSTATIC:
        if (box)
            return CreditsColor(box->credits, reinterpret_cast<HWND>(lParam),
                                reinterpret_cast<HDC>(wParam));
        break;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) OKButtonClick(window);
        return 0;
    // Hides instead of letting DefWindowProcA destroy the window, so App().aboutBox keeps a live
    // handle.
    case WM_CLOSE: OKButtonClick(window); return 0;
    // The state is freed, then the default handling still runs.
    case WM_NCDESTROY: suite::win32::DeleteState<TAboutBox>(window); break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

HWND CreateAboutBox() {
    RegisterFormClass(kClassName, AboutBoxProc);
    auto form = std::make_unique<TAboutBox>();
    return CreateForm(kClassName, text::kAboutCaption,
                      WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
                      WS_EX_DLGMODALFRAME | WS_EX_TOPMOST, 298, 241, suite::win32::HandOver(form));
}

void ShowAboutBox() {
    // Made on first use only; later calls show the same hidden window again.
    if (!App().aboutBox) App().aboutBox = CreateAboutBox();
    ShowForm(App().aboutBox);
}

}  // namespace jabster::ui
