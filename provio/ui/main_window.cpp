#include "main_window.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "provio/ctl3d/ctl3d.h"
#include "dialogs.h"
#include "line_tips.h"
#include "marks.h"
#include "paging.h"
#include "printing.h"
#include "program.h"
#include "proverb_text.h"
#include "provio/widgets/widgets.h"
#include "resource.h"

namespace provio {

namespace {

constexpr int kWindowWidth = 525;
constexpr int kWindowHeight = 386;
constexpr WORD kNoSelection = 65535;
constexpr size_t kClipboardBlockSize = 450;

struct MainWindow {
    HWND window = nullptr;
    HWND listEnglish = nullptr;
    HWND listGerman = nullptr;
    HWND scrollBar = nullptr;
    HFONT listFont = nullptr;
    int32_t firstShown = 0;
    int32_t scrollPosition = 0;
    int32_t previousScrollPosition = 0;
    bool findNextEnabled = false;
    Marks marks;
    Toolbar toolbar;
    StatusLine status;
    LineTips lineTips;  // the whole text of a cut list line
};

MainWindow* StateOf(HWND window) {
    return reinterpret_cast<MainWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

LumbraEngine& Engine() { return TheProgram().engine; }

// ---- controls ------------------------------------------------------------------------------

HWND Child(HWND parent, const char* className, const char* text, DWORD style, int x, int y,
           int width, int height, int id) {
    return CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height,
                           parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           TheProgram().instance, nullptr);
}

void CreateControls(MainWindow& w) {
    HWND h = w.window;
    const DWORD listStyle = WS_BORDER | WS_TABSTOP | LBS_NOTIFY | LBS_USETABSTOPS |
                            LBS_WANTKEYBOARDINPUT;
    Child(h, kBorderClassName, "", 0, 440, 9, 60, 17, -1);
    Child(h, "STATIC", "", SS_CENTER, 445, 11, 50, 14, IDC_RECORD_COUNT);
    Child(h, kBorderClassName, "", 0, 12, 41, 497, 276, -1);
    Child(h, "STATIC", "Englisch", 0, 26, 49, 51, 13, IDC_LABEL_ENGLISH);
    w.listEnglish = Child(h, "LISTBOX", "", listStyle, 26, 65, 450, 115, IDC_LIST_ENGLISH);
    Child(h, "STATIC", "Deutsch", 0, 26, 181, 51, 13, IDC_LABEL_GERMAN);
    w.listGerman = Child(h, "LISTBOX", "", listStyle, 26, 197, 450, 115, IDC_LIST_GERMAN);
    w.scrollBar = Child(h, "SCROLLBAR", "", SBS_VERT, 483, 63, 17, 240, IDC_SCROLLBAR);
    // Created after the scroll bar, so the id finds the scroll bar first.
    Child(h, kBorderClassName, "", 0, 482, 62, 19, 242, IDC_SCROLLBAR);

    w.listFont = CreateHelvFont(FW_BOLD);
    for (int id = IDC_LIST_ENGLISH; id <= IDC_RECORD_COUNT; ++id) {
        SendDlgItemMessageA(h, id, WM_SETFONT, reinterpret_cast<WPARAM>(w.listFont), FALSE);
    }
    INT tabStop = 10;
    SendMessageA(w.listEnglish, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&tabStop));
    SendMessageA(w.listGerman, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&tabStop));
    Ctl3dSubclassDlg(h, CTL3D_ALL);
}

// ---- the list --------------------------------------------------------------------------------

void RefreshList(MainWindow& w) {
    SendMessageA(w.listEnglish, WM_SETREDRAW, FALSE, 0);
    SendMessageA(w.listGerman, WM_SETREDRAW, FALSE, 0);
    SendMessageA(w.listEnglish, LB_RESETCONTENT, 0, 0);
    SendMessageA(w.listGerman, LB_RESETCONTENT, 0, 0);
    for (int32_t line = 0; line < kLinesPerPage; ++line) {
        const int result = Engine().DbRead(w.firstShown + line);
        if (result == kNoRecord) continue;
        const bool active = result == kRecordActive;
        SendMessageA(w.listEnglish, LB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(ListLine(active, Engine().DbGetField(kFieldEnglish)).c_str()));
        SendMessageA(w.listGerman, LB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(ListLine(active, Engine().DbGetField(kFieldGerman)).c_str()));
    }
    SendMessageA(w.listEnglish, WM_SETREDRAW, TRUE, 0);
    SendMessageA(w.listGerman, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(w.listEnglish, nullptr, TRUE);
    InvalidateRect(w.listGerman, nullptr, TRUE);
}

void SelectLine(MainWindow& w, int line) {
    SendMessageA(w.listEnglish, LB_SETCURSEL, line, 0);
    SendMessageA(w.listGerman, LB_SETCURSEL, line, 0);
}

// The selected line of the English list, -1 when none.
int SelectedLine(const MainWindow& w) {
    return static_cast<int>(SendMessageA(w.listEnglish, LB_GETCURSEL, 0, 0));
}

void SetScrollRangeFor(MainWindow& w, BOOL redraw) {
    SetScrollRange(w.scrollBar, SB_CTL, 0, LastFirstShown(Engine().DbCount()), redraw);
}

void SetFindNext(MainWindow& w, bool enabled) {
    w.findNextEnabled = enabled;
    EnableMenuItem(GetMenu(w.window), IDM_FIND_NEXT, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
    w.toolbar.EnableButton(IDM_FIND_NEXT, enabled);
}

void ApplyMarkItems(MainWindow& w) {
    HMENU menu = GetMenu(w.window);
    for (const MenuItemState& item : w.marks.Items()) {
        ModifyMenuA(menu, item.id, MF_BYCOMMAND | MF_STRING, item.id, item.text.c_str());
        EnableMenuItem(menu, item.id, MF_BYCOMMAND | (item.enabled ? MF_ENABLED : MF_GRAYED));
        CheckMenuItem(menu, item.id, MF_BYCOMMAND | (item.checked ? MF_CHECKED : MF_UNCHECKED));
    }
    DrawMenuBar(w.window);
    RedrawPreview();
}

// Shows a found record: on its page, its line selected in both lists.
void ShowHit(MainWindow& w, const HitPlace& place) {
    w.firstShown = place.firstShown;
    w.scrollPosition = w.previousScrollPosition = place.firstShown;
    RefreshList(w);
    SetScrollPos(w.scrollBar, SB_CTL, place.firstShown, TRUE);
    SelectLine(w, place.line);
}

// ---- scrolling -------------------------------------------------------------------------------

ScrollRequest RequestOf(int code) {
    switch (code) {
    case SB_LINEUP: return ScrollRequest::LineUp;
    case SB_LINEDOWN: return ScrollRequest::LineDown;
    case SB_PAGEUP: return ScrollRequest::PageUp;
    case SB_PAGEDOWN: return ScrollRequest::PageDown;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: return ScrollRequest::Thumb;
    case SB_TOP: return ScrollRequest::Top;
    case SB_BOTTOM: return ScrollRequest::Bottom;
    default: return ScrollRequest::Other;
    }
}

void Scroll(MainWindow& w, int code, int32_t thumb) {
    const int32_t p = ScrollTarget(RequestOf(code), w.scrollPosition, Engine().DbCount(), thumb);
    w.scrollPosition = p;
    if (p != w.previousScrollPosition) {
        SetScrollPos(w.scrollBar, SB_CTL, p, TRUE);
        w.firstShown = p;
        SendMessageA(w.window, WM_COMMAND, IDM_REFRESH_LIST, 0);
    }
    w.previousScrollPosition = p;
}

LRESULT OnVScroll(MainWindow& w, WPARAM wParam, LPARAM lParam) {
    const int code = LOWORD(wParam);
    int32_t thumb = HIWORD(wParam);
    // The message carries only 16 bits of the position; a larger table needs the full one.
    if ((code == SB_THUMBTRACK || code == SB_THUMBPOSITION) &&
        reinterpret_cast<HWND>(lParam) == w.scrollBar && LastFirstShown(Engine().DbCount()) > 0xFFFF) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_TRACKPOS;
        // Taken only when it agrees with the 16 bits the message carries.
        if (GetScrollInfo(w.scrollBar, SB_CTL, &info) && (info.nTrackPos & 0xFFFF) == thumb) {
            thumb = info.nTrackPos;
        }
    }
    Scroll(w, code, thumb);
    return 0;
}

// ---- keys and notifications of the lists ----------------------------------------------------

void RunCommand(MainWindow& w, int id);

LRESULT OnListKey(MainWindow& w, WORD key, WORD caret) {
    switch (key) {
    case VK_RETURN:
        if (TheProgram().settings.EditOnEnter()) RunCommand(w, IDM_EDIT);
        return -1;
    case VK_PRIOR:
        Scroll(w, SB_PAGEUP, 0);
        return -1;
    case VK_NEXT:
        Scroll(w, SB_PAGEDOWN, 0);
        return -1;
    case VK_END:
        Scroll(w, SB_BOTTOM, 0);
        SelectLine(w, kLinesPerPage - 1);
        return -2;
    case VK_HOME:
        Scroll(w, SB_TOP, 0);
        SelectLine(w, 0);
        return -2;
    case VK_UP:
        if (caret == 0) Scroll(w, SB_LINEUP, 0);
        return -1;
    case VK_DOWN:
        if (caret == kLinesPerPage - 1) {
            Scroll(w, SB_LINEDOWN, 0);
            SelectLine(w, kLinesPerPage - 1);
        }
        return -1;
    default:
        return -1;
    }
}

void OnListNotify(MainWindow& w, int id, int code) {
    HWND list = id == IDC_LIST_ENGLISH ? w.listEnglish : w.listGerman;
    HWND other = id == IDC_LIST_ENGLISH ? w.listGerman : w.listEnglish;
    if (code == LBN_SELCHANGE) {
        SendMessageA(other, LB_SETCURSEL, SendMessageA(list, LB_GETCURSEL, 0, 0), 0);
    } else if (code == LBN_DBLCLK && TheProgram().settings.EditOnEnter()) {
        RunCommand(w, IDM_EDIT);
    }
}

// ---- commands --------------------------------------------------------------------------------

void FlagSelected(MainWindow& w, bool flag) {
    const int line = SelectedLine(w);
    if (line < 0) {
        ShowError(w.window, LoadText(IDS_NO_PROVERB_SELECTED, 79).c_str());
        return;
    }
    if (flag) {
        Engine().DbSetDeleted(w.firstShown + line);
    } else {
        Engine().DbClearDeleted(w.firstShown + line);
    }
    RefreshList(w);
    SelectLine(w, line);
}

void UnflagAll(MainWindow& w) {
    const int line = SelectedLine(w);
    HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    Engine().DbClearAllDeleted();
    RefreshList(w);
    if (line >= 0) SelectLine(w, line);
    SetCursor(old);
}

void CopySelected(MainWindow& w) {
    const int line = SelectedLine(w);
    if (line < 0) {
        ShowError(w.window, kNoRecordSelected);
        return;
    }
    Engine().DbRead(w.firstShown + line);
    const std::optional<std::string> text =
        CopyText(TheProgram().settings.CopyMode(), Engine().DbGetField(kFieldEnglish),
                 Engine().DbGetField(kFieldGerman));
    if (!text) {
        ShowError(w.window, kInternalError);
        return;
    }
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, kClipboardBlockSize);
    if (!block) return;
    char* bytes = static_cast<char*>(GlobalLock(block));
    std::memcpy(bytes, text->data(), std::min(text->size(), kClipboardBlockSize - 1));
    GlobalUnlock(block);
    if (!OpenClipboard(w.window)) {
        GlobalFree(block);
        return;
    }
    EmptyClipboard();
    if (!SetClipboardData(CF_TEXT, block)) GlobalFree(block);
    CloseClipboard();
}

void Search(MainWindow& w) {
    SearchHit hit;
    if (RunSearchDialog(w.window, hit)) {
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
    Engine().DbRead(line >= 0 ? w.firstShown + line : w.firstShown);
    HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    const int32_t found = Engine().DbFindNext();
    SetCursor(old);
    if (found < 0) {
        ShowNote(w.window, "Keine weitere Übereinstimmung gefunden !", MB_ICONINFORMATION);
        w.previousScrollPosition = -1;
    } else {
        ShowHit(w, PlaceHit(found, Engine().DbCount()));
    }
    SetFocus(w.listEnglish);
}

// After a new proverb its line is selected (the list shows its page); after Abbruch the line
// that was selected before, so that the next command still has its line.
void AddProverb(MainWindow& w) {
    const int line = SelectedLine(w);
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
    if (RunCleanupDialog(w.window) == 1) {
        HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
        packed = Engine().DbPack();
        SetCursor(old);
        if (packed) {
            w.firstShown = 0;
            RefreshList(w);
            SelectLine(w, 0);
            SendMessageA(w.window, WM_VSCROLL, SB_TOP, 0);
        } else {
            ShowError(w.window, kErrorOccurred);
        }
    }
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
        ShowError(w.window, LoadText(IDS_NO_PROVERB_SELECTED, 79).c_str());
        return;
    }
    const int32_t record = w.firstShown + line;
    w.marks.SetBookmark(slot, record, EnglishOf(record));
    ApplyMarkItems(w);
}

void DefineTask(MainWindow& w, int task) {
    const INT_PTR slot = RunTaskDialog(w.window, w.marks);
    if (slot < 1 || slot > kSlotCount) return;
    w.marks.DefineTask(task, static_cast<int>(slot), EnglishOf(w.marks.Bookmark(static_cast<int>(slot))));
    ApplyMarkItems(w);
}

int SlotOf(int id, const std::array<int, kSlotCount>& ids) {
    for (int i = 0; i < kSlotCount; ++i) {
        if (ids[i] == id) return i + 1;
    }
    return 0;
}

bool InSelectionBracket(int id) {
    switch (id) {
    case IDM_OPTIONS: case IDM_SAVE_OPTIONS: case IDM_COPY: case IDM_COPYRIGHT:
    case IDM_HELP: case IDM_HELP_ABOUT: case IDM_HELP_KARVEX: case IDM_EDIT: case IDM_FLAG:
    case IDM_UNFLAG: case IDM_UNFLAG_ALL: case IDM_CLEANUP: case IDM_DELETE_GROUPS:
    case IDM_NEXT_BOOKMARK:
        return true;
    default:
        return (id >= IDM_BOOKMARK1 && id <= IDM_CLEAR_BOOKMARKS) ||
               (id >= IDM_TASK1 && id <= IDM_CLEAR_TASKS);
    }
}

// Runs a command; returns false when the command ended the window.
bool Dispatch(MainWindow& w, int id, WORD& savedLine) {
    switch (id) {
    case IDM_OPTIONS: RunOptionsDialog(w.window); break;
    case IDM_SAVE_OPTIONS: SaveProgramSettings(); break;
    case IDM_EXIT:
        HelpQuit(w.window);
        DestroyWindow(w.window);
        PostQuitMessage(0);
        return false;
    case IDM_COPY: CopySelected(w); break;
    case IDM_COPYRIGHT: RunCopyrightDialog(w.window); break;
    case IDM_HELP: HelpContents(w.window); break;
    case IDM_HELP_ABOUT: HelpTopic(w.window, "Vorwort"); break;
    case IDM_HELP_KARVEX: HelpTopic(w.window, "Karvex"); break;
    case IDM_SEARCH: Search(w); break;
    case IDM_FIND_NEXT: FindNext(w); break;
    case IDM_NEW: AddProverb(w); break;
    case IDM_EDIT: {
        const int line = SelectedLine(w);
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
    case IDM_PRINT: RunPrintDialog(w.window); break;
    case IDM_PRINT_BOOKMARKS: ShowBookmarkSheet(w.window); break;
    case IDM_PRINT_TASKS: ShowTaskSheet(w.window); break;
    case IDM_PRINTER_SETUP: PrinterSetup(w.window); break;
    default:
        if (int slot = SlotOf(id, kBookmarkItemIds)) SetBookmark(w, slot);
        else if (int task = SlotOf(id, kTaskItemIds)) DefineTask(w, task);
        break;
    }
    return true;
}

void RunCommand(MainWindow& w, int id) {
    const bool bracket = InSelectionBracket(id);
    WORD savedLine = static_cast<WORD>(SelectedLine(w));
    if (!Dispatch(w, id, savedLine) || !bracket) return;
    SelectLine(w, savedLine == kNoSelection ? -1 : savedLine);
    SetFocus(w.listEnglish);
}

LRESULT OnCommand(MainWindow& w, WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (lParam != 0 && (id == IDC_LIST_ENGLISH || id == IDC_LIST_GERMAN)) {
        OnListNotify(w, id, HIWORD(wParam));
        return 0;
    }
    if (lParam != 0 && reinterpret_cast<HWND>(lParam) != w.toolbar.Button(id)) return 0;
    RunCommand(w, id);
    return 0;
}

// ---- window messages ---------------------------------------------------------------------------

LRESULT OnCreate(MainWindow& w) {
    CreateControls(w);
    w.lineTips.Attach(w.window, [&w](POINT p) { return ListLineAt(w.listEnglish, w.listGerman, p); });
    w.firstShown = 0;
    RefreshList(w);
    SetScrollRangeFor(w, TRUE);
    SetFindNext(w, false);
    SelectLine(w, 0);
    SetFocus(w.listEnglish);
    UpdateRecordCount(w.window);
    w.marks = Marks();
    ThePrintState().marks = &w.marks;
    ApplyMarkItems(w);
    LoadProgramSettings();
    DefaultPrinter();
    return 0;
}

LRESULT OnPaint(MainWindow& w) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(w.window, &paint);
    w.toolbar.PaintBand(w.window, dc);
    w.status.PaintSeparator(w.window, dc);
    EndPaint(w.window, &paint);
    return 0;
}

LRESULT OnDestroy(MainWindow& w) {
    HelpQuit(w.window);
    ClosePreview();
    ReleasePrinterSettings();
    if (w.listFont) DeleteObject(w.listFont);
    w.listFont = nullptr;
    PostQuitMessage(0);
    return 0;
}

}  // namespace

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* state = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        state->window = window;
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
        TheProgram().mainWindow = window;
    }
    MainWindow* w = StateOf(window);
    if (!w) return DefWindowProcA(window, message, wParam, lParam);

    LRESULT handled = 0;
    if (w->toolbar.Filter(window, message, wParam, lParam, &handled)) return handled;
    w->status.Filter(window, message, wParam, lParam);
    w->lineTips.Filter(message, wParam);

    switch (message) {
    case WM_CREATE: return OnCreate(*w);
    case WM_PAINT: return OnPaint(*w);
    case WM_COMMAND: return OnCommand(*w, wParam, lParam);
    case WM_VSCROLL: return OnVScroll(*w, wParam, lParam);
    case WM_VKEYTOITEM: return OnListKey(*w, LOWORD(wParam), HIWORD(wParam));
    case WM_MENUSELECT:
        w->status.ShowMenuItemText(wParam, lParam);
        return 0;
    case WM_ACTIVATE:
        // Focus to the list on activation; on deactivation it would pull the window forward
        // again over the dialog or message box that took it.
        if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)) SetFocus(w->listEnglish);
        return 0;
    case WM_SYSCOLORCHANGE:
        Ctl3dColorChange();
        return 0;
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLORSTATIC:
        return GreyControlColours(message, wParam);
    case WM_DESTROY: return OnDestroy(*w);
    case WM_NCDESTROY:
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        TheProgram().mainWindow = nullptr;
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

bool RegisterProgramClasses(HINSTANCE instance) {
    WNDCLASSA main{};
    main.lpfnWndProc = MainWndProc;
    main.hInstance = instance;
    main.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_PROVIO_MAIN));
    main.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    main.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    main.lpszMenuName = "MainMenue";
    main.lpszClassName = kMainClassName;
    if (!RegisterClassA(&main)) return false;

    WNDCLASSA sheet = main;
    sheet.lpfnWndProc = BlattWndProc;
    sheet.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_PROVIO_PREVIEW));
    sheet.lpszMenuName = "BlattMenue";
    sheet.lpszClassName = "BlattClass";
    if (!RegisterClassA(&sheet)) return false;

    return RegisterBorderClass(instance);
}

HWND CreateMainWindow(HINSTANCE instance) {
    // The one main window of the run; its state lives as long as the program.
    static MainWindow state;
    state.toolbar.SetInstance(instance);
    state.status.SetInstance(instance);
    return CreateWindowExA(0, kMainClassName, kMainTitle,
                           WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                           CW_USEDEFAULT, CW_USEDEFAULT, kWindowWidth, kWindowHeight, nullptr,
                           nullptr, instance, &state);
}

void UpdateRecordCount(HWND main) {
    MainWindow* w = StateOf(main);
    if (!w) return;
    SetDlgItemTextA(main, IDC_RECORD_COUNT, std::to_string(Engine().DbCount()).c_str());
    SetScrollRangeFor(*w, FALSE);
}

void ShowProgress(HWND main, long value, long total) {
    MainWindow* w = StateOf(main);
    if (!w) return;
    w->status.Progress(value, total);
    // The bar is drawn from inside a long loop that handles no messages. Some window systems
    // (Wine among them) put window drawing on the screen only when the thread looks at its
    // queue, so look without removing anything: no message is handled early.
    MSG pending;
    PeekMessageA(&pending, nullptr, 0, 0, PM_NOREMOVE);
}

}  // namespace provio
