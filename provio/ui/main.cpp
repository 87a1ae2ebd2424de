// Start-up and shut-down of the proverb program.
#include <windows.h>

#include "build_key.h"
#include "provio/ctl3d/ctl3d.h"
#include "main_window.h"
#include "program.h"
#include "provio/widgets/widgets.h"
#include "resource.h"

using namespace provio;

namespace {

bool RegisterClasses(HINSTANCE instance) {
    WNDCLASSA main{};
    main.lpfnWndProc = MainWndProc;
    main.hInstance = instance;
    main.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_PROVIO_MAIN));
    main.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    main.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    main.lpszMenuName = "MainMenue";
    main.lpszClassName = kMainClassName;
    if (!RegisterClassA(&main)) return false;

    // The preview window's class; its window comes with printing.
    WNDCLASSA sheet = main;
    sheet.lpfnWndProc = DefWindowProcA;
    sheet.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_PROVIO_PREVIEW));
    sheet.lpszMenuName = "BlattMenue";
    sheet.lpszClassName = "BlattClass";
    if (!RegisterClassA(&sheet)) return false;

    return RegisterBorderClass(instance);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    Program& program = TheProgram();
    program.instance = instance;
    if (!RegisterClasses(instance)) return 0;

    Ctl3dRegister(instance);
    Ctl3dAutoSubclass(instance);

    if (!program.engine.DbOpen(LoadText(IDS_DATA_FILE, 79))) {
        MessageBoxA(nullptr, kDataFileError, kErrorTitle, MB_OK | MB_ICONERROR);
        return 0;
    }
    program.engine.DbSetKey(kBuildScrambleKey);

    HWND window = CreateMainWindow(instance);
    if (!window) return 0;
    HACCEL accelerators = LoadAcceleratorsA(instance, "AccelTabelle");
    ShowWindow(window, show);
    UpdateWindow(window);

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        // The key also reaches the focused control: the accelerator does not swallow it.
        TranslateAcceleratorA(window, accelerators, &message);
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }

    program.engine.DbClose();
    SaveProgramSettings();
    Ctl3dUnregister(instance);
    return static_cast<int>(message.wParam);
}
