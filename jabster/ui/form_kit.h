// A few helpers that make plain windows behave like the program's forms: pixel-exact child
// controls in the form font, labels, bevelled panels and the non-modal show of the framework.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

void RegisterFormClass(const char* className, WNDPROC procedure);

// A form owned by the hidden application window, with the given client size, centred on the
// screen and hidden.
HWND CreateForm(const char* className, const char* caption, DWORD style, DWORD exStyle,
                int clientWidth, int clientHeight, void* state);

template <class State>
State* FormState(HWND window) {
    return reinterpret_cast<State*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}
// Stores the state passed to CreateForm; call from WM_NCCREATE.
void AttachFormState(HWND window, LPARAM createParams);

HWND AddControl(HWND parent, const char* className, const char* text, DWORD style, int x, int y,
                int width, int height, int id, HFONT font = nullptr, DWORD exStyle = 0);

HFONT CreateFormFont(int characterHeight, bool bold);

// Picture control showing an icon resource at its own size.
HWND AddPicture(HWND parent, int iconId, int x, int y, int size, int id);

// A raised bevel, and a panel bevelled lowered outside and raised inside.
void DrawRaisedBevel(HDC dc, RECT rect);
void DrawPanelBevel(HDC dc, RECT rect);

// The framework's non-modal show: a hidden form gets its show event and becomes visible; a
// visible one is only brought to the front.
void ShowForm(HWND form, const std::function<void()>& showEvent = {});

// Labels painted in a system colour: answer WM_CTLCOLORSTATIC with this.
LRESULT ColorStatic(HDC dc, COLORREF text);
