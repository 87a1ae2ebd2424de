#include "quirkle/ui/main_window.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "common/win32/child_control.h"
#include "common/win32/gdi.h"
#include "common/win32/program_folder.h"
#include "common/win32/settings_stores.h"
#include "common/win32/window_class.h"
#include "common/win32/window_state.h"

#include "quirkle/ui/about_dialog.h"
#include "quirkle/ui/form_support.h"
#include "quirkle/ui/law_label.h"
#include "quirkle/ui/picture.h"
#include "quirkle/ui/resource_law_table.h"
#include "quirkle/core/cls_quirkle.h"
#include "quirkle/core/law_entry.h"
#include "quirkle/core/layout.h"
#include "quirkle/resources/resource.h"
#include "quirkle/core/settings.h"
#include "quirkle/core/texts.h"
#include "quirkle/core/window_position.h"

namespace quirkle {

namespace {

constexpr char kLabelFace[] = "MS Sans Serif";
constexpr double kLawNamePoints = 13.5;
constexpr COLORREF kLawNameColor = RGB(0, 0, 128);
constexpr char kHelpFileName[] = "Quirkle96.hlp";
// The application's key in the per-user settings; its sections hold the values.
constexpr char kApplicationKey[] = "Software\\Quirkle";

struct QuirkleForm {
    explicit QuirkleForm(HINSTANCE instance) : instance(instance), table(instance) {}

    HINSTANCE instance;
    HWND window = nullptr;
    HWND lawName = nullptr;
    HWND lawText = nullptr;
    HWND exit = nullptr;
    ScreenScale scale;
    FormGeometry geometry = DesignGeometry();
    suite::win32::RegistryStore settings{HKEY_CURRENT_USER, kApplicationKey};
    ResourceLawTable table;
    std::unique_ptr<clsQuirkle> law;  // created by the first GetLaw
    Picture nerd;
    suite::win32::Font nameFont;
    suite::win32::Font textFont;
    FontStyle textFontStyle;
    suite::win32::Font buttonFont;
};

QuirkleForm* FormOf(HWND window) { return suite::win32::StateOf<QuirkleForm>(window); }

// A law that cannot be shown ends the program at once, as any run-time error does.
[[noreturn]] void EndWithError(HWND window, LawError error) {
    MessageBoxA(window, LawErrorMessage(error).c_str(), kApplicationTitle,
                MB_OK | MB_ICONSTOP | MB_TASKMODAL);
    ExitProcess(1);
}

void SetLawTextFont(QuirkleForm& form, const FontStyle& wanted) {
    if (form.textFont && wanted == form.textFontStyle) return;
    suite::win32::Font font(CreatePointFont(kLabelFace, wanted.points, wanted.bold));
    SetLabelLook(form.lawText, font, GetSysColor(COLOR_WINDOWTEXT));
    form.textFont = std::move(font);  // the label no longer uses the old one
    form.textFontStyle = wanted;
}

// Puts the window and its controls where the geometry says; the window keeps its left and top.
void ApplyGeometry(QuirkleForm& form) {
    const FormGeometry& g = form.geometry;
    SetWindowPos(form.window, nullptr, 0, 0, form.scale.PixelsX(g.width), form.scale.PixelsY(g.height),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    PlaceWindowTwips(form.lawName, g.lawName, form.scale);
    PlaceWindowTwips(form.lawText, g.lawText, form.scale);
    SetLawTextFont(form, g.lawTextFont);
    PlaceWindowTwips(form.exit, g.exit, form.scale);
    // A wider layout keeps the left edge, unless that would push the window off the screen.
    KeepOnWorkArea(form.window);
    RedrawWindow(form.window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void AdjustControls(QuirkleForm& form, const std::string& name, const std::string& display) {
    LayoutChoice choice = ChooseLayouts(display.size(), name.size(), form.scale.x);
    ApplyLayouts(form.geometry, choice, form.scale.x, form.scale.y);
    ApplyGeometry(form);
    ShowWindow(form.lawName, SW_SHOWNA);
    ShowWindow(form.lawText, SW_SHOWNA);
}

// The text label keeps its layout's height unless its text needs more: then it grows toward
// the Exit button below it, so that no line is cut. (With the screen's own bitmap "MS Sans
// Serif" a few texts need a few pixels more than their layout gives, e.g. law 156.)
void FitLawText(QuirkleForm& form, std::string text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
    RECT label, exit;
    GetWindowRect(form.lawText, &label);
    GetWindowRect(form.exit, &exit);
    const int width = label.right - label.left, height = label.bottom - label.top;
    RECT needed = {0, 0, width, 0};
    suite::win32::WindowDc dc(form.lawText);
    {
        suite::win32::Selection font(dc, form.textFont);
        DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &needed,
                  DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    }
    const int room = exit.top - label.top;
    if (needed.bottom <= height || room <= height) return;
    SetWindowPos(form.lawText, nullptr, 0, 0, width, std::min<int>(needed.bottom, room),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void GetLaw(QuirkleForm& form) {
    if (!form.law) form.law = std::make_unique<clsQuirkle>(form.table, form.settings);
    LawParts parts;
    LawError error = form.law->GetLaw(parts.name, parts.text, parts.extra);
    if (error != LawError::None) EndWithError(form.window, error);
    std::string display = DisplayText(parts);
    AdjustControls(form, parts.name, display);
    SetWindowTextA(form.lawName, parts.name.c_str());
    SetWindowTextA(form.lawText, display.c_str());
    FitLawText(form, display);
}

bool IsYes(const std::string& value) { return lstrcmpiA(value.c_str(), "Yes") == 0; }

void SetAlwaysOnTopMark(QuirkleForm& form, bool onTop) {
    CheckMenuItem(GetMenu(form.window), IDM_ALWAYS_ON_TOP,
                  MF_BYCOMMAND | (onTop ? MF_CHECKED : MF_UNCHECKED));
}

void PlaceAtStoredPosition(QuirkleForm& form) {
    RECT r;
    GetWindowRect(form.window, &r);
    int width = form.scale.TwipsX(r.right - r.left);
    WindowPlace place = PlaceWindow(form.settings.ReadOr(kSettingsSection, kKeyWindowPosition, ""),
                                    width, ScreenWidthTwips(form.scale));
    SetWindowPos(form.window, nullptr, form.scale.PixelsX(place.left), form.scale.PixelsY(place.top), 0,
                 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    KeepOnWorkArea(form.window);
}

void FormLoad(QuirkleForm& form) {
    GetLaw(form);
    bool onTop = IsYes(form.settings.ReadOr(kSettingsSection, kKeyAlwaysOnTop, "Yes"));
    SetAlwaysOnTopMark(form, onTop);
    if (onTop) SetTopmost(form.window);
    PlaceAtStoredPosition(form);
}

void ToggleAlwaysOnTop(QuirkleForm& form) {
    UINT state = GetMenuState(GetMenu(form.window), IDM_ALWAYS_ON_TOP, MF_BYCOMMAND);
    bool onTop = !(state & MF_CHECKED);
    SetAlwaysOnTopMark(form, onTop);
    if (onTop) {
        SetTopmost(form.window);
    } else {
        ClearTopmost(form.window);
    }
    form.settings.Write(kSettingsSection, kKeyAlwaysOnTop, onTop ? "Yes" : "No");
}

void ShowHelp(QuirkleForm& form) {
    // A missing help file is reported by the help program; the viewer goes on.
    std::string helpFile = suite::win32::ProgramFolder() + kHelpFileName;
    WinHelpA(form.window, helpFile.c_str(), HELP_FINDER, 1);
}

// Closing the viewer: remember where the right edge stood, release the law, end the program.
void FormUnload(QuirkleForm& form) {
    RECT r;
    GetWindowRect(form.window, &r);
    form.settings.Write(kSettingsSection, kKeyWindowPosition,
                        FormatWindowPosition(form.scale.TwipsY(r.top), form.scale.TwipsX(r.left),
                                             form.scale.TwipsX(r.right - r.left)));
    form.law.reset();
    DestroyWindow(form.window);
}

void OnCommand(QuirkleForm& form, int id) {
    switch (id) {
    case IDM_ALWAYS_ON_TOP: ToggleAlwaysOnTop(form); break;
    case IDM_FILE_NEXT_LAW:
        if (form.law) form.law->NextLaw();
        GetLaw(form);
        break;
    case IDM_FILE_PREVIOUS:
        if (form.law) form.law->PreviousLaw();
        GetLaw(form);
        break;
    case IDM_FILE_EXIT:
    case IDC_QUIRKLE_EXIT: FormUnload(form); break;
    case IDM_HELP_QUIRKLE: ShowHelp(form); break;
    case IDM_HELP_ABOUT: ShowAboutForm(form.instance, form.window); break;
    }
}

void PaintBackground(QuirkleForm& form, HDC dc) {
    RECT client;
    GetClientRect(form.window, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    const TwipRect& n = form.geometry.nerd;
    form.nerd.Draw(dc, form.scale.PixelsX(n.left), form.scale.PixelsY(n.top),
                   form.scale.PixelsX(n.width), form.scale.PixelsY(n.height));
}

void OnPaint(QuirkleForm& form) {
    suite::win32::PaintDc dc(form.window);
    PaintBackground(form, dc);
}

bool OnCreate(HWND window, QuirkleForm& form) {
    form.window = window;
    form.scale = CurrentScreenScale();
    form.nerd.Load(form.instance, IDB_NERD);
    form.lawName = CreateLawLabel(window, IDC_QUIRKLE_LAW_NAME, DT_CENTER);
    form.lawText = CreateLawLabel(window, IDC_QUIRKLE_LAW_TEXT, DT_LEFT);
    form.buttonFont.Reset(CreatePointFont(kLabelFace, 8, false));
    form.exit = suite::win32::CreateChild(window, "BUTTON", kExitCaption, WS_TABSTOP | BS_PUSHBUTTON,
                                          {0, 0, 0, 0}, IDC_QUIRKLE_EXIT, form.buttonFont);
    if (!form.lawName || !form.lawText || !form.exit) return false;
    form.nameFont.Reset(CreatePointFont(kLabelFace, kLawNamePoints, true));
    SetLabelLook(form.lawName, form.nameFont, kLawNameColor);
    // The window gets its size and its controls their places from the first law's layout,
    // before it shows: placing them here at the form's own sizes would only be done twice.
    return true;
}

LRESULT CALLBACK QuirkleFormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    QuirkleForm* form = FormOf(window);
    switch (message) {
    case WM_NCCREATE: suite::win32::TakeCreateState<QuirkleForm>(window, lParam); break;
    case WM_CREATE: return form && OnCreate(window, *form) ? 0 : -1;
    case WM_COMMAND: OnCommand(*form, LOWORD(wParam)); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: OnPaint(*form); return 0;
    case WM_PRINTCLIENT: PaintBackground(*form, reinterpret_cast<HDC>(wParam)); return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE) SetFocus(form->exit);
        return 0;
    case WM_CLOSE: FormUnload(*form); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    case WM_NCDESTROY: suite::win32::DeleteState<QuirkleForm>(window); break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

bool RegisterMainClass(HINSTANCE instance) {
    suite::win32::WindowClassLook form;
    form.icon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_QUIRKLE));
    return suite::win32::RegisterWindowClass(instance, kQuirkleFormClass, QuirkleFormProc, form) &&
           RegisterLawLabelClass(instance);
}

HWND ShowQuirkleForm(HINSTANCE instance, HWND owner) {
    auto state = std::make_unique<QuirkleForm>(instance);
    QuirkleForm& form = *state;
    HMENU menu = LoadMenuA(instance, MAKEINTRESOURCEA(IDR_MENU_QUIRKLE));
    // A fixed dialog frame: caption and system menu, no sizing, no minimise or maximise box.
    HWND window = CreateWindowExA(0, kQuirkleFormClass, kApplicationTitle,
                                  WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN, 0, 0, 0, 0,
                                  owner, menu, instance, suite::win32::HandOver(state));
    // The program ends; the form's clean-up ran in WM_NCDESTROY, or the state was never taken.
    if (!window) return nullptr;
    FormLoad(form);
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    SetForegroundWindow(window);
    return window;
}

}  // namespace quirkle
