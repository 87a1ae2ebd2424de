// The installer of provio. Without arguments it runs its dialogs in its main window and ends
// with 0 whatever happened; "/S [/D=path]" installs without any window and ends with 0 on
// success and 1 on failure (a line with "/S" not understood included), for administrators
// and scripted installs.
#include <windows.h>

#include <optional>

#include "setup/core/command_line.h"
#include "setup/core/install_plan.h"
#include "setup/ui/installer.h"
#include "setup/ui/main_window.h"

namespace setup {
namespace {

int RunSilent(const std::string& typed) {
    // No system message box either (a drive without its disk): nobody is there to answer it.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    const std::optional<std::string> destination = AcceptDestination(typed);
    if (!destination) return 1;
    Installation installation(*destination);
    if (!installation.Begin() || !installation.CopyFiles([](const char*) {})) return 1;
    RegisterProgramItem(*destination);
    return 0;
}

}  // namespace
}  // namespace setup

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR arguments, int show) {
    const setup::Invocation invocation = setup::ParseCommandLine(arguments ? arguments : "");
    switch (invocation.kind) {
    case setup::Invocation::Kind::Silent: return setup::RunSilent(invocation.destination);
    case setup::Invocation::Kind::Unreadable: return 1;
    case setup::Invocation::Kind::Dialogs: break;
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
