// What the viewer's windows need from the screen: twips conversion, fonts, and the module
// procedures SetTopmost, ClearTopmost and CenterForm.
#pragma once

#include <windows.h>

#include <string>

#include "quirkle/core/layout.h"

namespace quirkle {

// The screen's twips per pixel: 1440 / dots per inch, 15 at 96 dpi.
struct ScreenScale {
    double x = 15;
    double y = 15;
    int PixelsX(int twips) const;
    int PixelsY(int twips) const;
    int TwipsX(int pixels) const;
    int TwipsY(int pixels) const;
};
ScreenScale CurrentScreenScale();

int ScreenWidthTwips(const ScreenScale& scale);

// A control (client coordinates) or window (screen coordinates) placed by a twips rectangle.
void PlaceWindowTwips(HWND window, const TwipRect& place, const ScreenScale& scale);

// Moves a window back onto the screen's work area where it sticks out, as little as needed.
void KeepOnWorkArea(HWND window);

// A font by face and point size; the caller deletes it.
HFONT CreatePointFont(const char* face, double points, bool bold, bool italic = false);

void SetTopmost(HWND window);
void ClearTopmost(HWND window);
void CenterForm(HWND window);

}  // namespace quirkle
