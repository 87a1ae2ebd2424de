// The trainer's main window: maximised, its background picture centred on grey.
#pragma once

#include <windows.h>

namespace lexomo {

class LexomoSettings;

inline constexpr const char* kMainWindowClass = "LexomoMainFrame";
inline constexpr const char* kMainWindowTitle = "Lexomo für Windows 95 V2.01";

bool RegisterMainFrame(HINSTANCE instance);
HWND CreateMainFrame(HINSTANCE instance, LexomoSettings& settings);

}  // namespace lexomo
