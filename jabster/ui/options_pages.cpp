// The Options dialog's controls: three pages under their tabs, and OK and Cancel below them.
#include <windows.h>
#include <commctrl.h>

#include <cstring>

#include "common/win32/child_control.h"
#include "common/win32/gdi.h"
#include "jabster/core/texts.h"
#include "jabster/ui/application.h"
#include "jabster/ui/form_kit.h"
#include "jabster/ui/options_dialog.h"

namespace jabster::ui {

namespace {

// Registered by RegisterPageClass and used by BuildOptionsControls to create the three page
// windows, so registration must come first.
constexpr char kPageClassName[] = "TTabSheet";
// Indexed by Page: the same order gives each tab its caption and each page window its title.
const char* const kPageNames[kPageCount] = {text::kInsultPage, text::kArchivePage, text::kConfigPage};

using suite::win32::CreateChild;

// A page is a window of its own over the tab control's display area, so that it paints its
// background under its controls; what its controls report goes on to the dialog.
LRESULT CALLBACK TabSheetProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Only what child controls send is passed up to the dialog, so PagesDlgProc handles the
    // buttons, the list view's notifications and owner drawing as if the controls were its own.
    switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_MEASUREITEM:
    case WM_DRAWITEM:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX: return SendMessageA(GetParent(window), message, wParam, lParam);
    // Controls on a page ask their parent for the notification format, and ANSI matches the
    // LVN_GETDISPINFOA the dialog tests for.
    case WM_NOTIFYFORMAT: return NFR_ANSI;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// Wider than laid out if the text needs it, so that no caption is cut off.
void FitWidthToText(HWND control, int extra) {
    // A caption longer than 255 characters is measured only up to that length.
    char text[256] = {};
    GetWindowTextA(control, text, sizeof text);
    SIZE size = {};
    {
        // The scope gives up the font selection and the device context before the control is
        // resized.
        suite::win32::WindowDc dc(control);
        suite::win32::Selection font(dc, FontOf(control));
        // Measured with the control's own font, since the context's default font would give
        // another width.
        GetTextExtentPoint32A(dc, text, static_cast<int>(strlen(text)), &size);
    }
    RECT rect;
    GetWindowRect(control, &rect);
    // The control only grows, never shrinks. For example, a text 140 wide plus an extra of 24 is
    // 164, which is more than 145, so the width becomes 164.
    if (size.cx + extra > rect.right - rect.left)
        SetWindowPos(control, nullptr, 0, 0, size.cx + extra, rect.bottom - rect.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The blanks of the fourth subject item lie under the name edit, and "is..." follows it. A
// blank's width depends on the font, so the item itself shows only its button, up to the edit,
// and its "is..." is written after the edit.
void PlaceCustomSubjectItem(TPagesDlg& dlg) {
    HWND page = dlg.pages[kInsultPage];
    HWND item = ItemOf(page, kSubjectGroup, 3);
    RECT editRect, itemRect;
    GetWindowRect(dlg.subjectName, &editRect);
    GetWindowRect(item, &itemRect);
    // Both rectangles come in screen coordinates and are mapped into the page's client
    // coordinates, so the widths and the new static's position are in page terms.
    MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&editRect), 2);
    MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&itemRect), 2);
    // The item is cut off where the edit begins. For example, an item left of 24 and an edit left
    // of 40 give a width of 16, which leaves just the button.
    SetWindowPos(item, nullptr, 0, 0, editRect.left - itemRect.left, itemRect.bottom - itemRect.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // strspn skips the leading blanks, so the static shows only the text after them.
    const char* caption = text::kSubjectItems[3] + strspn(text::kSubjectItems[3], " ");
    // The static sits 4 pixels right of the edit, with the item's top and height.
    CreateChild(page, "STATIC", caption, SS_LEFT | SS_NOPREFIX | SS_CENTERIMAGE,
                {editRect.right + 4, itemRect.top, 40, itemRect.bottom - itemRect.top}, IDC_STATIC,
                App().font);
}

void BuildInsultPage(TPagesDlg& dlg) {
    HWND page = dlg.pages[kInsultPage];
    AddRadioGroup(page, kGenderGroup, text::kGender, text::kGenderItems, {16, 20, 141, 65});
    AddRadioGroup(page, kIntelligenceGroup, text::kIntelligence, text::kIntelligenceItems,
                  {168, 20, 141, 65});
    AddRadioGroup(page, kWeightGroup, text::kWeight, text::kWeightItems, {16, 92, 141, 65});
    AddRadioGroup(page, kLooksGroup, text::kLooks, text::kLooksItems, {168, 92, 141, 65});
    AddRadioGroup(page, kSubjectGroup, text::kSubject, text::kSubjectItems, {16, 172, 209, 109});
    // The edit must exist before PlaceCustomSubjectItem, which reads its rectangle.
    dlg.subjectName = CreateChild(page, "EDIT", "", ES_AUTOHSCROLL | WS_TABSTOP, {40, 252, 137, 21},
                                  IDC_OPTIONS_SUBJECT_NAME, App().font, WS_EX_CLIENTEDGE);
    PlaceCustomSubjectItem(dlg);
    CreateChild(page, "BUTTON", text::kTest, BS_PUSHBUTTON | WS_TABSTOP, {232, 216, 75, 25},
                IDC_OPTIONS_TEST, App().font);
    dlg.triedInsult = CreateChild(page, "EDIT", "", ES_AUTOHSCROLL | WS_TABSTOP, {20, 296, 289, 21},
                                  IDC_OPTIONS_TRIED_INSULT, App().font, WS_EX_CLIENTEDGE);
}

void BuildArchivePage(TPagesDlg& dlg) {
    HWND page = dlg.pages[kArchivePage];
    dlg.archive.Create(page, {8, 8, 313, 289}, IDC_OPTIONS_ARCHIVE_LIST);
    const struct {
        const char* text;
        int x, id;
    } buttons[] = {{text::kGenerate, 8, IDC_OPTIONS_GENERATE},
                   {text::kClear, 88, IDC_OPTIONS_CLEAR},
                   {text::kCopy, 168, IDC_OPTIONS_COPY},
                   {text::kSave, 248, IDC_OPTIONS_SAVE}};
    // The four buttons share row 308, at steps of 80 pixels.
    for (const auto& button : buttons)
        CreateChild(page, "BUTTON", button.text, BS_PUSHBUTTON | WS_TABSTOP, {button.x, 308, 69, 25},
                    button.id, App().font);
}

void BuildConfigPage(TPagesDlg& dlg) {
    HWND page = dlg.pages[kConfigPage];
    HWND checkBox = CreateChild(page, "BUTTON", text::kStartScreens, BS_AUTOCHECKBOX | WS_TABSTOP,
                                {16, 24, 145, 17}, IDC_OPTIONS_START_SCREENS, App().font);
    // The extra 24 leaves room for the check box's square beside its text.
    FitWidthToText(checkBox, 24);
    EnableWindow(checkBox, FALSE);
    // The count group is laid out in two columns.
    AddRadioGroup(page, kCountGroup, text::kCount, text::kCountItems, {12, 60, 185, 105}, 2);
    // This starting choice stands until FormShow selects the item read from the settings.
    SelectItem(page, kCountGroup, 1);
}

}  // namespace

void RegisterPageClass() { RegisterFormClass(kPageClassName, TabSheetProc); }

void BuildOptionsControls(HWND window, TPagesDlg& dlg) {
    dlg.window = window;
    // The tab control fills the client area above the bottom strip: 415 - 34 = 381 high.
    dlg.pageControl1 =
        CreateChild(window, WC_TABCONTROLA, "", WS_TABSTOP | WS_CLIPSIBLINGS,
                    {0, 0, kClientWidth, kClientHeight - kBottomStrip}, IDC_OPTIONS_PAGES, App().font);
    for (int page = 0; page < kPageCount; ++page) {
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>(kPageNames[page]);
        // The tabs are inserted in Page order, so the index TCM_GETCURSEL returns is the page
        // index ShowPage expects.
        SendMessageA(dlg.pageControl1, TCM_INSERTITEMA, page, reinterpret_cast<LPARAM>(&item));
    }
    RECT display = {0, 0, kClientWidth, kClientHeight - kBottomStrip};
    // With FALSE, the rectangle shrinks from the whole control to its display area under the tabs,
    // and each page gets exactly that area.
    SendMessageA(dlg.pageControl1, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    for (int page = 0; page < kPageCount; ++page) {
        // Pages are siblings of the tab control, not its children; WS_EX_CONTROLPARENT lets the
        // Tab key move into their controls.
        dlg.pages[page] = CreateChild(
            window, kPageClassName, kPageNames[page], 0,
            {display.left, display.top, display.right - display.left, display.bottom - display.top}, 0,
            nullptr, WS_EX_CONTROLPARENT);
        // Only the Insult page starts visible, matching the first tab, which is selected at first.
        if (page != kInsultPage) ShowWindow(dlg.pages[page], SW_HIDE);
    }

    // The page windows must exist before their controls are built into them.
    BuildInsultPage(dlg);
    BuildArchivePage(dlg);
    BuildConfigPage(dlg);
    // The OK and Cancel buttons sit 2 pixels into the strip, at y = 383.
    int strip = kClientHeight - kBottomStrip;
    CreateChild(window, "BUTTON", text::kOk, BS_DEFPUSHBUTTON | WS_TABSTOP, {187, strip + 2, 75, 25},
                IDOK, App().font);
    CreateChild(window, "BUTTON", text::kCancel, BS_PUSHBUTTON | WS_TABSTOP, {267, strip + 2, 75, 25},
                IDCANCEL, App().font);
    // Behind the pages, so that they are drawn and clicked on top of it.
    SetWindowPos(dlg.pageControl1, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace jabster::ui
