// Start-up of the trainer: the settings of "lexomo.ini" (the prepared one on a first start),
// the main window shown maximised, and the message loop with the F1 accelerator until it
// closes.
#include "common/win32/settings_stores.h"
#include "lexomo/core/lexomo_settings.h"
#include "lexomo/ui/main_window.h"
#include "lexomo/ui/prepared_settings.h"
#include "lexomo/resources/resource.h"
#include "lexomo/ui/trainer.h"

#include <windows.h>
#include <commctrl.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    lexomo::InstallPreparedSettings();
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_BAR_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    // "lexomo.ini" by bare name: the profile calls keep it in the Windows directory.
    suite::win32::ProfileStore store(lexomo::kSettingsFileName, lexomo::kMaxSettingLength);
    lexomo::LexomoSettings settings(store);
    lexomo::CTrainerApp trainer{settings, {}};
    if (!lexomo::RegisterMainClass(instance)) return 1;
    HWND frame = lexomo::CreateMainWindow(instance, trainer);
    if (!frame) return 1;
    ShowWindow(frame, SW_SHOWMAXIMIZED);
    UpdateWindow(frame);

    HACCEL accelerators = LoadAcceleratorsA(instance, MAKEINTRESOURCEA(IDR_MAINFRAME));
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (TranslateAcceleratorA(frame, accelerators, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}
