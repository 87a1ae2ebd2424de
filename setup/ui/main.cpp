// The installer of provio. Without arguments it runs its dialogs in its main window and ends
// with 0 whatever happened; "/S [/D=path]" installs without any window and ends with 0 on
// success and 1 on failure, for administrators and scripted installs.
#include <windows.h>

#include <optional>

#include "setup/core/command_line.h"
#include "setup/core/install_plan.h"
#include "setup/ui/installer.h"
#include "setup/ui/main_window.h"
#include "setup/resources/resource.h"

namespace setup {
namespace {

int RunSilent(const SilentRun& run) {
    const std::optional<std::string> destination = AcceptDestination(run.destination);
    if (!destination) return 1;
    Installation installation(*destination);
    if (!installation.Begin() || !installation.CopyFiles([](const char*) {})) return 1;
    RegisterProgramItem(*destination);
    return 0;
}

bool RegisterMainClass(HINSTANCE instance) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = MainWndProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_SETUP));
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    windowClass.lpszClassName = kClassName;
    return RegisterClassA(&windowClass) != 0;
}

}  // namespace
}  // namespace setup

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR arguments, int show) {
    if (std::optional<setup::SilentRun> run = setup::ParseCommandLine(arguments ? arguments : "")) {
        return setup::RunSilent(*run);
    }
    if (!setup::RegisterMainClass(instance)) return 0;
    setup::SetupWindow state;
    HWND window = CreateWindowA(setup::kClassName, setup::kInitialTitle, WS_OVERLAPPEDWINDOW,
                                CW_USEDEFAULT, CW_USEDEFAULT, setup::kWindowWidth, setup::kWindowHeight,
                                nullptr, nullptr, instance, &state);
    if (!window) return 0;
    ShowWindow(window, show);
    UpdateWindow(window);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}
