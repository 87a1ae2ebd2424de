// Form2: the insult window. Every showing composes a fresh insult; the label grows with the
// wrapped text while its width stays.
#include <optional>
#include <string>

#include "common/win32/child_control.h"
#include "common/win32/gdi.h"
#include "common/win32/window_state.h"
#include "jabster/core/texts.h"
#include "jabster/resources/resource.h"
#include "jabster/ui/application.h"
#include "jabster/ui/form_kit.h"

namespace jabster::ui {

namespace {

constexpr char kClassName[] = "TForm2";
constexpr int kLabelLeft = 64, kLabelTop = 8, kLabelWidth = 188, kLabelHeight = 32;

// TForm2: the insult window's state.
struct TForm2 {
    HWND label1 = nullptr;  // the insult
    suite::win32::Font labelFont;
};

// The insult of the window's create event. The event runs at start-up, but the window itself
// is made when it is first shown, so that starting takes no longer than it must; until then
// the insult waits here. Empty when its composition failed: the label keeps its first text.
std::optional<std::string>& CreationInsult() {
    static std::optional<std::string> insult;
    return insult;
}

// The label keeps its width and takes the height of its wrapped text.
void FitLabelHeight(TForm2& form, const std::string& text) {
    RECT bounds = {0, 0, kLabelWidth, 0};
    {
        suite::win32::WindowDc dc(form.label1);
        suite::win32::Selection font(dc, form.labelFont);
        DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &bounds,
                  DT_CALCRECT | DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    }
    SetWindowPos(form.label1, nullptr, kLabelLeft, kLabelTop, kLabelWidth, bounds.bottom,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetLabel(TForm2& form, const std::string& text) {
    SetWindowTextA(form.label1, text.c_str());
    FitLabelHeight(form, text);
}

// At WM_CREATE and at every showing: a new insult into Label1.
void FormCreate(TForm2& form) { SetLabel(form, App().composer.InsultString()); }

// "OK" hides the window.
void Button1Click(HWND window) { ShowWindow(window, SW_HIDE); }

void CreateControls(HWND window, TForm2& form) {
    form.labelFont = CreateFormFont(13, true);
    form.label1 = suite::win32::CreateChild(
        window, "STATIC", text::kInsultPlaceholder, SS_CENTER | SS_NOPREFIX,
        {kLabelLeft, kLabelTop, kLabelWidth, kLabelHeight}, IDC_INSULT_TEXT, form.labelFont);
    AddPicture(window, IDI_PICTURE32, 12, 20, 32, IDC_INSULT_PICTURE);
    suite::win32::CreateChild(window, "BUTTON", text::kOk, BS_PUSHBUTTON | WS_TABSTOP, {268, 36, 61, 25},
                              IDC_INSULT_OK, App().font);
}

LRESULT CALLBACK Form2Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    TForm2* form = suite::win32::StateOf<TForm2>(window);
    switch (message) {
    case WM_NCCREATE: suite::win32::TakeCreateState<TForm2>(window, lParam); break;
    case WM_CREATE:
        CreateControls(window, *form);
        if (CreationInsult()) SetLabel(*form, *CreationInsult());
        return 0;
    case WM_COMMAND:
        // Enter arrives as IDOK; OK is the window's only button.
        if (LOWORD(wParam) == IDC_INSULT_OK || LOWORD(wParam) == IDOK) Button1Click(window);
        return 0;
    case WM_CLOSE: return 0;  // only OK closes it
    case WM_NCDESTROY: suite::win32::DeleteState<TForm2>(window); break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

HWND CreateForm2() {
    RegisterFormClass(kClassName, Form2Proc);
    auto form = std::make_unique<TForm2>();
    return CreateForm(kClassName, text::kInsultCaption, WS_POPUP | WS_CAPTION | WS_CLIPCHILDREN,
                      WS_EX_DLGMODALFRAME | WS_EX_TOPMOST, 337, 113, suite::win32::HandOver(form));
}

void ComposeCreationInsult() {
    Guarded([] { CreationInsult() = App().composer.InsultString(); });
}

void InsultMessage() {
    if (!App().form2) App().form2 = CreateForm2();
    HWND window = App().form2;
    ShowForm(window, [window] { FormCreate(*suite::win32::StateOf<TForm2>(window)); });
}

}  // namespace jabster::ui
