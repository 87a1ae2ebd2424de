// PagesDlg: the Options dialog. Page "Insult" edits the composition options and tries them,
// page "Archive" lists the archive and generates, clears, copies and saves it, page "Config"
// holds the batch size. Its controls are built in options_pages.cpp; here are its events.
#include "jabster/ui/options_dialog.h"

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "common/win32/clipboard.h"
#include "common/win32/window_state.h"
#include "jabster/core/archive.h"
#include "jabster/core/error.h"
#include "jabster/core/options.h"
#include "jabster/core/texts.h"
#include "jabster/ui/application.h"
#include "jabster/ui/form_kit.h"
#include "jabster/ui/save_dialog.h"

namespace jabster::ui {

namespace {

constexpr char kClassName[] = "TPagesDlg";

// Replaces the list's lines by those of the archive; the list keeps its lines if that fails.
void LoadArchiveIntoList(TPagesDlg& dlg) { dlg.archive.Show(LoadArchive(App().files)); }

OptionValues ControlValues(TPagesDlg& dlg) {
    HWND insultPage = dlg.pages[kInsultPage];
    OptionValues values;
    values.gender = SelectedItem(insultPage, kGenderGroup);
    values.intelligence = SelectedItem(insultPage, kIntelligenceGroup);
    values.looks = SelectedItem(insultPage, kLooksGroup);
    values.weight = SelectedItem(insultPage, kWeightGroup);
    values.subject = SelectedItem(insultPage, kSubjectGroup);
    values.countItem = SelectedItem(dlg.pages[kConfigPage], kCountGroup);
    char name[1024] = {};
    GetWindowTextA(dlg.subjectName, name, sizeof name);
    values.subjectOption = name;
    return values;
}

void StoreControls(TPagesDlg& dlg) { StoreOptions(App().settings, ControlValues(dlg)); }

// Every showing fills the dialog afresh from the settings file and the archive.
void FormShow(TPagesDlg& dlg) {
    HWND insultPage = dlg.pages[kInsultPage];
    OptionValues values = ControlValues(dlg);
    ReadShownOptions(App().settings, values);
    SelectItem(insultPage, kWeightGroup, values.weight);
    SelectItem(insultPage, kLooksGroup, values.looks);
    SelectItem(insultPage, kIntelligenceGroup, values.intelligence);
    SelectItem(insultPage, kGenderGroup, values.gender);
    SelectItem(insultPage, kSubjectGroup, values.subject);
    SetWindowTextA(dlg.subjectName, values.subjectOption.c_str());
    WriteShownOptions(App().settings, ControlValues(dlg));
    ReadCountItem(App().settings, values);
    SelectItem(dlg.pages[kConfigPage], kCountGroup, values.countItem);
    LoadArchiveIntoList(dlg);
}

// Button1Click: "Test" stores the options and shows an insult composed with them.
void Button1Click(TPagesDlg& dlg) {
    StoreControls(dlg);
    std::string insult = App().composer.InsultString();
    SetWindowTextA(dlg.triedInsult, insult.c_str());
}

void OKBtnClick(TPagesDlg& dlg) {
    StoreControls(dlg);
    ShowWindow(dlg.window, SW_HIDE);
}

void CancelBtnClick(TPagesDlg& dlg) { ShowWindow(dlg.window, SW_HIDE); }

void ShowPage(TPagesDlg& dlg, int shown) {
    for (int page = 0; page < kPageCount; ++page)
        ShowWindow(dlg.pages[page], page == shown ? SW_SHOW : SW_HIDE);
}

// Another tab was chosen: its page comes to the front and the archive is read again.
void PageControl1Change(TPagesDlg& dlg) {
    ShowPage(dlg, static_cast<int>(SendMessageA(dlg.pageControl1, TCM_GETCURSEL, 0, 0)));
    LoadArchiveIntoList(dlg);
}

// Button4Click: "Generate" composes the chosen number of insults into the archive. It runs to
// the end without the message loop: only the caption is redrawn meanwhile.
void Button4Click(TPagesDlg& dlg) {
    StoreControls(dlg);
    int count = NumGenerate(SelectedItem(dlg.pages[kConfigPage], kCountGroup));
    for (int i = 0; i < count; ++i) {
        App().composer.InsultString();
        SetWindowTextA(dlg.window, text::kGeneratingCaption);
    }
    LoadArchiveIntoList(dlg);
    SetWindowTextA(dlg.window, text::kOptionsCaption);
}

// Button3Click: "Clear" empties the list and the archive.
void Button3Click(TPagesDlg& dlg) {
    dlg.archive.Show({});
    ClearArchive(App().files);
}

// Button2Click: "Copy" puts the selected line, with its terminator, on the clipboard.
void Button2Click(TPagesDlg& dlg) {
    const std::vector<std::string>& lines = dlg.archive.Lines();
    int selected = dlg.archive.SelectedLine();
    if (selected < 0 || static_cast<size_t>(selected) >= lines.size())
        throw Error(text::kListIndexOutOfBounds);
    const std::string& line = lines[selected];
    if (!suite::win32::PutOnClipboard(dlg.window, CF_TEXT, line.c_str(), line.size() + 1))
        throw Error(SystemErrorText(GetLastError()));
}

// Button5Click: "Save" writes the list's lines to a text file of the user's choice.
void Button5Click(TPagesDlg& dlg) {
    std::string path;
    if (RunSaveDialog1(dlg.window, path)) SaveLines(App().files, path, dlg.archive.Lines());
}

void OnCommand(TPagesDlg& dlg, int id) {
    switch (id) {
    case IDC_OPTIONS_TEST: return Guarded([&] { Button1Click(dlg); });
    case IDOK: return Guarded([&] { OKBtnClick(dlg); });
    case IDCANCEL: return CancelBtnClick(dlg);
    case IDC_OPTIONS_GENERATE: return Guarded([&] { Button4Click(dlg); });
    case IDC_OPTIONS_CLEAR: return Guarded([&] { Button3Click(dlg); });
    case IDC_OPTIONS_COPY: return Guarded([&] { Button2Click(dlg); });
    case IDC_OPTIONS_SAVE: return Guarded([&] { Button5Click(dlg); });
    }
}

LRESULT OnNotify(TPagesDlg& dlg, NMHDR& header) {
    if (header.hwndFrom == dlg.pageControl1 && header.code == TCN_SELCHANGE)
        Guarded([&] { PageControl1Change(dlg); });
    else if (header.hwndFrom == dlg.archive.Handle() && header.code == LVN_GETDISPINFOA)
        dlg.archive.OnGetDisplayInfo(reinterpret_cast<NMLVDISPINFOA&>(header));
    return 0;
}

LRESULT CALLBACK PagesDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    TPagesDlg* dlg = suite::win32::StateOf<TPagesDlg>(window);
    switch (message) {
    case WM_NCCREATE: suite::win32::TakeCreateState<TPagesDlg>(window, lParam); break;
    case WM_CREATE: BuildOptionsControls(window, *dlg); return 0;
    case WM_NOTIFYFORMAT: return NFR_ANSI;
    case WM_COMMAND:
        if (dlg) OnCommand(*dlg, LOWORD(wParam));
        return 0;
    case WM_NOTIFY:
        if (dlg) return OnNotify(*dlg, *reinterpret_cast<NMHDR*>(lParam));
        return 0;
    case WM_MEASUREITEM:
        if (wParam != IDC_OPTIONS_ARCHIVE_LIST) break;
        ArchiveList::OnMeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_DRAWITEM:
        if (!dlg || wParam != IDC_OPTIONS_ARCHIVE_LIST) break;
        dlg->archive.OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_CLOSE:
        if (dlg) CancelBtnClick(*dlg);
        return 0;
    case WM_NCDESTROY: suite::win32::DeleteState<TPagesDlg>(window); break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// The common controls library (tab and list view) serves only this dialog, so it is loaded
// with it.
void LoadCommonControls() {
    using InitProc = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    HMODULE library = LoadLibraryA("comctl32.dll");
    FARPROC found = library ? GetProcAddress(library, "InitCommonControlsEx") : nullptr;
    if (!found) throw Error(SystemErrorText(GetLastError()));
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_TAB_CLASSES | ICC_LISTVIEW_CLASSES};
    reinterpret_cast<InitProc>(reinterpret_cast<void*>(found))(&controls);
}

}  // namespace

HWND CreatePagesDlg() {
    LoadCommonControls();
    RegisterFormClass(kClassName, PagesDlgProc);
    RegisterPageClass();
    auto form = std::make_unique<TPagesDlg>();
    return CreateForm(kClassName, text::kOptionsCaption,
                      WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
                      WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, kClientWidth, kClientHeight,
                      suite::win32::HandOver(form));
}

void ShowPagesDlg() {
    if (!App().pagesDlg) App().pagesDlg = CreatePagesDlg();
    HWND window = App().pagesDlg;
    ShowForm(window, [window] { FormShow(*suite::win32::StateOf<TPagesDlg>(window)); });
}

}  // namespace jabster::ui
