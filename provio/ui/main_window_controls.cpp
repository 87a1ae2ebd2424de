// The main window's controls, and the two lists that always show the same page of the table.
#include <windows.h>

#include "common/win32/child_control.h"
#include "provio/ui/main_window_parts.h"
#include "provio/ui/printing/printing.h"
#include "provio/ui/program.h"
#include "provio/app/proverb_text.h"
#include "provio/ctl3d/ctl3d.h"
#include "provio/resources/resource.h"
#include "provio/app/texts.h"

namespace provio {

using suite::win32::CreateChild;

// The engine owned by the program object; every part of the main window reaches the table through
// it.
LumbraEngine& Engine() { return TheProgram().engine; }

// The border frames are created before the controls they surround and have id -1. The bold font is
// kept in the window state, and every child created here shares it.
void CreateControls(MainWindow& w) {
    HWND h = w.window;
    const DWORD listStyle =
        WS_BORDER | WS_TABSTOP | LBS_NOTIFY | LBS_USETABSTOPS | LBS_WANTKEYBOARDINPUT;
    w.listFont.Reset(CreateHelvFont(FW_BOLD));
    HFONT font = w.listFont;
    CreateChild(h, kBorderClassName, "", 0, {440, 9, 60, 17}, -1);
    CreateChild(h, "STATIC", "", SS_CENTER, {445, 11, 50, 14}, IDC_RECORD_COUNT, font);
    CreateChild(h, kBorderClassName, "", 0, {12, 41, 497, 276}, -1);
    CreateChild(h, "STATIC", kEnglishLabel, 0, {26, 49, 51, 13}, IDC_LABEL_ENGLISH, font);
    w.listEnglish = CreateChild(h, "LISTBOX", "", listStyle, {26, 65, 450, 115}, IDC_LIST_ENGLISH, font);
    CreateChild(h, "STATIC", kGermanLabel, 0, {26, 181, 51, 13}, IDC_LABEL_GERMAN, font);
    w.listGerman = CreateChild(h, "LISTBOX", "", listStyle, {26, 197, 450, 115}, IDC_LIST_GERMAN, font);
    w.scrollBar = CreateChild(h, "SCROLLBAR", "", SBS_VERT, {483, 63, 17, 240}, IDC_SCROLLBAR);
    // Created after the scroll bar, so the id finds the scroll bar first.
    CreateChild(h, kBorderClassName, "", 0, {482, 62, 19, 242}, IDC_SCROLLBAR);

    // LB_SETTABSTOPS takes stops in dialog template units. Both lists get the same single stop, so
    // their lines line up.
    INT tabStop = 10;
    SendMessageA(w.listEnglish, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&tabStop));
    SendMessageA(w.listGerman, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&tabStop));
    // Comes after all children are created, since it acts on the controls present at the call.
    Ctl3dSubclassDlg(h, CTL3D_ALL);
}

void RefreshList(MainWindow& w) {
    // Redrawing is switched off while both lists are emptied and refilled, so the page does not
    // flicker line by line.
    SendMessageA(w.listEnglish, WM_SETREDRAW, FALSE, 0);
    SendMessageA(w.listGerman, WM_SETREDRAW, FALSE, 0);
    SendMessageA(w.listEnglish, LB_RESETCONTENT, 0, 0);
    SendMessageA(w.listGerman, LB_RESETCONTENT, 0, 0);
    // Reads up to kLinesPerPage records from the page start. Numbers past the end give kNoRecord
    // and are skipped, so a last page can show fewer lines.
    for (int32_t line = 0; line < kLinesPerPage; ++line) {
        const int result = Engine().DbRead(w.firstShown + line);
        if (result == kNoRecord) continue;
        // The record's state decides, through ListLine, how each line is built. Both lists get a
        // line for the same records in the same order.
        const bool active = result == kRecordActive;
        SendMessageA(
            w.listEnglish, LB_ADDSTRING, 0,
            reinterpret_cast<LPARAM>(ListLine(active, Engine().DbGetField(kFieldEnglish)).c_str()));
        SendMessageA(
            w.listGerman, LB_ADDSTRING, 0,
            reinterpret_cast<LPARAM>(ListLine(active, Engine().DbGetField(kFieldGerman)).c_str()));
    }
    SendMessageA(w.listEnglish, WM_SETREDRAW, TRUE, 0);
    SendMessageA(w.listGerman, WM_SETREDRAW, TRUE, 0);
    // The lines changed while drawing was off, so both lists are repainted in full.
    InvalidateRect(w.listEnglish, nullptr, TRUE);
    InvalidateRect(w.listGerman, nullptr, TRUE);
}

void SelectLine(MainWindow& w, int line) {
    // A line of -1 clears the selection in both lists.
    SendMessageA(w.listEnglish, LB_SETCURSEL, line, 0);
    SendMessageA(w.listGerman, LB_SETCURSEL, line, 0);
}

int SelectedLine(const MainWindow& w) {
    // Only the English list is asked; SelectLine and the list notifications keep the German one on
    // the same line.
    return static_cast<int>(SendMessageA(w.listEnglish, LB_GETCURSEL, 0, 0));
}

void SetScrollRangeFor(MainWindow& w, BOOL redraw) {
    SetScrollRange(w.scrollBar, SB_CTL, 0, LastFirstShown(Engine().DbCount()), redraw);
}

void SetFindNext(MainWindow& w, bool enabled) {
    w.findNextEnabled = enabled;
    // The menu item and the toolbar button follow the same flag that FindNext checks.
    EnableMenuItem(GetMenu(w.window), IDM_FIND_NEXT, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
    w.toolbar.EnableButton(IDM_FIND_NEXT, enabled);
}

void ApplyMarkItems(MainWindow& w) {
    HMENU menu = GetMenu(w.window);
    for (const MenuItemState& item : w.marks.Items()) {
        // Each mark item gets its text, enabled state and check mark rewritten from the marks.
        ModifyMenuA(menu, item.id, MF_BYCOMMAND | MF_STRING, item.id, item.text.c_str());
        EnableMenuItem(menu, item.id, MF_BYCOMMAND | (item.enabled ? MF_ENABLED : MF_GRAYED));
        CheckMenuItem(menu, item.id, MF_BYCOMMAND | (item.checked ? MF_CHECKED : MF_UNCHECKED));
    }
    DrawMenuBar(w.window);
    // The preview is repainted too, since the bookmark and task sheets it can show are drawn from
    // these marks.
    RedrawPreview();
}

// Shows a found record: on its page, its line selected in both lists.
void ShowHit(MainWindow& w, const HitPlace& place) {
    w.firstShown = place.firstShown;
    // Both positions are set to the hit's page, so the next scroll starts from there and is not
    // taken as unchanged.
    w.scrollPosition = w.previousScrollPosition = place.firstShown;
    RefreshList(w);
    SetScrollPos(w.scrollBar, SB_CTL, place.firstShown, TRUE);
    SelectLine(w, place.line);
}

}  // namespace provio
