// The resident character table: one instance waits minimised on the taskbar until its hot
// key or its taskbar button brings it up, and writes its settings when it leaves memory.
#include <windows.h>

#include "kv32/ui/main_window.h"
#include "kv32/core/settings.h"
#include "kv32/ui/table_state.h"

namespace {

const int kExitFailure = 255;

// A running table is brought forward instead of starting a second one.
bool ActivateRunningTable() {
    HWND running = FindWindowA(kv32::kClassName, nullptr);
    if (!running) return false;
    MessageBeep(0);
    HWND popup = GetLastActivePopup(running);
    SetForegroundWindow(popup);
    if (IsIconic(popup)) ShowWindow(popup, SW_RESTORE);
    return true;
}

// Accelerators come first whatever window the message is for, so Tab, Alt+S and the
// function keys work in the font list too; Enter and Escape leave the font list.
void RunMessageLoop(const kv32::ProgramState& program, HACCEL accelerators) {
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (TranslateAcceleratorA(program.window, accelerators, &message)) continue;
        if (message.message == WM_KEYDOWN && message.hwnd == program.table.fontList &&
            (message.wParam == VK_RETURN || message.wParam == VK_ESCAPE)) {
            SetFocus(program.window);
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    if (ActivateRunningTable()) return 0;
    if (!kv32::RegisterMainClass(instance)) return kExitFailure;

    kv32::ProgramState program;
    kv32::TableSettings settings = kv32::ReadTableSettings(program.settings);
    program.instance = instance;
    program.rtfInfo = settings.rtfInfo;
    program.table.faceName = settings.faceName;

    if (!kv32::CreateMainWindow(instance, program)) return kExitFailure;
    RunMessageLoop(program, LoadAcceleratorsA(instance, "M"));

    settings.rtfInfo = program.rtfInfo;
    settings.faceName = program.table.faceName;
    kv32::WriteTableSettings(program.settings, settings);
    kv32::AddMissingUserKeys(program.settings);
    DestroyWindow(program.window);
    return 0;
}
