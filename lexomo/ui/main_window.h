// The trainer's main window: maximised, its background picture centred on grey, the menus of
// all vocabulary sets and options, and the status bar with the menu prompts, date and time.
#pragma once

#include <windows.h>

namespace lexomo {

struct CTrainerApp;

inline constexpr const char* kMainWindowClass = "LexomoMainFrame";

bool RegisterMainClass(HINSTANCE instance);
HWND CreateMainWindow(HINSTANCE instance, CTrainerApp& trainer);

}  // namespace lexomo
