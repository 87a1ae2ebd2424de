// Fonts by face and size, made one way for every program.
#pragma once

#include <windows.h>

#include "common/win32/gdi.h"

namespace suite::win32 {

// How a font looks apart from its size.
struct FontLook {
    const char* face;
    int weight = FW_NORMAL;
    bool italic = false;
    BYTE charSet = ANSI_CHARSET;
    // Where the face is missing, the family picks a look-alike.
    BYTE pitchAndFamily = VARIABLE_PITCH | FF_SWISS;
};

// The character height in pixels of a font of points points on a device of dotsPerInch, rounded
// to the nearest pixel and a half up: for whole points exactly MulDiv(points, dotsPerInch, 72).
int PointsToPixels(double points, int dotsPerInch);

// A font whose characters are pixels high, whatever the screen's resolution.
Font CreateFontOfHeight(const FontLook& look, int pixels);

// A font of points points on the screen (its logical dots per inch).
Font CreateFontAtPoints(const FontLook& look, double points);

}  // namespace suite::win32
