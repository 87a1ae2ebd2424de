// The QX_3DBorder control: a sunken one-pixel frame used as frame, separator and panel.
#include "common/win32/gdi.h"
#include "common/win32/window_class.h"
#include "provio/widgets/widgets.h"

namespace provio {

const char kBorderClassName[] = "QX_3DBorder";

namespace {

// Grey on the top and left edge inside the control, white on its right and bottom coordinates,
// which lie just outside it. Those are drawn on the parent's surface, as a parent device
// context (CS_PARENTDC) once allowed; today's systems clip it to the control.
void PaintFrame(HWND window) {
    RECT r;
    GetClientRect(window, &r);
    {
        suite::win32::PaintDc dc(window);
        suite::win32::Pen grey(CreatePen(PS_SOLID, 1, RGB(128, 128, 128)));
        suite::win32::Selection selected(dc, grey);
        MoveToEx(dc, r.right, r.top, nullptr);
        LineTo(dc, r.left, r.top);
        LineTo(dc, r.left, r.bottom);
    }

    HWND parent = GetParent(window);
    suite::win32::WindowDc outside(parent ? parent : window);
    if (parent) MapWindowPoints(window, parent, reinterpret_cast<POINT*>(&r), 2);
    suite::win32::Pen white(CreatePen(PS_SOLID, 1, RGB(255, 255, 255)));
    suite::win32::Selection selected(outside, white);
    MoveToEx(outside, r.left, r.bottom, nullptr);
    LineTo(outside, r.right, r.bottom);
    LineTo(outside, r.right, r.top - 1);
}

}  // namespace

LRESULT CALLBACK QX_3DBorderWndFn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: PaintFrame(window); return 0;
    case WM_CREATE: return 0;
    case WM_GETDLGCODE: return DLGC_STATIC;
    // The frame often lies above the controls it surrounds (created before them); the mouse
    // must reach those controls, not the frame.
    case WM_NCHITTEST: return HTTRANSPARENT;
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

bool RegisterBorderClass(HINSTANCE instance) {
    suite::win32::WindowClassLook border;
    border.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_PARENTDC | CS_GLOBALCLASS;
    border.windowExtra = 10;
    border.background = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    return suite::win32::RegisterWindowClass(instance, kBorderClassName, QX_3DBorderWndFn, border);
}

}  // namespace provio
