#include "kv32/ui/deliver_to_target.h"

#include "common/win32/clipboard.h"
#include "kv32/core/delivery.h"

namespace kv32 {

namespace {

void SendKeystrokes(const std::vector<KeyStroke>& strokes) {
    for (const KeyStroke& stroke : strokes)
        keybd_event(stroke.virtualKey, stroke.scanCode, stroke.flags, 0);
}

void PressShiftInsert() { SendKeystrokes(ShiftInsertKeystrokes()); }
void PressCtrlV() { SendKeystrokes(CtrlVKeystrokes()); }
void TypeAltCode(int code) { SendKeystrokes(AltCodeKeystrokes(code)); }

bool CtrlIsDown() { return GetKeyState(VK_CONTROL) < 0; }

// The text with its terminator, in one format; Add keeps the formats already there.
void PutClipboardText(HWND window, UINT format, suite::win32::ClipboardMode mode,
                      const std::string& text) {
    suite::win32::PutOnClipboard(window, format, text.c_str(), text.size() + 1, mode);
    InvalidateRect(window, nullptr, TRUE);
}

LocalTime Now() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    LocalTime time;
    time.year = now.wYear;
    time.month = now.wMonth;
    time.dayOfWeek = now.wDayOfWeek;
    time.day = now.wDay;
    time.hour = now.wHour;
    time.minute = now.wMinute;
    time.second = now.wSecond;
    return time;
}

// The window the system would pick next, as task switching lists them: shown, not minimised,
// usable, titled and no tool window.
bool TakesActivation(HWND candidate, HWND table) {
    if (candidate == table || GetWindow(candidate, GW_OWNER) == table) return false;
    if (!IsWindowVisible(candidate) || IsIconic(candidate) || !IsWindowEnabled(candidate)) return false;
    if (GetWindowLongA(candidate, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) return false;
    return GetWindowTextLengthA(candidate) > 0;
}

// Another program's activation completes on its own thread; keystrokes sent before its
// focus is set would be lost.
void WaitUntilActive(HWND window) {
    DWORD thread = GetWindowThreadProcessId(window, nullptr);
    for (int attempt = 0; attempt < 50; ++attempt) {
        GUITHREADINFO info = {};
        info.cbSize = sizeof info;
        if (GetGUIThreadInfo(thread, &info) && info.hwndActive == window && info.hwndFocus) return;
        Sleep(10);
    }
}

HWND NextWindow(HWND table) {
    for (HWND candidate = GetWindow(table, GW_HWNDFIRST); candidate;
         candidate = GetWindow(candidate, GW_HWNDNEXT)) {
        if (TakesActivation(candidate, table)) return candidate;
    }
    return nullptr;
}

// Minimises the table and makes sure the window in use before it has the keyboard again.
void MinimiseForDelivery(HWND window) {
    SendMessageA(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    // Windows activates the next window when one is minimised; Wine may leave the minimised
    // table active, and the keystrokes would come back to it.
    HWND next = GetForegroundWindow();
    if (next && next != window) {
        WaitUntilActive(next);
        return;
    }
    next = NextWindow(window);
    if (!next) return;
    SetForegroundWindow(next);
    WaitUntilActive(next);
}

void PasteText(ProgramState& program, const std::string& text, bool ctrlVWhenCtrlDown) {
    PutClipboardText(program.window, CF_TEXT, suite::win32::ClipboardMode::Replace, text);
    MinimiseForDelivery(program.window);
    if (ctrlVWhenCtrlDown && CtrlIsDown())
        PressCtrlV();
    else
        PressShiftInsert();
}

}  // namespace

void MinimiseTable(HWND window) { SendMessageA(window, WM_SYSCOMMAND, SC_MINIMIZE, 0); }

void DeliverCharacter(ProgramState& program) {
    const TableState& table = program.table;
    if (program.rtfInfo) {
        std::string rtf = RtfPayload(table.faceName, table.charSet, table.currentCode);
        UINT rtfFormat = RegisterClipboardFormatA("Rich Text Format");
        PutClipboardText(program.window, rtfFormat, suite::win32::ClipboardMode::Replace, rtf);
        PutClipboardText(program.window, CF_TEXT, suite::win32::ClipboardMode::Add,
                         std::string(1, static_cast<char>(table.currentCode)));
        MinimiseForDelivery(program.window);
        PressShiftInsert();
    } else {
        MinimiseForDelivery(program.window);
        TypeAltCode(table.currentCode);
    }
}

void PasteLongDate(ProgramState& program) { PasteText(program, LongDateText(Now()), false); }

void PasteTime(ProgramState& program) { PasteText(program, TimeText(Now()), false); }

void PasteNumbering(ProgramState& program, int lineCount) {
    PasteText(program, NumberingText(lineCount), true);
}

void PasteWeekdays(ProgramState& program) { PasteText(program, WeekdaysText(), false); }

void PasteMonths(ProgramState& program) { PasteText(program, MonthsText(), false); }

void PasteContactText(ProgramState& program, const std::string& text) { PasteText(program, text, true); }

}  // namespace kv32
