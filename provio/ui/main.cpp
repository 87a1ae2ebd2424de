// Start-up and shut-down of the proverb program.
#include <windows.h>

#include "build_key.h"
#include "provio/ctl3d/ctl3d.h"
#include "provio/ui/main_window.h"
#include "provio/ui/program.h"
#include "provio/widgets/widgets.h"
#include "provio/resources/resource.h"

using namespace provio;

// The data file is opened and keyed before the main window exists, because the window's WM_CREATE
// fills the lists from the engine.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    Program& program = TheProgram();
    program.instance = instance;
    if (!RegisterProgramClasses(instance)) return 0;

    Ctl3dRegister(instance);
    Ctl3dAutoSubclass(instance);

    // The data file's name comes from the string table. If it cannot be opened, the program ends
    // before any window is made.
    if (!program.engine.DbOpen(LoadText(IDS_DATA_FILE, kStringLineRoom))) {
        MessageBoxA(nullptr, kDataFileError, kErrorTitle, MB_OK | MB_ICONERROR);
        return 0;
    }
    // The same key the build used to write the table, which the shipped-data test also uses.
    program.engine.DbSetKey(kBuildScrambleKey);

    HWND window = CreateMainWindow(instance);
    if (!window) return 0;
    HACCEL accelerators = LoadAcceleratorsA(instance, "AccelTabelle");
    ShowWindow(window, show);
    UpdateWindow(window);

    MSG message;
    // GetMessageA returns -1 on error and 0 on WM_QUIT; both end the loop.
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        // The key also reaches the focused control: the accelerator does not swallow it.
        TranslateAcceleratorA(window, accelerators, &message);
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }

    // Closed and saved only after the loop ends normally; a session ending inside the loop saves
    // through WM_ENDSESSION instead.
    program.engine.DbClose();
    SaveProgramSettings();
    Ctl3dUnregister(instance);
    // The exit code carried by WM_QUIT, which OnDestroy posts as 0.
    return static_cast<int>(message.wParam);
}
