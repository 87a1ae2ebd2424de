/*
 * Converts between twips and screen pixels and applies the results to windows. CurrentScreenScale
 * reads the screen DPI, and ScreenScale divides or multiplies by twips per pixel with rounding.
 * Other helpers place windows by twip rectangles, create fonts by point size, keep a window inside
 * the work area, move it into or out of the topmost band, and centre it on the screen.
 */
#include "quirkle/ui/form_support.h"

#include <cmath>

#include "common/win32/fonts.h"
#include "common/win32/gdi.h"
#include "quirkle/core/window_position.h"

namespace quirkle {

namespace {

// Halves round away from zero: 7.5 gives 8 and -7.5 gives -8.
int Round(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

// x holds twips per pixel; at 96 dpi 6285 twips become 6285 / 15 = 419 pixels.
int ScreenScale::PixelsX(int twips) const { return Round(twips / x); }
int ScreenScale::PixelsY(int twips) const { return Round(twips / y); }
int ScreenScale::TwipsX(int pixels) const { return Round(pixels * x); }
int ScreenScale::TwipsY(int pixels) const { return Round(pixels * y); }

ScreenScale CurrentScreenScale() {
    ScreenScale scale;
    suite::win32::WindowDc screen(nullptr);
    int dpiX = GetDeviceCaps(screen, LOGPIXELSX);
    int dpiY = GetDeviceCaps(screen, LOGPIXELSY);
    // 1440 twips make an inch, so 96 dpi gives 15; a zero reading keeps the value the scale was
    // built with.
    if (dpiX > 0) scale.x = 1440.0 / dpiX;
    if (dpiY > 0) scale.y = 1440.0 / dpiY;
    return scale;
}

// At 15 twips a pixel, a 1024-pixel screen is 15360 twips wide.
int ScreenWidthTwips(const ScreenScale& scale) { return scale.TwipsX(GetSystemMetrics(SM_CXSCREEN)); }

void PlaceWindowTwips(HWND window, const TwipRect& place, const ScreenScale& scale) {
    SetWindowPos(window, nullptr, scale.PixelsX(place.left), scale.PixelsY(place.top),
                 scale.PixelsX(place.width), scale.PixelsY(place.height), SWP_NOZORDER | SWP_NOACTIVATE);
}

HFONT CreatePointFont(const char* face, double points, bool bold, bool italic) {
    // Where the face is missing, the family picks a look-alike.
    const bool serif = lstrcmpiA(face, "Times New Roman") == 0;
    const suite::win32::FontLook look{face, bold ? FW_BOLD : FW_NORMAL, italic, ANSI_CHARSET,
                                      static_cast<BYTE>(VARIABLE_PITCH | (serif ? FF_ROMAN : FF_SWISS))};
    return suite::win32::CreateFontAtPoints(look, points).Release();
}

void KeepOnWorkArea(HWND window) {
    RECT work, r;
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0) || !GetWindowRect(window, &r)) return;
    WindowPlace place = KeepInArea({r.left, r.top}, r.right - r.left, r.bottom - r.top,
                                   {work.left, work.top, work.right, work.bottom});
    // The size is never changed, and a window already inside is not moved; if either query fails,
    // the window is left as it is.
    if (place.left != r.left || place.top != r.top)
        SetWindowPos(window, nullptr, place.left, place.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetTopmost(HWND window) { SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

void ClearTopmost(HWND window) {
    // Wine keeps an owned window in the topmost band while its owner is the first window
    // below that band; the viewer's owner is hidden, so it can wait at the bottom instead.
    HWND owner = GetWindow(window, GW_OWNER);
    if (owner && !IsWindowVisible(owner))
        SetWindowPos(owner, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void CenterForm(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    int width = r.right - r.left;
    int height = r.bottom - r.top;
    // Uses the whole screen rather than the work area; odd remainders round down, as in (1024 -
    // 419) / 2 = 302.
    SetWindowPos(window, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace quirkle
