/*
 * Turns point sizes into pixel heights and builds GDI fonts from a FontLook; CreateFontAtPoints
 * reads the screen's vertical dots per inch and hands the pixel height to CreateFontOfHeight.
 */
#include "common/win32/fonts.h"

#include <cmath>

namespace suite::win32 {

int PointsToPixels(double points, int dotsPerInch) {
    // lround rounds halves away from zero: 8 pt at 96 dpi is 768 / 72 = 10.67, giving 11, and
    // 7.125 pt at 96 dpi is exactly 9.5, giving 10.
    return static_cast<int>(std::lround(points * dotsPerInch / 72.0));
}

Font CreateFontOfHeight(const FontLook& look, int pixels) {
    LOGFONTA font = {};
    font.lfHeight = -pixels;  // negative: the height of the characters, not of the cell
    font.lfWeight = look.weight;
    font.lfItalic = look.italic ? TRUE : FALSE;
    font.lfCharSet = look.charSet;
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = look.pitchAndFamily;
    lstrcpynA(font.lfFaceName, look.face, LF_FACESIZE);
    return Font(CreateFontIndirectA(&font));
}

Font CreateFontAtPoints(const FontLook& look, double points) {
    WindowDc screen(nullptr);
    return CreateFontOfHeight(look, PointsToPixels(points, GetDeviceCaps(screen, LOGPIXELSY)));
}

}  // namespace suite::win32
