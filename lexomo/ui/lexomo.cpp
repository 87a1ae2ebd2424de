// Start-up of the trainer: the settings of "lexomo.ini" (the prepared one on a first start),
// the main window shown maximised,
// and the message loop until it closes.
#include "lexomo_settings.h"
#include "main_frame.h"
#include "prepared_settings.h"
#include "private_profile.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    lexomo::InstallPreparedSettings();
    lexomo::PrivateProfileStore store;
    lexomo::LexomoSettings settings(store);
    if (!lexomo::RegisterMainFrame(instance)) return 1;
    HWND frame = lexomo::CreateMainFrame(instance, settings);
    if (!frame) return 1;
    ShowWindow(frame, SW_SHOWMAXIMIZED);
    UpdateWindow(frame);

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}
