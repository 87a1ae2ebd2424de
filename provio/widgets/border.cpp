// The QX_3DBorder control: a sunken one-pixel frame used as frame, separator and panel.
#include "provio/widgets/widgets.h"

const char kBorderClassName[] = "QX_3DBorder";

namespace {

// Grey on the top and left edge, white on the right and bottom coordinates. With the parent's
// device context (CS_PARENTDC) the white lines land just outside the control.
void PaintFrame(HWND window) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    RECT r;
    GetClientRect(window, &r);
    HPEN grey = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
    HPEN white = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    HGDIOBJ old = SelectObject(dc, grey);
    MoveToEx(dc, r.right, r.top, nullptr);
    LineTo(dc, r.left, r.top);
    LineTo(dc, r.left, r.bottom);
    SelectObject(dc, white);
    LineTo(dc, r.right, r.bottom);
    LineTo(dc, r.right, r.top);
    SelectObject(dc, old);
    DeleteObject(grey);
    DeleteObject(white);
    EndPaint(window, &ps);
}

}  // namespace

LRESULT CALLBACK QX_3DBorderWndFn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: PaintFrame(window); return 0;
    case WM_CREATE: return 0;
    case WM_GETDLGCODE: return DLGC_STATIC;
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

bool RegisterBorderClass(HINSTANCE instance) {
    WNDCLASSA wc = {};
    wc.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_PARENTDC | CS_GLOBALCLASS;
    wc.lpfnWndProc = QX_3DBorderWndFn;
    wc.cbWndExtra = 10;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    wc.lpszClassName = kBorderClassName;
    return RegisterClassA(&wc) != 0;
}
