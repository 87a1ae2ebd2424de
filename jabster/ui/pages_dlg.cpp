// PagesDlg: the Options dialog. Page "Insult" edits the composition options and tries them,
// page "Archive" lists the archive and generates, clears, copies and saves it, page "Config"
// holds the batch size.
//
// The archive list is a virtual list view: it stores no items of its own and asks for the
// text of the rows it draws, so an archive of 100,000 lines or more opens at once and scrolls
// freely, every line shown. Its one column is as wide as the widest line, so that a long line
// is read whole by scrolling sideways.
#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "common/win32/child_control.h"
#include "common/win32/clipboard.h"
#include "common/win32/gdi.h"
#include "common/win32/window_state.h"
#include "core/archive.h"
#include "core/error.h"
#include "core/options.h"
#include "resources/resource.h"
#include "ui/application.h"
#include "ui/form_kit.h"

namespace {

constexpr char kClassName[] = "TPagesDlg";
constexpr char kPageClassName[] = "TTabSheet";
constexpr char kCaption[] = "Options";
constexpr char kGeneratingCaption[] = "Generating Insults...patience!";
constexpr char kSaveTitle[] = "Save Insults";
constexpr char kSaveFilter[] = "Text File\0*.txt\0";
constexpr char kSaveExtension[] = "txt";
// 47 blanks, over which the name edit lies, then "is...".
constexpr char kCustomSubjectCaption[] =
    "                                               is...";
constexpr char kListIndexError[] = "List index out of bounds";
constexpr int kClientWidth = 347, kClientHeight = 415, kBottomStrip = 34;

enum Page { kInsultPage, kArchivePage, kConfigPage, kPageCount };
const char* const kPageNames[kPageCount] = {"Insult", "Archive", "Config"};

struct RadioGroup {
    int groupId;
    int firstItemId;
    int itemCount;
};
constexpr RadioGroup kRadioGroup5{IDC_PAGES_RADIOGROUP5, IDC_PAGES_GENDER_FIRST, 3};
constexpr RadioGroup kRadioGroup1{IDC_PAGES_RADIOGROUP1, IDC_PAGES_INTELLIGENCE_FIRST, 3};
constexpr RadioGroup kRadioGroup3{IDC_PAGES_RADIOGROUP3, IDC_PAGES_WEIGHT_FIRST, 3};
constexpr RadioGroup kRadioGroup2{IDC_PAGES_RADIOGROUP2, IDC_PAGES_LOOKS_FIRST, 3};
constexpr RadioGroup kRadioGroup7{IDC_PAGES_RADIOGROUP7, IDC_PAGES_SUBJECT_FIRST, 4};
constexpr RadioGroup kRadioGroup4{IDC_PAGES_RADIOGROUP4, IDC_PAGES_COUNT_FIRST, 6};

struct TPagesDlg {
    HWND window = nullptr;
    HWND pageControl1 = nullptr;
    HWND listBox1 = nullptr;
    HWND edit1 = nullptr;
    HWND edit2 = nullptr;
    HWND pages[kPageCount] = {};
    std::map<int, HWND> controls;  // by id, across the pages
    std::vector<std::string> lines;  // what ListBox1 shows
    int narrowestColumn = 0;         // the list's width inside its vertical scroll bar
    int charWidths[256] = {};        // of the list's font, by byte
};

// ---- building the pages ---------------------------------------------------------------------

// A page is a window of its own over the page control's display area, so that it paints its
// background under its controls; what its controls report goes on to the dialog.
LRESULT CALLBACK TabSheetProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
        return SendMessageA(GetParent(window), message, wParam, lParam);
    case WM_NOTIFYFORMAT:
        return NFR_ANSI;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND AddToPage(TPagesDlg& dlg, Page page, const char* className, const char* text, DWORD style,
               int x, int y, int width, int height, int id, DWORD exStyle = 0) {
    HWND control = suite::win32::CreateChild(dlg.pages[page], className, text, style,
                                             {x, y, width, height}, id, App().font, exStyle);
    dlg.controls[id] = control;
    return control;
}

HWND ControlOf(const TPagesDlg& dlg, int id) {
    auto found = dlg.controls.find(id);
    return found == dlg.controls.end() ? nullptr : found->second;
}

// A group box with its items laid out in columns, filled column by column.
void AddRadioGroup(TPagesDlg& dlg, Page page, const RadioGroup& group, const char* caption,
                   const std::vector<const char*>& items, int x, int y, int width, int height,
                   int columns = 1) {
    HWND box = AddToPage(dlg, page, "BUTTON", caption, BS_GROUPBOX, x, y, width, height, group.groupId);
    // Underneath its items, so that an item may clip itself against what lies over it.
    SetWindowPos(box, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    const int top = 16, bottom = 4, left = 8;
    int rows = (group.itemCount + columns - 1) / columns;
    int itemHeight = (height - top - bottom) / rows;
    int columnWidth = (width - left) / columns;
    for (int item = 0; item < group.itemCount; ++item) {
        int column = item / rows, row = item % rows;
        DWORD style = BS_AUTORADIOBUTTON | (item == 0 ? WS_GROUP | WS_TABSTOP : 0);
        AddToPage(dlg, page, "BUTTON", items[item], style, x + left + column * columnWidth,
                  y + top + row * itemHeight, columnWidth - 2, itemHeight,
                  group.firstItemId + item);
    }
}

int SelectedItem(const TPagesDlg& dlg, const RadioGroup& group) {
    for (int item = 0; item < group.itemCount; ++item)
        if (SendMessageA(ControlOf(dlg, group.firstItemId + item), BM_GETCHECK, 0, 0) == BST_CHECKED)
            return item;
    return -1;
}

void SelectItem(const TPagesDlg& dlg, const RadioGroup& group, int selected) {
    for (int item = 0; item < group.itemCount; ++item)
        SendMessageA(ControlOf(dlg, group.firstItemId + item), BM_SETCHECK,
                     item == selected ? BST_CHECKED : BST_UNCHECKED, 0);
}

// Wider than laid out if the text needs it, so that no caption is cut off.
void FitWidthToText(HWND control, int extra) {
    char text[256] = {};
    GetWindowTextA(control, text, sizeof text);
    SIZE size = {};
    HDC dc = GetDC(control);
    {
        suite::win32::Selection font(dc, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
        GetTextExtentPoint32A(dc, text, static_cast<int>(strlen(text)), &size);
    }
    ReleaseDC(control, dc);
    RECT rect;
    GetWindowRect(control, &rect);
    if (size.cx + extra > rect.right - rect.left)
        SetWindowPos(control, nullptr, 0, 0, size.cx + extra, rect.bottom - rect.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The blanks of the fourth subject item lie under the name edit, and "is..." follows it. A
// blank's width depends on the font, so the item itself shows only its button, up to the edit,
// and its "is..." is written after the edit.
void PlaceCustomSubjectItem(TPagesDlg& dlg) {
    HWND item = ControlOf(dlg, kRadioGroup7.firstItemId + 3);
    RECT editRect, itemRect;
    GetWindowRect(dlg.edit2, &editRect);
    GetWindowRect(item, &itemRect);
    MapWindowPoints(nullptr, dlg.pages[kInsultPage], reinterpret_cast<POINT*>(&editRect), 2);
    MapWindowPoints(nullptr, dlg.pages[kInsultPage], reinterpret_cast<POINT*>(&itemRect), 2);
    SetWindowPos(item, nullptr, 0, 0, editRect.left - itemRect.left, itemRect.bottom - itemRect.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const char* caption = kCustomSubjectCaption + strspn(kCustomSubjectCaption, " ");
    suite::win32::CreateChild(dlg.pages[kInsultPage], "STATIC", caption,
                              SS_LEFT | SS_NOPREFIX | SS_CENTERIMAGE,
                              {editRect.right + 4, itemRect.top, 40, itemRect.bottom - itemRect.top},
                              IDC_STATIC, App().font);
}

void BuildInsultPage(TPagesDlg& dlg) {
    AddRadioGroup(dlg, kInsultPage, kRadioGroup5, "Gender", {"Male", "Female", "Unknown"}, 16, 20, 141, 65);
    AddRadioGroup(dlg, kInsultPage, kRadioGroup1, "Intelligence",
                  {"Intelligent", "Average", "Unintelligent"}, 168, 20, 141, 65);
    AddRadioGroup(dlg, kInsultPage, kRadioGroup3, "Weight",
                  {"Above Average", "Average", "Below Average"}, 16, 92, 141, 65);
    AddRadioGroup(dlg, kInsultPage, kRadioGroup2, "Looks", {"Good", "Average", "Bad"}, 168, 92, 141, 65);
    AddRadioGroup(dlg, kInsultPage, kRadioGroup7, "Insult Subject",
                  {"You ...", "He is...", "She is...", kCustomSubjectCaption}, 16, 172, 209, 109);
    dlg.edit2 = AddToPage(dlg, kInsultPage, "EDIT", "", ES_AUTOHSCROLL | WS_TABSTOP, 40, 252, 137,
                          21, IDC_PAGES_EDIT2, WS_EX_CLIENTEDGE);
    PlaceCustomSubjectItem(dlg);
    AddToPage(dlg, kInsultPage, "BUTTON", "Test", BS_PUSHBUTTON | WS_TABSTOP, 232, 216, 75, 25,
              IDC_PAGES_BUTTON1);
    dlg.edit1 = AddToPage(dlg, kInsultPage, "EDIT", "", ES_AUTOHSCROLL | WS_TABSTOP, 20, 296, 289,
                          21, IDC_PAGES_EDIT1, WS_EX_CLIENTEDGE);
}

// The advance widths of the list's font, once: summing them sizes the column for 100,000
// lines in a few milliseconds, where measuring each line through the font would take seconds.
void MeasureListFont(TPagesDlg& dlg) {
    INT widths[256] = {};
    HDC dc = GetDC(dlg.listBox1);
    bool measured;
    {
        suite::win32::Selection font(dc, reinterpret_cast<HFONT>(SendMessageA(dlg.listBox1, WM_GETFONT, 0, 0)));
        measured = GetCharWidth32A(dc, 0, 255, widths) != FALSE;
    }
    ReleaseDC(dlg.listBox1, dc);
    if (measured)
        for (int byte = 0; byte < 256; ++byte) dlg.charWidths[byte] = widths[byte];
}

void BuildArchivePage(TPagesDlg& dlg) {
    dlg.listBox1 = AddToPage(dlg, kArchivePage, WC_LISTVIEWA, "",
                             LVS_REPORT | LVS_OWNERDATA | LVS_NOCOLUMNHEADER | LVS_SINGLESEL |
                                 LVS_SHOWSELALWAYS | WS_TABSTOP,
                             8, 8, 313, 289, IDC_PAGES_LISTBOX1, WS_EX_CLIENTEDGE);
    SendMessageA(dlg.listBox1, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT,
                 LVS_EX_FULLROWSELECT);
    RECT client;
    GetClientRect(dlg.listBox1, &client);
    dlg.narrowestColumn = client.right - GetSystemMetrics(SM_CXVSCROLL);
    LVCOLUMNA column = {};
    column.mask = LVCF_WIDTH;
    column.cx = dlg.narrowestColumn;
    SendMessageA(dlg.listBox1, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
    MeasureListFont(dlg);
    AddToPage(dlg, kArchivePage, "BUTTON", "Generate", BS_PUSHBUTTON | WS_TABSTOP, 8, 308, 69, 25,
              IDC_PAGES_BUTTON4);
    AddToPage(dlg, kArchivePage, "BUTTON", "Clear", BS_PUSHBUTTON | WS_TABSTOP, 88, 308, 69, 25,
              IDC_PAGES_BUTTON3);
    AddToPage(dlg, kArchivePage, "BUTTON", "Copy", BS_PUSHBUTTON | WS_TABSTOP, 168, 308, 69, 25,
              IDC_PAGES_BUTTON2);
    AddToPage(dlg, kArchivePage, "BUTTON", "Save", BS_PUSHBUTTON | WS_TABSTOP, 248, 308, 69, 25,
              IDC_PAGES_BUTTON5);
}

void BuildConfigPage(TPagesDlg& dlg) {
    HWND checkBox = AddToPage(dlg, kConfigPage, "BUTTON", "Use Start/Shut screens",
                              BS_AUTOCHECKBOX | WS_TABSTOP, 16, 24, 145, 17, IDC_PAGES_CHECKBOX1);
    FitWidthToText(checkBox, 24);
    EnableWindow(checkBox, FALSE);
    AddRadioGroup(dlg, kConfigPage, kRadioGroup4, "Generate how many?",
                  {"      5 insults", "    10 insults", "    50 insults", "  100 insults",
                   "  500 insults", "1000 insults"},
                  12, 60, 185, 105, 2);
    SelectItem(dlg, kRadioGroup4, 1);
}

void CreateControls(HWND window, TPagesDlg& dlg) {
    dlg.window = window;
    dlg.pageControl1 = suite::win32::CreateChild(window, WC_TABCONTROLA, "", WS_TABSTOP | WS_CLIPSIBLINGS,
                                                 {0, 0, kClientWidth, kClientHeight - kBottomStrip},
                                                 IDC_PAGES_PAGECONTROL1, App().font);
    for (int page = 0; page < kPageCount; ++page) {
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>(kPageNames[page]);
        SendMessageA(dlg.pageControl1, TCM_INSERTITEMA, page, reinterpret_cast<LPARAM>(&item));
    }
    RECT display = {0, 0, kClientWidth, kClientHeight - kBottomStrip};
    SendMessageA(dlg.pageControl1, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    for (int page = 0; page < kPageCount; ++page) {
        dlg.pages[page] = suite::win32::CreateChild(
            window, kPageClassName, kPageNames[page], 0,
            {display.left, display.top, display.right - display.left, display.bottom - display.top},
            0, nullptr, WS_EX_CONTROLPARENT);
        if (page != kInsultPage) ShowWindow(dlg.pages[page], SW_HIDE);
    }

    BuildInsultPage(dlg);
    BuildArchivePage(dlg);
    BuildConfigPage(dlg);
    int strip = kClientHeight - kBottomStrip;
    suite::win32::CreateChild(window, "BUTTON", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP,
                              {187, strip + 2, 75, 25}, IDOK, App().font);
    suite::win32::CreateChild(window, "BUTTON", "Cancel", BS_PUSHBUTTON | WS_TABSTOP,
                              {267, strip + 2, 75, 25}, IDCANCEL, App().font);
    // Behind the pages, so that they are drawn and clicked on top of it.
    SetWindowPos(dlg.pageControl1, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// ---- the archive list -----------------------------------------------------------------------

// Room the list keeps beside a row's text (its label margins and the focus frame).
constexpr int kLabelMargins = 12;
// A column width travels in 16 signed bits: a line of several thousand characters is cut there.
constexpr int kWidestColumn = 32767;

void ShowLines(TPagesDlg& dlg) {
    int widest = std::min(jabster::WidestLine(dlg.lines, dlg.charWidths), kWidestColumn);
    int width = std::min(std::max(widest + kLabelMargins, dlg.narrowestColumn), kWidestColumn);
    SendMessageA(dlg.listBox1, LVM_SETCOLUMNWIDTH, 0, MAKELPARAM(width, 0));
    SendMessageA(dlg.listBox1, LVM_SETITEMCOUNT, static_cast<WPARAM>(dlg.lines.size()), 0);
    InvalidateRect(dlg.listBox1, nullptr, TRUE);
}

// Replaces all lines by those of the archive; the list keeps its lines if that fails.
void LoadArchiveIntoList(TPagesDlg& dlg) {
    dlg.lines = jabster::LoadArchive(App().files);
    ShowLines(dlg);
}

void OnGetDisplayInfo(TPagesDlg& dlg, NMLVDISPINFOA& info) {
    if (!(info.item.mask & LVIF_TEXT) || info.item.iItem < 0 ||
        static_cast<size_t>(info.item.iItem) >= dlg.lines.size())
        return;
    info.item.pszText = const_cast<char*>(dlg.lines[info.item.iItem].c_str());
}

int SelectedLine(TPagesDlg& dlg) {
    return static_cast<int>(SendMessageA(dlg.listBox1, LVM_GETNEXTITEM, static_cast<WPARAM>(-1),
                                         LVNI_SELECTED));
}

// ---- the handlers ---------------------------------------------------------------------------

jabster::OptionValues ControlValues(TPagesDlg& dlg) {
    jabster::OptionValues values;
    values.gender = SelectedItem(dlg, kRadioGroup5);
    values.intelligence = SelectedItem(dlg, kRadioGroup1);
    values.looks = SelectedItem(dlg, kRadioGroup2);
    values.weight = SelectedItem(dlg, kRadioGroup3);
    values.subject = SelectedItem(dlg, kRadioGroup7);
    values.countItem = SelectedItem(dlg, kRadioGroup4);
    char name[1024] = {};
    GetWindowTextA(dlg.edit2, name, sizeof name);
    values.subjectOption = name;
    return values;
}

void StoreControls(TPagesDlg& dlg) { jabster::StoreOptions(App().settings, ControlValues(dlg)); }

void FormShow(TPagesDlg& dlg) {
    jabster::OptionValues values = ControlValues(dlg);
    jabster::ReadShownOptions(App().settings, values);
    SelectItem(dlg, kRadioGroup3, values.weight);
    SelectItem(dlg, kRadioGroup2, values.looks);
    SelectItem(dlg, kRadioGroup1, values.intelligence);
    SelectItem(dlg, kRadioGroup5, values.gender);
    SelectItem(dlg, kRadioGroup7, values.subject);
    SetWindowTextA(dlg.edit2, values.subjectOption.c_str());
    jabster::WriteShownOptions(App().settings, ControlValues(dlg));
    jabster::ReadCountItem(App().settings, values);
    SelectItem(dlg, kRadioGroup4, values.countItem);
    LoadArchiveIntoList(dlg);
}

void Button1Click(TPagesDlg& dlg) {
    StoreControls(dlg);
    std::string insult = App().composer.InsultString();
    SetWindowTextA(dlg.edit1, insult.c_str());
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

void PageControl1Change(TPagesDlg& dlg) {
    ShowPage(dlg, static_cast<int>(SendMessageA(dlg.pageControl1, TCM_GETCURSEL, 0, 0)));
    LoadArchiveIntoList(dlg);
}

// Runs to the end without the message loop: only the caption is redrawn meanwhile.
void Button4Click(TPagesDlg& dlg) {
    StoreControls(dlg);
    int count = jabster::NumGenerate(SelectedItem(dlg, kRadioGroup4));
    for (int i = 0; i < count; ++i) {
        App().composer.InsultString();
        SetWindowTextA(dlg.window, kGeneratingCaption);
    }
    LoadArchiveIntoList(dlg);
    SetWindowTextA(dlg.window, kCaption);
}

void Button3Click(TPagesDlg& dlg) {
    dlg.lines.clear();
    ShowLines(dlg);
    jabster::ClearArchive(App().files);
}

// The line and its terminator, as the only content of the clipboard.
void CopyToClipboard(HWND owner, const std::string& text) {
    if (!suite::win32::PutOnClipboard(owner, CF_TEXT, text.c_str(), text.size() + 1))
        throw jabster::Error(SystemErrorText(GetLastError()));
}

void Button2Click(TPagesDlg& dlg) {
    int selected = SelectedLine(dlg);
    if (selected < 0 || static_cast<size_t>(selected) >= dlg.lines.size())
        throw jabster::Error(kListIndexError);
    CopyToClipboard(dlg.window, dlg.lines[selected]);
}

// The common dialog library is loaded when Save first needs it: it brings the printer spooler
// and its helpers with it, a noticeable part of the program's start-up otherwise.
using GetSaveFileNameProc = BOOL(WINAPI*)(OPENFILENAMEA*);

GetSaveFileNameProc SaveFileDialog() {
    static GetSaveFileNameProc proc = [] {
        HMODULE library = LoadLibraryA("comdlg32.dll");
        FARPROC found = library ? GetProcAddress(library, "GetSaveFileNameA") : nullptr;
        if (!found) throw jabster::Error(SystemErrorText(GetLastError()));
        return reinterpret_cast<GetSaveFileNameProc>(reinterpret_cast<void*>(found));
    }();
    return proc;
}

// SaveDialog1. The working directory stays where the word lists are.
bool RunSaveDialog1(HWND owner, std::string& path) {
    char file[MAX_PATH] = {};
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = kSaveFilter;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file;
    dialog.nMaxFile = sizeof file;
    dialog.lpstrTitle = kSaveTitle;
    dialog.lpstrDefExt = kSaveExtension;
    dialog.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY |
                   OFN_NOCHANGEDIR;
    if (!SaveFileDialog()(&dialog)) return false;
    path = file;
    return true;
}

void Button5Click(TPagesDlg& dlg) {
    std::string path;
    if (RunSaveDialog1(dlg.window, path)) jabster::SaveLines(App().files, path, dlg.lines);
}

void OnCommand(TPagesDlg& dlg, int id) {
    switch (id) {
    case IDC_PAGES_BUTTON1: return Guarded([&] { Button1Click(dlg); });
    case IDOK: return Guarded([&] { OKBtnClick(dlg); });
    case IDCANCEL: return CancelBtnClick(dlg);
    case IDC_PAGES_BUTTON4: return Guarded([&] { Button4Click(dlg); });
    case IDC_PAGES_BUTTON3: return Guarded([&] { Button3Click(dlg); });
    case IDC_PAGES_BUTTON2: return Guarded([&] { Button2Click(dlg); });
    case IDC_PAGES_BUTTON5: return Guarded([&] { Button5Click(dlg); });
    }
}

LRESULT OnNotify(TPagesDlg& dlg, NMHDR& header) {
    if (header.hwndFrom == dlg.pageControl1 && header.code == TCN_SELCHANGE)
        Guarded([&] { PageControl1Change(dlg); });
    else if (header.hwndFrom == dlg.listBox1 && header.code == LVN_GETDISPINFOA)
        OnGetDisplayInfo(dlg, reinterpret_cast<NMLVDISPINFOA&>(header));
    return 0;
}

LRESULT CALLBACK PagesDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    TPagesDlg* dlg = suite::win32::StateOf<TPagesDlg>(window);
    switch (message) {
    case WM_NCCREATE:
        suite::win32::AttachCreateState<TPagesDlg>(window, lParam);
        break;
    case WM_CREATE:
        CreateControls(window, *dlg);
        return 0;
    case WM_NOTIFYFORMAT:
        return NFR_ANSI;
    case WM_COMMAND:
        if (dlg) OnCommand(*dlg, LOWORD(wParam));
        return 0;
    case WM_NOTIFY:
        if (dlg) return OnNotify(*dlg, *reinterpret_cast<NMHDR*>(lParam));
        return 0;
    case WM_CLOSE:
        if (dlg) CancelBtnClick(*dlg);
        return 0;
    case WM_NCDESTROY:
        suite::win32::DeleteState<TPagesDlg>(window);
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// The common controls library (tab and list view) serves only this dialog, so it is loaded
// with it.
void LoadCommonControls() {
    using InitProc = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    HMODULE library = LoadLibraryA("comctl32.dll");
    FARPROC found = library ? GetProcAddress(library, "InitCommonControlsEx") : nullptr;
    if (!found) throw jabster::Error(SystemErrorText(GetLastError()));
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_TAB_CLASSES | ICC_LISTVIEW_CLASSES};
    reinterpret_cast<InitProc>(reinterpret_cast<void*>(found))(&controls);
}

}  // namespace

HWND CreatePagesDlg() {
    LoadCommonControls();
    RegisterFormClass(kClassName, PagesDlgProc);
    RegisterFormClass(kPageClassName, TabSheetProc);
    return CreateForm(kClassName, kCaption, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
                      WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, kClientWidth, kClientHeight,
                      new TPagesDlg);
}

void ShowPagesDlg() {
    if (!App().pagesDlg) App().pagesDlg = CreatePagesDlg();
    HWND window = App().pagesDlg;
    ShowForm(window, [window] { FormShow(*suite::win32::StateOf<TPagesDlg>(window)); });
}
