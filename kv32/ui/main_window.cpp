/*
 * Registers, creates and drives the table's main window. MainWindowProc attaches the ProgramState
 * given to CreateWindowExA at WM_NCCREATE and hands later messages to handlers that change it.
 * OnCreate sets the hot key and builds the check box and font list, OnKeyDown and OnCtrlKey map
 * keys to commands, and OnCommand runs menu, accelerator and control commands. The window
 * minimises when another application is activated or on Escape. It ends the message loop through
 * PostQuitMessage on unload, on a confirmed close or on destruction.
 */
#include "kv32/ui/main_window.h"

#include "common/win32/child_control.h"
#include "common/win32/dialog_colours.h"
#include "common/win32/window_class.h"
#include "common/win32/window_state.h"
#include "kv32/ui/deliver_to_target.h"
#include "kv32/ui/font_list.h"
#include "kv32/ui/info_dialog.h"
#include "kv32/resources/resource.h"
#include "kv32/core/settings.h"
#include "kv32/ui/main_window_table.h"
#include "kv32/core/texts.h"

namespace kv32 {

const char kClassName[] = "clsKV32";

namespace {

const int kWindowWidth = 640;
const int kWindowHeight = 232;
// HOTKEYF_CONTROL | HOTKEYF_ALT of the hot key control: Ctrl+Alt.
const BYTE kHotkeyCtrlAlt = 0x02 | 0x04;
const char kFontsFolderCommand[] = "rundll32.exe Shell32.dll,Control_RunDLL main.cpl, @3 Fonts";

// Dereferences without a check, so it is used only after MainWindowProc has found attached state.
ProgramState& StateOf(HWND window) { return *suite::win32::StateOf<ProgramState>(window); }

// WinExec starts the program without waiting for it, and its result is ignored.
void StartProgram(const std::string& commandLine) { WinExec(commandLine.c_str(), SW_SHOWNORMAL); }

// ---- creation --------------------------------------------------------------------------------

void SetTableHotkey(ProgramState& program) {
    struct Choice {
        char letter;
        const char* text;
    };
    // Ctrl+Alt+Z is tried before Ctrl+Alt+T. The first one that WM_SETHOTKEY accepts (return value
    // 1) stores its text. When both fail, a message box is shown and hotkeyText stays empty.
    for (Choice choice : {Choice{'Z', kHotkeyCtrlAltZ}, Choice{'T', kHotkeyCtrlAltT}}) {
        // The low byte of VkKeyScanA is the virtual key for the letter in the current layout. The
        // shift state in the high byte is dropped.
        BYTE key = LOBYTE(VkKeyScanA(choice.letter));
        // The key goes in the low byte and the modifiers in the high byte, as WM_SETHOTKEY
        // expects.
        WPARAM hotkey = MAKEWORD(key, kHotkeyCtrlAlt);
        if (SendMessageA(program.window, WM_SETHOTKEY, hotkey, 0) == 1) {
            program.table.hotkeyText = choice.text;
            return;
        }
    }
    MessageBoxA(program.window, kNoHotkeyText, kWindowTitle, MB_ICONINFORMATION);
}

void ShowRtfInfo(ProgramState& program) {
    // Keeps the check box and the menu check in step with rtfInfo. It is called after each change
    // and on WM_INITMENU.
    CheckDlgButton(program.window, IDC_FONT_INFO_BOX, program.rtfInfo ? BST_CHECKED : BST_UNCHECKED);
    CheckMenuItem(GetMenu(program.window), IDM_RTF_INFO,
                  MF_BYCOMMAND | (program.rtfInfo ? MF_CHECKED : MF_UNCHECKED));
}

// The controls use the system's proportional font, as the table's own texts do.
HWND CreateChild(ProgramState& program, const char* className, const char* text, DWORD style, int x,
                 int y, int width, int height, int id) {
    return suite::win32::CreateChild(program.window, className, text, style, {x, y, width, height}, id,
                                     static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT)));
}

// Runs inside CreateWindowExA, before CreateMainWindow returns. WM_NCCREATE has already set
// program->window, which the hot key and child controls need.
LRESULT OnCreate(ProgramState* program) {
    HWND window = program->window;
    program->table.currentCode = kStartCode;
    SetTableHotkey(*program);

    program->fontInfoBox =
        CreateChild(*program, "Button", kFontInfoBoxCaption, BS_MULTILINE | BS_TOP | BS_AUTOCHECKBOX,
                    240, 8, 120, 40, IDC_FONT_INFO_BOX);
    ShowRtfInfo(*program);
    program->table.fontList =
        CreateChild(*program, "COMBOBOX", "", WS_VSCROLL | CBS_HASSTRINGS | CBS_SORT | CBS_DROPDOWNLIST,
                    80, 4, 148, 320, IDC_FONT_LIST);

    FillFontList(window, program->table);
    // Entry 0 of the sorted list is selected first. Because SelectFont keeps the present selection
    // when nothing matches, a stored face that is no longer installed leaves that first entry.
    SendMessageA(program->table.fontList, CB_SETCURSEL, 0, 0);
    // The copy keeps name pointing at a string that SelectFont cannot change through
    // table.faceName.
    std::string storedFace = program->table.faceName;
    SelectFont(window, program->table, storedFace.c_str());
    return 0;
}

// ---- commands --------------------------------------------------------------------------------

bool ConfirmUnload(HWND window) {
    // MB_DEFBUTTON2 makes No the default. No and Cancel both give false, so only Yes unloads.
    UINT style = MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2 | MB_SYSTEMMODAL;
    return MessageBoxA(window, kConfirmUnloadText, kWindowTitle, style) == IDYES;
}

// id and notification come from WM_COMMAND's low and high words. The key handlers call it with
// notification 0.
void OnCommand(ProgramState& program, WORD id, WORD notification) {
    HWND window = program.window;
    switch (id) {
    case IDM_RTF_INFO:
        program.rtfInfo = !program.rtfInfo;
        ShowRtfInfo(program);
        SetFocus(window);
        break;
    case IDM_INSTALL_FONTS:
        MinimiseTable(window);
        StartProgram(kFontsFolderCommand);
        break;
    case IDM_SWITCH_POSITION:
        // The position toggles for this run only and is not written to the settings.
        program.atBottom = !program.atBottom;
        PlaceWindow(window, program.atBottom);
        break;
    case IDM_CANCEL: MinimiseTable(window); break;
    case IDM_CHOOSE_FONT:
        // Focus moves to the list before it drops down. CBN_CLOSEUP then selects the font, and the
        // message loop returns focus on Enter or Escape.
        SetFocus(program.table.fontList);
        SendMessageA(program.table.fontList, CB_SHOWDROPDOWN, TRUE, 0);
        break;
    case IDM_COPY_CHARACTER: DeliverCharacter(program); break;
    case IDM_COPY_LONG_DATE: PasteLongDate(program); break;
    case IDM_COPY_TIME: PasteTime(program); break;
    // The menu always numbers by 10, while Ctrl+1 to Ctrl+5 give 10 to 50.
    case IDM_COPY_NUMBERING: PasteNumbering(program, 10); break;
    case IDM_COPY_WEEKDAYS: PasteWeekdays(program); break;
    case IDM_COPY_MONTHS: PasteMonths(program); break;
    case IDC_FONT_LIST:
        // Acting only on close-up means that moving through the open list does not change the
        // face. nullptr takes the entry that the list now shows.
        if (notification == CBN_CLOSEUP) SelectFont(window, program.table, nullptr);
        break;
    case IDC_FONT_INFO_BOX:
        if (notification == BN_CLICKED) {
            // BS_AUTOCHECKBOX has already toggled itself, so its new state is read back instead of
            // toggling rtfInfo.
            program.rtfInfo = IsDlgButtonChecked(window, IDC_FONT_INFO_BOX) == BST_CHECKED;
            ShowRtfInfo(program);
            SetFocus(window);
        }
        break;
    case IDM_INFO: RunInfoDialog(program.instance, window, program.table.hotkeyText); break;
    // Unloads without the question that WM_CLOSE asks.
    case IDM_UNLOAD: PostQuitMessage(0); break;
    default: break;
    }
}

// ---- keys ------------------------------------------------------------------------------------

// Keys that act only with Ctrl held down.
void OnCtrlKey(ProgramState& program, WPARAM key) {
    // Reached only from OnKeyDown's default branch while Ctrl is held.
    HWND window = program.window;
    TableState& table = program.table;
    switch (key) {
    case VK_SPACE:
        MinimiseTable(window);
        // The table minimises first, and the screen saver command is posted, so it is handled
        // after this key has been processed.
        PostMessageA(window, WM_SYSCOMMAND, SC_SCREENSAVE, 0);
        break;
    case 'X': StartProgram("EXPLORER.EXE /n,/e,C:\\"); break;
    case 'P': StartProgram("Explorer.exe /e,/root,C:\\WINDOWS\\Startmenü"); break;
    case '1':
    case '2':
    case '3':
    case '4':
    // The digit sets the step. Example: Ctrl+3 gives 10 * ('3' - '0') = 30.
    case '5': PasteNumbering(program, 10 * static_cast<int>(key - '0')); break;
    case 'A': SelectFont(window, table, TrueTypeEntry("Arial").c_str()); break;
    case 'N': SelectFont(window, table, TrueTypeEntry("Multinational Ext").c_str()); break;
    case 'C': SelectFont(window, table, TrueTypeEntry("Courier New").c_str()); break;
    case 'R':
    case 'T': SelectFont(window, table, TrueTypeEntry("Times New Roman").c_str()); break;
    case 'S': SelectFont(window, table, TrueTypeEntry("Symbol").c_str()); break;
    case 'W': SelectFont(window, table, TrueTypeEntry("WingDings").c_str()); break;
    case 'D': OnCommand(program, IDM_COPY_LONG_DATE, 0); break;
    case 'U':
    case 'Z': OnCommand(program, IDM_COPY_TIME, 0); break;
    case 'F': OnCommand(program, IDM_CHOOSE_FONT, 0); break;
    // The contact text is read from the settings on each use, so a changed WIN.INI value takes
    // effect without a restart.
    case 'B': PasteContactText(program, ReadContactText(program.settings, Contact::CtrlB)); break;
    case 'M': PasteContactText(program, ReadContactText(program.settings, Contact::CtrlM)); break;
    default: break;
    }
}

void OnKeyDown(ProgramState& program, WPARAM key) {
    HWND window = program.window;
    TableState& table = program.table;
    switch (key) {
    case VK_RETURN: DeliverCharacter(program); break;
    case VK_ESCAPE: OnCommand(program, IDM_CANCEL, 0); break;
    case VK_BACK: OnCommand(program, IDM_RTF_INFO, 0); break;
    case VK_F1: OnCommand(program, IDM_INFO, 0); break;
    case VK_F11: StartProgram("write.exe"); break;
    case VK_F12: StartProgram(ReadF12CommandLine(program.settings)); break;
    case VK_LEFT: MoveSelectionByKey(window, table, MoveKey::Left); break;
    case VK_RIGHT: MoveSelectionByKey(window, table, MoveKey::Right); break;
    case VK_UP: MoveSelectionByKey(window, table, MoveKey::Up); break;
    case VK_DOWN: MoveSelectionByKey(window, table, MoveKey::Down); break;
    case VK_HOME: MoveSelectionByKey(window, table, MoveKey::Home); break;
    case VK_END: MoveSelectionByKey(window, table, MoveKey::End); break;
    case VK_PRIOR: MoveSelectionByKey(window, table, MoveKey::PageUp); break;
    case VK_NEXT: MoveSelectionByKey(window, table, MoveKey::PageDown); break;
    default:
        // GetKeyState returns a negative SHORT while the key is down.
        if (GetKeyState(VK_CONTROL) < 0) OnCtrlKey(program, key);
        break;
    }
}

// ---- activation ------------------------------------------------------------------------------

// The table hides whenever another application takes over, but not for its own info dialog
// and message boxes: minimising would hide them with their owner while they wait for an answer.
void OnActivate(HWND window, WPARAM wParam, HWND other) {
    // Only deactivation matters; activation leaves the window as it is.
    if (LOWORD(wParam) != WA_INACTIVE) return;
    // other is the window being activated and may be null. A null window or one from another
    // thread minimises the table, while windows of this thread keep it up.
    if (other && GetWindowThreadProcessId(other, nullptr) == GetCurrentThreadId()) return;
    MinimiseTable(window);
}

}  // namespace

// x centres the fixed width on the full screen width; y sits at the top or bottom of the work
// area. Example: a screen 1024 wide gives x = 512 - 320 = 192, and a work area bottom of 738 gives
// y = 738 - 232 = 506.
void PlaceWindow(HWND window, bool atBottom) {
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    int x = GetSystemMetrics(SM_CXSCREEN) / 2 - kWindowWidth / 2;
    int y = atBottom ? work.bottom - kWindowHeight : work.top;
    SetWindowPos(window, nullptr, x, y, kWindowWidth, kWindowHeight, SWP_NOZORDER);
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The state belongs to WinMain, which outlives the window: attached, never deleted here.
    if (message == WM_NCCREATE)
        suite::win32::AttachCreateState<ProgramState>(window, lParam)->window = window;
    // After detaching, and for messages before WM_NCCREATE, StateOf is null, so the next check
    // sends them to DefWindowProcA.
    if (message == WM_NCDESTROY) suite::win32::DetachState(window);
    if (!suite::win32::StateOf<ProgramState>(window))
        return DefWindowProcA(window, message, wParam, lParam);
    ProgramState& program = StateOf(window);
    switch (message) {
    // Returning 0 lets creation go on.
    case WM_CREATE: return OnCreate(&program);
    case WM_DESTROY: PostQuitMessage(0); return 0;
    case WM_SIZE:
        // A restore or a resize by the frame snaps back to the fixed size and place. A minimised
        // window is left where it is.
        if (wParam != SIZE_MINIMIZED && !IsIconic(window)) PlaceWindow(window, program.atBottom);
        return 0;
    case WM_ACTIVATE: OnActivate(window, wParam, reinterpret_cast<HWND>(lParam)); return 0;
    case WM_PAINT:
        // The caret follows the paint because PlaceCaret uses the cell size that PaintTable has
        // just stored.
        PaintTable(window, program.table);
        PlaceCaret(window, program.table);
        return 0;
    case WM_CLOSE:
        if (ConfirmUnload(window)) PostQuitMessage(0);
        return 0;
    case WM_FONTCHANGE:
        // After the installed fonts change, the list is rebuilt and Arial TT is selected. If it is
        // missing, the present selection stays.
        FillFontList(window, program.table);
        SelectFont(window, program.table, TrueTypeEntry("Arial").c_str());
        return 0;
    // The check box takes the grey of the window instead of the system's button face.
    case WM_CTLCOLORSTATIC: return suite::win32::GreyDialogColours(message, wParam);
    case WM_INITMENU:
        SetFocus(window);
        ShowRtfInfo(program);
        return 0;
    case WM_KEYDOWN: OnKeyDown(program, wParam); return 0;
    // The typed byte becomes the code, and SelectCode ignores bytes outside the table's range.
    case WM_CHAR: SelectCode(window, program.table, static_cast<unsigned char>(wParam)); return 0;
    case WM_LBUTTONDOWN: SelectAtPoint(window, program.table, LOWORD(lParam), HIWORD(lParam)); return 0;
    // Arrives only because the class has CS_DBLCLKS.
    case WM_LBUTTONDBLCLK: DeliverCharacter(program); return 0;
    case WM_COMMAND: OnCommand(program, LOWORD(wParam), HIWORD(wParam)); return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

bool RegisterMainClass(HINSTANCE instance) {
    suite::win32::WindowClassLook look;
    look.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;  // double clicks deliver
    look.icon = LoadIconA(instance, "I");               // resource "I": the program's icon
    look.background = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    look.menu = "M";  // resource "M": the main menu
    return suite::win32::RegisterWindowClass(instance, kClassName, MainWindowProc, look);
}

HWND CreateMainWindow(HINSTANCE instance, ProgramState& program) {
    // WS_MINIMIZE creates the window already iconic. Without WS_MAXIMIZEBOX there is no Maximise
    // button.
    DWORD style = WS_MINIMIZE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX;
    HWND window =
        CreateWindowExA(0, kClassName, kWindowTitle, style, GetSystemMetrics(SM_CXSCREEN) - kWindowWidth,
                        0, kWindowWidth, kWindowHeight, nullptr, nullptr, instance, &program);
    if (!window) return nullptr;
    // FALSE returns the window's own copy of the system menu, so deleting items changes only this
    // window.
    HMENU systemMenu = GetSystemMenu(window, FALSE);
    DeleteMenu(systemMenu, SC_MAXIMIZE, MF_BYCOMMAND);
    DeleteMenu(systemMenu, SC_SIZE, MF_BYCOMMAND);
    // SW_MINIMIZE is used regardless of the show command given to WinMain.
    ShowWindow(window, SW_MINIMIZE);
    UpdateWindow(window);
    return window;
}

}  // namespace kv32
