/*
 * Pumps messages through an accelerator table made from the caller's keys until GetMessageA stops
 * returning a positive value.
 */
#include "testing/startup_bench/layout_loop.h"

namespace layout {

int RunAcceleratedLoop(HWND window, const ACCEL* keys, std::size_t count) {
    HACCEL accelerators = CreateAcceleratorTableA(const_cast<ACCEL*>(keys), static_cast<int>(count));
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        // A translated key has already gone out as a command, so it skips TranslateMessage and
        // dispatch.
        if (TranslateAcceleratorA(window, accelerators, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    DestroyAcceleratorTable(accelerators);
    return static_cast<int>(message.wParam);
}

}  // namespace layout
