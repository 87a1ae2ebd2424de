// "DIB_DLL.dll": BMP files read into packed DIBs in movable global memory, and drawing of
// such pictures. The caller frees a picture with GlobalFree and a palette with DeleteObject.
#pragma once

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

// Non-zero when the file exists and is a Windows BMP file.
BOOL WINAPI IsBMPFile(LPCSTR fileName);
// The file's picture, or null when it cannot be read or is damaged.
HGLOBAL WINAPI ReadDIB(LPCSTR fileName);
// A logical palette for a picture with a colour table, else null.
HPALETTE WINAPI CreateDIBPalette(HGLOBAL dib);
// Size in pixels; 0 for a null or foreign handle.
int WINAPI GetDIBWidth(HGLOBAL dib);
int WINAPI GetDIBHeight(HGLOBAL dib);
// Draws the picture unscaled with its top-left corner at x, y; palette may be null.
BOOL WINAPI DrawDIB(HDC dc, HGLOBAL dib, HPALETTE palette, int x, int y);
// Draws the picture scaled into the rectangle.
BOOL WINAPI StretchDIB(HDC dc, HGLOBAL dib, HPALETTE palette, int x, int y, int width, int height);

#ifdef __cplusplus
}
#endif
