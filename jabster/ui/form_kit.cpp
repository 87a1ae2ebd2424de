/*
 * Holds what the program's forms share: a window class with the program icon and the button-face
 * background, and creation at a given client size, centred and owned by the hidden application
 * window. It also supplies the form font, icon pictures, bevels and the label colouring that
 * matches the class background. ShowForm is the non-modal show: it refills a hidden form before
 * showing it, brings an open one forward, and focuses the first tab stop.
 */
#include "jabster/ui/form_kit.h"

#include "common/win32/child_control.h"
#include "common/win32/fonts.h"
#include "common/win32/window_class.h"
#include "jabster/resources/resource.h"
#include "jabster/ui/application.h"

namespace jabster::ui {

void RegisterFormClass(const char* className, WNDPROC procedure) {
    suite::win32::WindowClassLook form;
    form.style = CS_HREDRAW | CS_VREDRAW;
    form.icon = LoadIconA(App().instance, MAKEINTRESOURCEA(IDI_JABSTER));
    // A class background given as a system colour index must be the index plus one, so this paints
    // in the button-face colour.
    form.background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    suite::win32::RegisterWindowClass(App().instance, className, procedure, form);
}

HWND CreateForm(const char* className, const char* caption, DWORD style, DWORD exStyle, int clientWidth,
                int clientHeight, void* handOver) {
    RECT frame = {0, 0, clientWidth, clientHeight};
    // Grows the client rectangle by the frame and caption of these styles (no menu), so the client
    // area comes out exactly clientWidth by clientHeight.
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    int width = frame.right - frame.left;
    int height = frame.bottom - frame.top;
    // On a 1024-pixel-wide screen a 400-wide form gets x = 312; a form wider than the screen gets
    // a negative x.
    int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    return CreateWindowExA(exStyle, className, caption, style, x, y, width, height, App().handle,
                           nullptr, App().instance, handOver);
}

suite::win32::Font CreateFormFont(int characterHeight, bool bold) {
    return suite::win32::CreateFontOfHeight(
        {"MS Sans Serif", bold ? FW_BOLD : FW_NORMAL, false, ANSI_CHARSET, DEFAULT_PITCH | FF_SWISS},
        characterHeight);
}

HWND AddPicture(HWND parent, int iconId, int x, int y, int size, int id) {
    HWND picture = suite::win32::CreateChild(parent, "STATIC", "", SS_ICON | SS_REALSIZEIMAGE,
                                             {x, y, size, size}, id, App().font);
    HANDLE icon =
        LoadImageA(App().instance, MAKEINTRESOURCEA(iconId), IMAGE_ICON, size, size, LR_SHARED);
    SendMessageA(picture, STM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
    // Setting the image can resize an icon control, so the asked place and size are applied again.
    SetWindowPos(picture, nullptr, x, y, size, size, SWP_NOZORDER | SWP_NOACTIVATE);
    return picture;
}

void DrawRaisedBevel(HDC dc, RECT rect) { DrawEdge(dc, &rect, BDR_RAISEDINNER, BF_RECT); }

void DrawPanelBevel(HDC dc, RECT rect) {
    DrawEdge(dc, &rect, BDR_SUNKENOUTER | BDR_RAISEDINNER, BF_RECT);
}

void ShowForm(HWND form, const std::function<void()>& refill) {
    bool wasHidden = !IsWindowVisible(form);
    if (wasHidden) {
        // The refill runs while the form is still hidden, so it appears already filled; Guarded
        // keeps a failing refill from stopping the show.
        if (refill) Guarded(refill);
        ShowWindow(form, SW_SHOW);
    }
    // A window just shown is on top already; one that was open is brought forward. Each of
    // these calls repositions and repaints, so they are made only when they change something.
    if (!wasHidden) SetWindowPos(form, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    if (GetForegroundWindow() != form) SetForegroundWindow(form);
    // Like a dialog, a freshly shown form has its first control focused, so Enter works.
    if (wasHidden && !IsChild(form, GetFocus()))
        if (HWND first = GetNextDlgTabItem(form, nullptr, FALSE)) SetFocus(first);
}

// The background colour and the returned brush are both the button face, matching the form class
// background, so the label blends into the form; the system brush is not deleted by the caller.
LRESULT ColorStatic(HDC dc, COLORREF text) {
    SetTextColor(dc, text);
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

}  // namespace jabster::ui
