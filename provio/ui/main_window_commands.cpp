// The main window's command router: menu, toolbar and list notifications to one action each.
#include <windows.h>

#include <array>
#include <string>

#include "provio/app/command_selection.h"
#include "provio/ui/dialogs.h"
#include "provio/ui/main_window.h"
#include "provio/ui/main_window_parts.h"
#include "provio/ui/printing/printing.h"
#include "provio/ui/program.h"
#include "provio/resources/resource.h"
#include "provio/app/texts.h"

namespace provio {

namespace {

// The line remembered around a command is kept in 16 bits, as the list's index always was:
// no selection (LB_ERR) is stored as 65535 and restores to no selection.
using SavedLine = WORD;
constexpr SavedLine kNoSavedLine = static_cast<SavedLine>(LB_ERR);

// Keeps the two lists in step. A selection change in either list is copied to the other. A double
// click runs the edit command only when the EditOnEnter setting is on; otherwise it does nothing.
void OnListNotify(MainWindow& w, int id, int code) {
    HWND list = id == IDC_LIST_ENGLISH ? w.listEnglish : w.listGerman;
    HWND other = id == IDC_LIST_ENGLISH ? w.listGerman : w.listEnglish;
    if (code == LBN_SELCHANGE) {
        // When the source list has no selection, LB_GETCURSEL gives -1, and LB_SETCURSEL with -1
        // clears the other list's selection as well.
        SendMessageA(other, LB_SETCURSEL, SendMessageA(list, LB_GETCURSEL, 0, 0), 0);
    } else if (code == LBN_DBLCLK && TheProgram().settings.EditOnEnter()) {
        RunCommand(w, IDM_EDIT);
    }
}

void FlagSelected(MainWindow& w, bool flag) {
    const int line = SelectedLine(w);
    if (line < 0) {
        ShowError(w.window, LoadText(IDS_NO_PROVERB_SELECTED, kStringLineRoom).c_str());
        return;
    }
    if (flag) {
        Engine().DbSetDeleted(w.firstShown + line);
    } else {
        Engine().DbClearDeleted(w.firstShown + line);
    }
    // LB_RESETCONTENT inside RefreshList drops the selection, so the line is selected again
    // afterwards.
    RefreshList(w);
    SelectLine(w, line);
}

// Unlike flagging, this works without a selection. The selection is put back only if one existed
// before.
void UnflagAll(MainWindow& w) {
    const int line = SelectedLine(w);
    HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    Engine().DbClearAllDeleted();
    RefreshList(w);
    if (line >= 0) SelectLine(w, line);
    SetCursor(old);
}

void Search(MainWindow& w) {
    SearchHit hit;
    if (RunSearchDialog(w.window, hit)) {
        // Find next is enabled only after a dialog that reports a hit. Any other outcome disables
        // it, so FindNext returns at once.
        SetFindNext(w, true);
        ShowHit(w, {hit.firstShown, hit.line});
    } else {
        SetFindNext(w, false);
    }
    SetFocus(w.listEnglish);
}

void FindNext(MainWindow& w) {
    if (!w.findNextEnabled) return;
    const int line = SelectedLine(w);
    // The engine is positioned on the selected record, or on the page's first record when nothing
    // is selected. The search then continues from there.
    Engine().DbRead(line >= 0 ? w.firstShown + line : w.firstShown);
    HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    const int32_t found = Engine().DbFindNext();
    SetCursor(old);
    if (found < 0) {
        ShowNote(w.window, kNoFurtherMatch, MB_ICONINFORMATION);
        // Scroll refreshes only when the new position differs from the previous one. The value -1
        // makes the next scroll refresh even if it lands on the current page.
        w.previousScrollPosition = -1;
    } else {
        // Converts the found record number into the page start and line that ShowHit applies.
        ShowHit(w, PlaceHit(found, Engine().DbCount()));
    }
    SetFocus(w.listEnglish);
}

// After a new proverb its line is selected (the list shows its page); after Abbruch the line
// that was selected before, so that the next command still has its line.
void AddProverb(MainWindow& w) {
    const int line = SelectedLine(w);
    // Stays kNoRecord when the dialog is cancelled or the append fails, because RunNewDialog
    // resets it and AppendRecord returns kNoRecord on failure.
    int32_t added = kNoRecord;
    RunNewDialog(w.window, added);
    if (added != kNoRecord) {
        ShowHit(w, PlaceHit(added, Engine().DbCount()));
    } else {
        RefreshList(w);
        SelectLine(w, line);
    }
    SetFocus(w.listEnglish);
}

// Returns true when the table was packed (the list then starts again at line 0).
bool CleanUp(MainWindow& w) {
    bool packed = false;
    // Only a dialog result of 1 starts packing.
    if (RunCleanupDialog(w.window) == 1) {
        HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
        packed = Engine().DbPack();
        SetCursor(old);
        if (packed) {
            w.firstShown = 0;
            RefreshList(w);
            SelectLine(w, 0);
            // Lets the window's own WM_VSCROLL handling bring the scroll position to the top, to
            // match firstShown 0.
            SendMessageA(w.window, WM_VSCROLL, SB_TOP, 0);
        } else {
            ShowError(w.window, kErrorOccurred);
        }
    }
    // Runs on every path, including a cancelled dialog or a failed pack.
    UpdateRecordCount(w.window);
    return packed;
}

std::string EnglishOf(int32_t record) {
    // A bookmark can point beyond the end after a clean-up: it then has no text.
    if (Engine().DbRead(record) == kNoRecord) return "";
    return Engine().DbGetField(kFieldEnglish);
}

void SetBookmark(MainWindow& w, int slot) {
    const int line = SelectedLine(w);
    if (line < 0) {
        ShowError(w.window, LoadText(IDS_NO_PROVERB_SELECTED, kStringLineRoom).c_str());
        return;
    }
    const int32_t record = w.firstShown + line;
    // The bookmark keeps the absolute record number together with its English text. ApplyMarkItems
    // then writes the marks' items into the menu.
    w.marks.SetBookmark(slot, record, EnglishOf(record));
    ApplyMarkItems(w);
}

void DefineTask(MainWindow& w, int task) {
    const INT_PTR slot = RunTaskDialog(w.window, w.marks);
    // Any result outside 1 to kSlotCount leaves the tasks unchanged.
    if (slot < 1 || slot > kSlotCount) return;
    w.marks.DefineTask(task, static_cast<int>(slot),
                       EnglishOf(w.marks.Bookmark(static_cast<int>(slot))));
    ApplyMarkItems(w);
}

// Returns the 1-based position of id in ids, or 0 when absent. For example, an id equal to ids[2]
// gives slot 3. The 0 is what the default case's if tests for "no match".
int SlotOf(int id, const std::array<int, kSlotCount>& ids) {
    for (int i = 0; i < kSlotCount; ++i) {
        if (ids[i] == id) return i + 1;
    }
    return 0;
}

// Runs a command; returns false when the command ended the window.
bool Dispatch(MainWindow& w, int id, SavedLine& savedLine) {
    switch (id) {
    case IDM_OPTIONS: RunOptionsDialog(w.window); break;
    case IDM_SAVE_OPTIONS: SaveProgramSettings(); break;
    case IDM_EXIT:
        HelpQuit(w.window);
        DestroyWindow(w.window);
        PostQuitMessage(0);
        // The window no longer exists, so RunCommand must not touch its lists or restore a
        // selection.
        return false;
    case IDM_COPY: CopySelected(w); break;
    case IDM_COPYRIGHT: RunCopyrightDialog(w.window); break;
    case IDM_HELP: HelpContents(w.window); break;
    case IDM_HELP_ABOUT: HelpTopic(w.window, kHelpPreface); break;
    case IDM_HELP_KARVEX: HelpTopic(w.window, kHelpKarvex); break;
    case IDM_SEARCH: Search(w); break;
    case IDM_FIND_NEXT: FindNext(w); break;
    case IDM_NEW: AddProverb(w); break;
    case IDM_EDIT: {
        const int line = SelectedLine(w);
        // With no selection the edit dialog gets kNoRecord. The list is refilled only when the
        // dialog returns non-zero.
        if (RunEditDialog(w.window, line < 0 ? kNoRecord : w.firstShown + line) != 0) RefreshList(w);
        break;
    }
    case IDM_FLAG: FlagSelected(w, true); break;
    case IDM_UNFLAG: FlagSelected(w, false); break;
    case IDM_UNFLAG_ALL: UnflagAll(w); break;
    case IDM_CLEANUP:
        // After a clean-up the first line is the one to select.
        if (CleanUp(w)) savedLine = 0;
        break;
    case IDM_DELETE_GROUPS:
        if (RunGroupDeleteDialog(w.window) != 0) RefreshList(w);
        break;
    case IDM_NEXT_BOOKMARK:
        // NextBookmarkSlot's 0 means there is no free slot, and nothing is stored.
        if (int slot = w.marks.NextBookmarkSlot()) SetBookmark(w, slot);
        break;
    case IDM_CLEAR_BOOKMARKS:
        w.marks.ClearBookmarks();
        ApplyMarkItems(w);
        break;
    case IDM_CLEAR_TASKS:
        w.marks.ClearTasks();
        ApplyMarkItems(w);
        break;
    case IDM_REFRESH_LIST: RefreshList(w); break;
    case IDM_PRINT: RunPrintDialog(w.window, w.marks); break;
    case IDM_PRINT_BOOKMARKS: ShowBookmarkSheet(w.window, w.marks); break;
    case IDM_PRINT_TASKS: ShowTaskSheet(w.window, w.marks); break;
    case IDM_PRINTER_SETUP: PrinterSetup(w.window); break;
    default:
        // Bookmark item ids are checked before task item ids. An id in neither list is ignored.
        if (int slot = SlotOf(id, kBookmarkItemIds))
            SetBookmark(w, slot);
        else if (int task = SlotOf(id, kTaskItemIds))
            DefineTask(w, task);
        break;
    }
    return true;
}

}  // namespace

void RunCommand(MainWindow& w, int id) {
    const bool restores = RestoresListSelection(id);
    SavedLine savedLine = static_cast<SavedLine>(SelectedLine(w));
    if (!Dispatch(w, id, savedLine) || !restores) return;
    SelectLine(w, savedLine == kNoSavedLine ? -1 : savedLine);
    SetFocus(w.listEnglish);
}

LRESULT OnCommand(MainWindow& w, WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    // A non-zero lParam means the message came from a control. List notifications are handled
    // separately and never run a command.
    if (lParam != 0 && (id == IDC_LIST_ENGLISH || id == IDC_LIST_GERMAN)) {
        OnListNotify(w, id, HIWORD(wParam));
        return 0;
    }
    // Other control messages run a command only when they come from the toolbar button for that
    // id. Menu and accelerator commands (lParam 0) always run.
    if (lParam != 0 && reinterpret_cast<HWND>(lParam) != w.toolbar.Button(id)) return 0;
    RunCommand(w, id);
    return 0;
}

}  // namespace provio
