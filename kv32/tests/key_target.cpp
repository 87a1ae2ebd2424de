// A stand-in for the application in use: a window with a multi-line edit that logs every
// key message it receives to "keys.log" in its working directory ("D|U vk scan" per line),
// so tests can see exactly which keystrokes the table synthesised.
#include <windows.h>

#include <cstdio>

#include "kv32/tests/key_target.h"

namespace {

// The edit's own window procedure, kept when WM_CREATE subclasses it; EditProc passes every
// message on to it, so the edit still types and shows text as usual.
WNDPROC g_editProc = nullptr;
HWND g_edit = nullptr;

// Writes one line: 'D' for WM_KEYDOWN or WM_SYSKEYDOWN and 'U' otherwise, then the low byte of the
// virtual key and bits 16–23 of lParam (the scan code), each as two hex digits. For example, 'A'
// pressed with scan code 0x1E gives "D 41 1E\n", which is 8 characters plus the terminator and
// fits the 16-byte buffer.
void LogKey(UINT message, WPARAM key, LPARAM flags) {
    bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    char line[16];
    int length =
        std::snprintf(line, sizeof line, "%c %02X %02X\n", down ? 'D' : 'U',
                      static_cast<unsigned>(key & 0xFF), static_cast<unsigned>((flags >> 16) & 0xFF));
    // The test reads the log while keys arrive: share it, and retry a busy file.
    for (int attempt = 0; attempt < 50; ++attempt) {
        // The file is opened in append mode for each line and closed again at once, so every line
        // is on disk before the next key arrives. OPEN_ALWAYS creates the file on the first key.
        HANDLE log = CreateFileA("keys.log", FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (log != INVALID_HANDLE_VALUE) {
            DWORD written = 0;
            WriteFile(log, line, static_cast<DWORD>(length), &written, nullptr);
            CloseHandle(log);
            return;
        }
        // After 50 failed tries about 10 ms apart, roughly half a second in all, the line is
        // dropped.
        Sleep(10);
    }
}

LRESULT CALLBACK EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // System keys (Alt combinations) are logged as well, and all of them are logged before the
    // edit handles them.
    if (message == WM_KEYDOWN || message == WM_KEYUP || message == WM_SYSKEYDOWN ||
        message == WM_SYSKEYUP)
        LogKey(message, wParam, lParam);
    return CallWindowProcA(g_editProc, window, message, wParam, lParam);
}

LRESULT CALLBACK TargetProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        // The 100×100 size holds only until the first WM_SIZE, which stretches the edit over the
        // whole client area.
        g_edit = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "",
                                 WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL, 0,
                                 0, 100, 100, window, reinterpret_cast<HMENU>(IDC_KEY_TARGET_EDIT),
                                 nullptr, nullptr);
        g_editProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(g_edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(EditProc)));
        return 0;
    case WM_SIZE: MoveWindow(g_edit, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE); return 0;
    // Focus given to the frame is passed on to the edit, so keystrokes sent to this window after
    // it is activated reach EditProc and are logged.
    case WM_SETFOCUS: SetFocus(g_edit); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = TargetProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = "kv32KeyTarget";
    RegisterClassA(&windowClass);
    // The tests look for this window by its title.
    HWND window = CreateWindowExA(0, "kv32KeyTarget", "Zielanwendung", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                  100, 300, 500, 300, nullptr, nullptr, instance, nullptr);
    if (!window) return 1;
    MSG message;
    // GetMessageA returns 0 on WM_QUIT and -1 on error, so the loop ends on either.
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
