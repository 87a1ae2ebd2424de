// quirkle: shows the next law of life at every start.
#include <windows.h>

#include "quirkle/ui/form_support.h"
#include "quirkle/ui/main_window.h"
#include "quirkle/resources/resource.h"
#include "quirkle/core/texts.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    if (!quirkle::RegisterMainClass(instance)) return 1;
    // The viewer is owned by a hidden window so that it gets no taskbar button.
    HWND owner = CreateWindowExA(0, "STATIC", quirkle::kApplicationTitle, WS_POPUP, 0, 0, 0, 0, nullptr,
                                 nullptr, instance, nullptr);
    HWND form = quirkle::ShowQuirkleForm(instance, owner);
    if (!form) return 1;
    HACCEL accelerators = LoadAcceleratorsA(instance, MAKEINTRESOURCEA(IDR_ACCEL_QUIRKLE));
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (TranslateAcceleratorA(form, accelerators, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    DestroyWindow(owner);
    return static_cast<int>(message.wParam);
}
