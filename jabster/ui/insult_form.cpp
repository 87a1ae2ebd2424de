// Form2: the insult window. Every showing composes a fresh insult; the label grows with the
// wrapped text while its width stays.
#include <optional>
#include <string>

#include "resources/resource.h"
#include "ui/application.h"
#include "ui/form_kit.h"

namespace {

constexpr char kClassName[] = "TForm2";
constexpr char kCaption[] = "Insult";
constexpr char kDesignText[] = "You will be insulted in a bif way";
constexpr int kLabelLeft = 64, kLabelTop = 8, kLabelWidth = 188, kLabelHeight = 32;

struct TForm2 {
    HWND label1 = nullptr;
    HFONT labelFont = nullptr;
};

// The insult of the window's create event. The event runs at start-up, but the window itself
// is made when it is first shown, so that starting takes no longer than it must; until then
// the insult waits here. Empty when its composition failed: the label keeps its design text.
std::optional<std::string>& CreationInsult() {
    static std::optional<std::string> insult;
    return insult;
}

// The label keeps its width and takes the height of its wrapped text.
void FitLabelHeight(TForm2& form, const std::string& text) {
    HDC dc = GetDC(form.label1);
    HGDIOBJ old = SelectObject(dc, form.labelFont);
    RECT bounds = {0, 0, kLabelWidth, 0};
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &bounds,
              DT_CALCRECT | DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(form.label1, dc);
    SetWindowPos(form.label1, nullptr, kLabelLeft, kLabelTop, kLabelWidth, bounds.bottom,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetLabel(TForm2& form, const std::string& text) {
    SetWindowTextA(form.label1, text.c_str());
    FitLabelHeight(form, text);
}

// The create event, which also serves as the show event: a new insult into Label1.
void FormCreate(TForm2& form) { SetLabel(form, App().composer.InsultString()); }

void Button1Click(HWND window) { ShowWindow(window, SW_HIDE); }

void CreateControls(HWND window, TForm2& form) {
    form.labelFont = CreateFormFont(13, true);
    form.label1 = AddControl(window, "STATIC", kDesignText, SS_CENTER | SS_NOPREFIX, kLabelLeft,
                             kLabelTop, kLabelWidth, kLabelHeight, IDC_FORM2_LABEL1,
                             form.labelFont);
    AddPicture(window, IDI_PICTURE32, 12, 20, 32, IDC_FORM2_IMAGE1);
    AddControl(window, "BUTTON", "OK", BS_PUSHBUTTON | WS_TABSTOP, 268, 36, 61, 25,
               IDC_FORM2_BUTTON1);
}

LRESULT CALLBACK Form2Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    TForm2* form = FormState<TForm2>(window);
    switch (message) {
    case WM_NCCREATE:
        AttachFormState(window, lParam);
        break;
    case WM_CREATE:
        CreateControls(window, *FormState<TForm2>(window));
        if (CreationInsult()) SetLabel(*FormState<TForm2>(window), *CreationInsult());
        return 0;
    case WM_COMMAND:
        // Enter arrives as IDOK; OK is the window's only button.
        if (LOWORD(wParam) == IDC_FORM2_BUTTON1 || LOWORD(wParam) == IDOK) Button1Click(window);
        return 0;
    case WM_CLOSE:
        return 0;  // only OK closes it
    case WM_DESTROY:
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        if (form) {
            DeleteObject(form->labelFont);
            delete form;
        }
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

HWND CreateForm2() {
    RegisterFormClass(kClassName, Form2Proc);
    return CreateForm(kClassName, kCaption, WS_POPUP | WS_CAPTION | WS_CLIPCHILDREN,
                      WS_EX_DLGMODALFRAME | WS_EX_TOPMOST, 337, 113, new TForm2);
}

void ComposeCreationInsult() {
    Guarded([] { CreationInsult() = App().composer.InsultString(); });
}

void InsultMessage() {
    if (!App().form2) App().form2 = CreateForm2();
    HWND window = App().form2;
    ShowForm(window, [window] { FormCreate(*FormState<TForm2>(window)); });
}
