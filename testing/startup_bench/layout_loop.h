// The message loop of the layout yardsticks whose program takes its keys from an accelerator
// table: a key the table translates reaches nothing else.
#pragma once

#include <windows.h>

#include <cstddef>

namespace layout {

// Runs until WM_QUIT and returns its exit code; the table is made before and destroyed after.
int RunAcceleratedLoop(HWND window, const ACCEL* keys, std::size_t count);

template <std::size_t N>
int RunAcceleratedLoop(HWND window, const ACCEL (&keys)[N]) {
    return RunAcceleratedLoop(window, keys, N);
}

}  // namespace layout
