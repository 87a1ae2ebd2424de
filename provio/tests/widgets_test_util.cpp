/*
 * Test helpers that work on real windows and files: the pointer is moved through the harness, a
 * screen pixel is read by capturing a one-pixel rectangle, and ClientPixel and InClientOf convert
 * between a window's client coordinates and the screen. ChildAtX builds on InClientOf to tell
 * same-class children apart by their left edge. ReadBitmap16 and ExportedNames parse a BMP file
 * and a PE file byte by byte, little-endian, with every read going through `at()`, so a short file
 * throws std::out_of_range.
 */
#include "provio/tests/widgets_test_util.h"

#include "testing/harness/harness.h"

namespace provio_test {

// Parks the pointer in the screen's bottom-right corner, away from every test window.
void ParkMouse() {
    // Two pixels in from the edges keeps the point on the screen.
    wt::MoveMouseTo(nullptr, GetSystemMetrics(SM_CXSCREEN) - 2, GetSystemMetrics(SM_CYSCREEN) - 2);
}

void MoveMouseToCentre(HWND control) {
    RECT r = wt::ClientRect(control);
    wt::MoveMouseTo(control, r.right / 2, r.bottom / 2);
}

uint32_t PixelAt(int screenX, int screenY) {
    RECT r{screenX, screenY, screenX + 1, screenY + 1};
    return wt::CapturePixels(r).at(0);
}

// A pixel of a window's client area.
uint32_t ClientPixel(HWND window, int x, int y) {
    POINT p{x, y};
    ClientToScreen(window, &p);
    return PixelAt(p.x, p.y);
}

RECT InClientOf(HWND parent, HWND child) {
    RECT r = wt::WindowRect(child);
    // With a null source window MapWindowPoints converts from screen coordinates; the RECT is
    // passed as its two corner POINTs.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// The child of a class whose client position starts at x (the status line's windows have no
// ids of their own).
HWND ChildAtX(HWND main, const std::string& className, int x) {
    for (HWND child : wt::Children(main, className)) {
        // GetParent filters out any window that is not a direct child of `main`.
        if (GetParent(child) == main && InClientOf(main, child).left == x) return child;
    }
    return nullptr;
}

// The 4-bit bitmap files of the toolbar, decoded to 0x00RRGGBB rows top-down.
std::vector<uint32_t> ReadBitmap16(const std::string& path, int& width, int& height) {
    std::string bytes = wt::ReadWholeFile(path);
    auto u32 = [&](size_t at) {
        return static_cast<uint32_t>(static_cast<unsigned char>(bytes.at(at))) |
               static_cast<uint32_t>(static_cast<unsigned char>(bytes.at(at + 1))) << 8 |
               static_cast<uint32_t>(static_cast<unsigned char>(bytes.at(at + 2))) << 16 |
               static_cast<uint32_t>(static_cast<unsigned char>(bytes.at(at + 3))) << 24;
    };
    // BMP header offsets: pixel data start at 10, width at 18, height at 22; the 16-entry palette
    // follows the 14+40 header bytes at 54.
    uint32_t offset = u32(10);
    width = static_cast<int>(u32(18));
    height = static_cast<int>(u32(22));
    std::vector<uint32_t> palette(16);
    // Each palette entry is stored blue, green, red, reserved, so read little-endian and masked it
    // is already 0x00RRGGBB.
    for (int i = 0; i < 16; ++i) palette[i] = u32(54 + 4 * i) & 0xFFFFFF;
    // Two pixels per byte, rows padded to four bytes: width 16 gives 8 bytes, width 20 gives 10
    // rounded up to 12.
    int stride = ((width + 1) / 2 + 3) / 4 * 4;
    std::vector<uint32_t> pixels;
    for (int y = 0; y < height; ++y) {
        // Rows are stored bottom-up, so top-down row y comes from stored row height-1-y.
        size_t row = offset + static_cast<size_t>(height - 1 - y) * stride;
        for (int x = 0; x < width; ++x) {
            unsigned char b = static_cast<unsigned char>(bytes.at(row + x / 2));
            // The even pixel is the high nibble of its byte, the odd one the low nibble.
            pixels.push_back(palette[x % 2 ? (b & 0x0F) : (b >> 4)]);
        }
    }
    return pixels;
}

// The names a PE file exports, read from the file itself.
std::vector<std::string> ExportedNames(const std::string& path) {
    std::string f = wt::ReadWholeFile(path);
    auto at = [&](size_t offset, size_t size) -> uint32_t {
        uint32_t v = 0;
        for (size_t i = 0; i < size; ++i)
            v |= static_cast<uint32_t>(static_cast<unsigned char>(f.at(offset + i))) << (8 * i);
        return v;
    };
    // Offset 0x3C holds the PE header's start; the optional header follows its 4-byte signature
    // and 20-byte file header.
    size_t pe = at(0x3C, 4);
    size_t optional = pe + 24;
    size_t sections = optional + at(pe + 20, 2);
    int count = static_cast<int>(at(pe + 6, 2));
    // Magic 0x20B marks PE32+, whose data directories begin 16 bytes later, so the export entry is
    // at 112 instead of 96.
    bool pe32plus = at(optional, 2) == 0x20B;
    uint32_t exportRva = at(optional + (pe32plus ? 112 : 96), 4);
    // Maps an RVA to a file offset through the 40-byte section headers (virtual size at 8, address
    // at 12, raw data at 20); 0 when no section holds it.
    auto fileOffset = [&](uint32_t rva) -> size_t {
        for (int i = 0; i < count; ++i) {
            size_t s = sections + 40 * static_cast<size_t>(i);
            uint32_t va = at(s + 12, 4), size = at(s + 8, 4), raw = at(s + 20, 4);
            if (rva >= va && rva < va + size) return rva - va + raw;
        }
        return 0;
    };
    std::vector<std::string> names;
    if (!exportRva) return names;
    size_t dir = fileOffset(exportRva);
    // The export directory's name count is at 24 and its name-pointer table's RVA at 32.
    uint32_t nameCount = at(dir + 24, 4);
    size_t nameTable = fileOffset(at(dir + 32, 4));
    for (uint32_t i = 0; i < nameCount; ++i)
        names.push_back(f.c_str() + fileOffset(at(nameTable + 4 * i, 4)));
    return names;
}

}  // namespace provio_test
