// Helpers of the window-component tests: the pointer parked or centred on a control, screen
// pixels, the toolbar's bitmap files and a DLL's export names.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace provio_test {

const uint32_t kLightGrey = 0xC0C0C0, kDarkGrey = 0x808080, kWhite = 0xFFFFFF;
const uint32_t kTooltipYellow = 0xFFFF80, kAqua = 0x00FFFF;

// Parks the pointer in the screen's bottom-right corner, away from every test window.
void ParkMouse();
void MoveMouseToCentre(HWND control);

uint32_t PixelAt(int screenX, int screenY);
// A pixel of a window's client area, 0x00RRGGBB.
uint32_t ClientPixel(HWND window, int x, int y);
// A child's window rectangle in its parent's client coordinates.
RECT InClientOf(HWND parent, HWND child);
// The direct child of a class whose client position starts at x.
HWND ChildAtX(HWND parent, const std::string& className, int x);

// A 4-bit bitmap file decoded to 0x00RRGGBB pixels, rows top-down.
std::vector<uint32_t> ReadBitmap16(const std::string& path, int& width, int& height);
// The names a PE file exports, read from the file itself.
std::vector<std::string> ExportedNames(const std::string& path);

}  // namespace provio_test
