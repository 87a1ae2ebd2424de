// AboutBox1: the start-up splash. Its timer runs from creation and hides it after three
// seconds; later ticks find it hidden already.
#include "common/win32/window_state.h"
#include "common/win32/gdi.h"
#include "jabster/resources/resource.h"
#include "jabster/ui/application.h"
#include "jabster/ui/credits.h"
#include "jabster/ui/form_kit.h"

namespace jabster::ui {

namespace {

constexpr char kClassName[] = "TAboutBox1";
constexpr UINT_PTR kTimer1 = 1;         // Timer1: hides the splash
constexpr UINT kTimer1Interval = 3000;  // milliseconds

// TAboutBox1: the splash's state.
struct TAboutBox1 {
    // Credits are laid out at creation and looked up again when their static controls ask for
    // colors.
    Credits credits;
};

void Timer1Timer(HWND window) { ShowWindow(window, SW_HIDE); }

void CreateControls(HWND window, TAboutBox1& splash) {
    // Panel at (4, 4), 297 x 141.
    AddPicture(window, IDI_PICTURE45, 4 + 24, 4 + 16, 45, IDC_ABOUT_PROGRAMICON);
    AddCredits(window, splash.credits, 4, 4, {60, 72}, COLOR_INACTIVECAPTION);
    // The timer starts here, at creation, whether or not the splash is shown yet.
    SetTimer(window, kTimer1, kTimer1Interval, nullptr);
}

void OnPaint(HWND window) {
    suite::win32::PaintDc dc(window);
    RECT client;
    GetClientRect(window, &client);
    DrawRaisedBevel(dc, client);
    // The panel sits 4 pixels in on each side, so 4 + 297 + 4 = 305 and 4 + 141 + 4 = 149 give the
    // form's size.
    DrawPanelBevel(dc, {4, 4, 4 + 297, 4 + 141});
}

LRESULT CALLBACK AboutBox1Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_CREATE relies on WM_NCCREATE having taken the state first, while the color case checks
    // for null before using it.
    TAboutBox1* splash = suite::win32::StateOf<TAboutBox1>(window);
    switch (message) {
    // The break passes WM_NCCREATE on to DefWindowProcA, which lets creation go on.
    case WM_NCCREATE: suite::win32::TakeCreateState<TAboutBox1>(window, lParam); break;
    case WM_CREATE: CreateControls(window, *splash); return 0;
    case WM_PAINT: OnPaint(window); return 0;
    case WM_CTLCOLORSTATIC:
        if (splash)
            return CreditsColor(splash->credits, reinterpret_cast<HWND>(lParam),
                                reinterpret_cast<HDC>(wParam));
        break;
    case WM_TIMER:
        // The timer is never killed on a tick, so it keeps firing and each later tick hides an
        // already hidden window.
        if (wParam == kTimer1) Timer1Timer(window);
        return 0;
    // Closing only hides the splash, so the window and its state stay alive.
    case WM_CLOSE: ShowWindow(window, SW_HIDE); return 0;
    case WM_DESTROY: KillTimer(window, kTimer1); return 0;
    // The state is freed on the last message the window receives.
    case WM_NCDESTROY: suite::win32::DeleteState<TAboutBox1>(window); break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

HWND CreateAboutBox1() {
    RegisterFormClass(kClassName, AboutBox1Proc);
    auto form = std::make_unique<TAboutBox1>();
    return CreateForm(kClassName, "", WS_POPUP | WS_CLIPCHILDREN, 0, 305, 149,
                      suite::win32::HandOver(form));
}

}  // namespace jabster::ui
