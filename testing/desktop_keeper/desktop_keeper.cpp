// Keeps the test desktop alive for a whole run. Wine closes a virtual desktop one second after
// its last program has gone; between two tests (one program closed, the next not yet started)
// that second can pass on a loaded machine, and the next program then meets a desktop that is
// going away. This program owns one hidden window on the desktop until the run ends it.
#include <windows.h>

namespace {

LRESULT CALLBACK KeeperProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) return 0;  // only the end of the run ends it
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = KeeperProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "SuiteDesktopKeeper";
    RegisterClassA(&windowClass);
    // Never shown: no test sees it.
    CreateWindowExA(WS_EX_TOOLWINDOW, windowClass.lpszClassName, "", WS_POPUP, 0, 0, 1, 1, nullptr,
                    nullptr, instance, nullptr);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    return 0;
}
