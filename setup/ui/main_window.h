// The installer's main window, "Installationsprogramm": the engraved lettering, and the chain
// of private messages that runs the dialogs one after the other.
#pragma once

#include <windows.h>

#include <string>

#include "setup/core/install_plan.h"

namespace setup {

inline const char kClassName[] = "GenericWClass";
inline const char kInitialTitle[] = "Setup V1.0";
inline const char kWindowTitle[] = "Installationsprogramm";
constexpr int kWindowWidth = 600;
constexpr int kWindowHeight = 214;

// The steps; after each the window posts itself the next.
constexpr UINT kStepWelcome = WM_USER + 1;      // 1025
constexpr UINT kStepFailureExit = WM_USER + 2;  // 1026
constexpr UINT kStepDestination = WM_USER + 3;  // 1027
constexpr UINT kStepSuccessExit = WM_USER + 4;  // 1028: Program Manager, then success
constexpr UINT kStepCopy = WM_USER + 5;         // 1029

struct SetupWindow {
    HWND window = nullptr;
    std::string destination = kDefaultDestination;
};

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The class kClassName of the main window, with the program's icon on light grey.
bool RegisterMainClass(HINSTANCE instance);

}  // namespace setup
