#include "lexomo/ui/property_sheet.h"

#include "lexomo/ui/modal_dialog.h"
#include "lexomo/resources/resource.h"
#include "lexomo/core/texts.h"

#include "common/win32/fonts.h"
#include "common/win32/gdi.h"
#include "common/win32/subclass.h"
#include "common/win32/window_state.h"

#include <commctrl.h>
#include <prsht.h>

namespace lexomo {

struct PropertySheetAccess {
    static void Attach(PropertyPage& page, HWND window) { page.window_ = window; }
};

namespace {

constexpr UINT kRelabelButtons = WM_APP + 1;

// One sheet runs at a time (it is modal); its state for the callbacks that carry no pointer.
struct SheetRun {
    const std::vector<PropertyPage*>* pages = nullptr;
    bool confirmed = false;
    suite::win32::Font tabFont;
    int headerShrink = 0;  // pixels the tab header lost when it took the pages' font
};
SheetRun* g_run = nullptr;

PropertyPage* PageOf(HWND window) { return suite::win32::StateOf<PropertyPage>(window); }

INT_PTR CALLBACK PageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // The sheet passes its page description; the page object travels in its lParam.
        auto* page = reinterpret_cast<PropertyPage*>(reinterpret_cast<PROPSHEETPAGEA*>(lParam)->lParam);
        suite::win32::AttachState(window, page);
        PropertySheetAccess::Attach(*page, window);
        page->OnInit();
        return TRUE;
    }
    PropertyPage* page = PageOf(window);
    if (!page) return FALSE;
    switch (message) {
    case WM_COMMAND: return page->OnCommand(LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->code == PSN_APPLY) {
            page->OnOk();
            if (g_run) g_run->confirmed = true;
            SetWindowLongPtrA(window, DWLP_MSGRESULT, PSNRET_NOERROR);
            return TRUE;
        }
        if (header->code == PSN_HELP) {
            page->OnHelp();
            return TRUE;
        }
        return FALSE;
    }
    }
    return FALSE;
}

// The tab texts in the pages' own font, "MS Sans Serif" 8. The sheet's dialog font is wider on
// some systems and would break the four titles into two rows of tabs. Returns how many pixels
// the header lost (0 when the rows stayed as they were).
int UsePageFontForTabs(HWND tabs, suite::win32::Font& font) {
    if (!tabs) return 0;
    font = suite::win32::CreateFontAtPoints(
        {"MS Sans Serif", FW_NORMAL, false, DEFAULT_CHARSET, DEFAULT_PITCH | FF_SWISS}, 8);
    if (!font) return 0;
    RECT before;
    GetClientRect(tabs, &before);
    RECT after = before;
    TabCtrl_AdjustRect(tabs, FALSE, &before);
    SendMessageA(tabs, WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), TRUE);
    TabCtrl_AdjustRect(tabs, FALSE, &after);
    return before.top - after.top;
}

// The sheet was sized for the taller header: take the spare height out of the tab control, the
// page on top, the buttons' row and the sheet itself.
void CloseHeaderGap(HWND sheet, int shrink) {
    auto shrinkWindow = [&](HWND window, int dy, int dh) {
        if (!window) return;
        RECT rect;
        GetWindowRect(window, &rect);
        if (GetParent(window) == sheet)
            MapWindowPoints(nullptr, sheet, reinterpret_cast<POINT*>(&rect), 2);
        SetWindowPos(window, nullptr, rect.left, rect.top + dy, rect.right - rect.left,
                     rect.bottom - rect.top + dh, SWP_NOZORDER | SWP_NOACTIVATE);
    };
    shrinkWindow(PropSheet_GetTabControl(sheet), 0, -shrink);
    shrinkWindow(PropSheet_GetCurrentPageHwnd(sheet), 0, -shrink);
    for (int id : {IDOK, IDCANCEL, ID_APPLY_NOW, IDHELP})
        shrinkWindow(GetDlgItem(sheet, id), -shrink, 0);
    RECT frame;
    GetWindowRect(sheet, &frame);
    SetWindowPos(sheet, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top - shrink,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT SheetMessages(HWND sheet, UINT message, WPARAM wParam, LPARAM lParam,
                      const suite::win32::PreviousProc& previous) {
    if (message == kRelabelButtons) {
        if (g_run && g_run->headerShrink > 0) CloseHeaderGap(sheet, g_run->headerShrink);
        HWND help = GetDlgItem(sheet, ID_APPLY_NOW);
        SetWindowTextA(help, kOptionsHelpButtonText);
        EnableWindow(help, TRUE);
        SetWindowTextA(GetDlgItem(sheet, IDCANCEL), kOptionsCancelButtonText);
        CentreOverOwner(sheet);
        return 0;
    }
    if (message == WM_COMMAND && LOWORD(wParam) == ID_APPLY_NOW) {
        // The relabelled Apply button: help of the page on top, nothing applied.
        HWND current = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
        if (PropertyPage* page = current ? PageOf(current) : nullptr) page->OnHelp();
        return 0;
    }
    return previous(message, wParam, lParam);
}

int CALLBACK SheetCallback(HWND sheet, UINT message, LPARAM) {
    if (message == PSCB_INITIALIZED) {
        if (g_run)
            g_run->headerShrink = UsePageFontForTabs(PropSheet_GetTabControl(sheet), g_run->tabFont);
        suite::win32::Subclass(sheet, SheetMessages);
        // After the sheet has finished its own set-up, which disables Apply.
        PostMessageA(sheet, kRelabelButtons, 0, 0);
    }
    return 0;
}

}  // namespace

bool RunPropertySheet(HWND owner, const std::string& caption, const std::vector<PropertyPage*>& pages) {
    std::vector<PROPSHEETPAGEA> sheets(pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        PROPSHEETPAGEA& sheetPage = sheets[i];
        sheetPage.dwSize = sizeof sheetPage;
        sheetPage.dwFlags = PSP_DEFAULT;
        sheetPage.hInstance = GetModuleHandleA(nullptr);
        sheetPage.pszTemplate = MAKEINTRESOURCEA(pages[i]->TemplateId());
        sheetPage.pfnDlgProc = PageProc;
        sheetPage.lParam = reinterpret_cast<LPARAM>(pages[i]);
    }
    PROPSHEETHEADERA header = {};
    header.dwSize = sizeof header;
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_USECALLBACK;
    header.hwndParent = owner;
    header.hInstance = GetModuleHandleA(nullptr);
    header.pszCaption = caption.c_str();
    header.nPages = static_cast<UINT>(sheets.size());
    header.ppsp = sheets.data();
    header.pfnCallback = SheetCallback;

    SheetRun run;
    run.pages = &pages;
    g_run = &run;
    PropertySheetA(&header);
    g_run = nullptr;
    return run.confirmed;
}

}  // namespace lexomo
