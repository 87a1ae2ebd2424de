// What the program's windows have in common: their window class and placement, the form font,
// pictures, bevelled panels and the non-modal show.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "common/win32/gdi.h"

namespace jabster::ui {

void RegisterFormClass(const char* className, WNDPROC procedure);

// A form owned by the hidden application window, with the given client size, centred on the
// screen and hidden. handOver is suite::win32::HandOver(state), taken by the form at WM_NCCREATE.
HWND CreateForm(const char* className, const char* caption, DWORD style, DWORD exStyle, int clientWidth,
                int clientHeight, void* handOver);

// The font a control draws with.
inline HFONT FontOf(HWND control) {
    return reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0));
}

// "MS Sans Serif" with characters of the given pixel height, the same on every screen.
suite::win32::Font CreateFormFont(int characterHeight, bool bold);

// Picture control showing an icon resource at its own size.
HWND AddPicture(HWND parent, int iconId, int x, int y, int size, int id);

// A raised bevel, and a panel bevelled lowered outside and raised inside.
void DrawRaisedBevel(HDC dc, RECT rect);
void DrawPanelBevel(HDC dc, RECT rect);

// Shows a form without making it modal: a hidden form first runs refill (which fills it afresh;
// an error is shown in the error box and the form still shows) and becomes visible; a visible
// one is only brought to the front.
void ShowForm(HWND form, const std::function<void()>& refill = {});

// Labels painted in a system colour: answer WM_CTLCOLORSTATIC with this.
LRESULT ColorStatic(HDC dc, COLORREF text);

}  // namespace jabster::ui
