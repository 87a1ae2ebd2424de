// The 3D control library CTL3D32.DLL: a raised, light-grey look for dialogs and controls.
// Programs link its import library and ship the DLL beside them.
#pragma once

#include <windows.h>

// Control types for Ctl3dSubclassDlg.
#define CTL3D_BUTTONS 0x0001
#define CTL3D_LISTBOXES 0x0002
#define CTL3D_EDITS 0x0004
#define CTL3D_COMBOS 0x0008
#define CTL3D_STATICTEXTS 0x0010
#define CTL3D_STATICFRAMES 0x0020
#define CTL3D_ALL 0xffff

#ifdef __cplusplus
extern "C" {
#endif

// Registers the calling module; must precede the other calls. FALSE on failure.
BOOL WINAPI Ctl3dRegister(HINSTANCE instance);
// From now on every dialog created on the calling thread (message boxes included) gets the
// 3D look, until the module unregisters.
BOOL WINAPI Ctl3dAutoSubclass(HINSTANCE instance);
// Gives the controls of one window (dialog or not) of the given types the 3D look.
BOOL WINAPI Ctl3dSubclassDlg(HWND window, WORD types);
// Call on WM_SYSCOLORCHANGE: the library rebuilds its brushes.
BOOL WINAPI Ctl3dColorChange(void);
// Releases the module's registration; auto-subclassing ends with the last one.
BOOL WINAPI Ctl3dUnregister(HINSTANCE instance);

#ifdef __cplusplus
}
#endif
