// Pixels of the screen and screenshots saved as test artefacts.
#include "testing/harness/harness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>

namespace wt {

// Draws into a memory DC holding a 32-bit top-down bitmap of this size, then copies it out one
// word per pixel, row by row, so pixel (x, y) is at y * width + x; a size with no area gives an
// empty vector without drawing.
std::vector<uint32_t> DrawnPixels(SIZE size, const std::function<void(HDC)>& draw) {
    std::vector<uint32_t> pixels;
    if (size.cx <= 0 || size.cy <= 0) return pixels;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = -size.cy;  // top-down: rows in reading order
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    draw(memory);
    // GDI may batch drawing calls; flushing makes the bits hold the whole drawing before they are
    // read.
    GdiFlush();
    const uint32_t* source = static_cast<const uint32_t*>(bits);
    pixels.assign(source, source + static_cast<size_t>(size.cx) * size.cy);
    // The top byte of a 32-bit pixel is unused and may hold anything; masking it leaves 0xRRGGBB,
    // so expected colours are written in that order, not as a COLORREF.
    for (uint32_t& p : pixels) p &= 0xFFFFFF;
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// Copies the screen inside the rectangle, right and bottom exclusive; a rectangle with no area
// gives an empty vector.
std::vector<uint32_t> CapturePixels(const RECT& rect) {
    const SIZE size{rect.right - rect.left, rect.bottom - rect.top};
    return DrawnPixels(size, [&](HDC memory) {
        HDC screen = GetDC(nullptr);
        BitBlt(memory, 0, 0, size.cx, size.cy, screen, rect.left, rect.top, SRCCOPY);
        ReleaseDC(nullptr, screen);
    });
}

std::vector<uint32_t> WaitForPixels(const RECT& rect,
                                    const std::function<bool(const std::vector<uint32_t>&)>& accept,
                                    int timeoutMs) {
    std::vector<uint32_t> pixels;
    // Captures again every 25 ms until accept holds or the time runs out; the last capture is
    // returned either way, so callers check it again.
    WaitUntil(
        [&] {
            pixels = CapturePixels(rect);
            return accept(pixels);
        },
        timeoutMs);
    return pixels;
}

namespace {

std::string Hex(uint32_t colour) {
    char text[16];
    // Six hex digits, as the masked pixels are: pure red gives "FF0000".
    snprintf(text, sizeof text, "%06X", static_cast<unsigned>(colour));
    return text;
}

}  // namespace

::testing::AssertionResult ScreenPixelBecomes(POINT screen, uint32_t colour) {
    // A one-pixel rectangle, as right and bottom are exclusive.
    const RECT rect{screen.x, screen.y, screen.x + 1, screen.y + 1};
    const std::vector<uint32_t> seen =
        WaitForPixels(rect, [&](const std::vector<uint32_t>& p) { return p.at(0) == colour; });
    if (seen.at(0) == colour) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the pixel at (" << screen.x << ", " << screen.y
                                         << ") stayed " << Hex(seen.at(0)) << ", not " << Hex(colour);
}

::testing::AssertionResult ClientPixelBecomes(HWND window, int x, int y, uint32_t colour) {
    POINT p{x, y};
    ClientToScreen(window, &p);
    ::testing::AssertionResult result = ScreenPixelBecomes(p, colour);
    // The client point is added to the message of the screen point it was mapped to.
    if (!result) result << " (client " << x << ", " << y << ")";
    return result;
}

::testing::AssertionResult PixelsBecome(const RECT& rect, const std::vector<uint32_t>& expected) {
    const std::vector<uint32_t> seen =
        WaitForPixels(rect, [&](const std::vector<uint32_t>& p) { return p == expected; });
    if (seen == expected) return ::testing::AssertionSuccess();
    // Sizes differ when the expected pixels were made for another rectangle; then no index can be
    // compared.
    if (seen.size() != expected.size())
        return ::testing::AssertionFailure()
               << seen.size() << " pixels on screen, " << expected.size() << " expected";
    const int width = rect.right - rect.left;
    size_t differ = 0, first = seen.size();
    for (size_t i = 0; i < seen.size(); ++i) {
        if (seen[i] == expected[i]) continue;
        ++differ;
        // Only the first differing index is kept; with a width of 10, index 23 is reported as (3,
        // 2).
        if (first == seen.size()) first = i;
    }
    return ::testing::AssertionFailure()
           << differ << " of " << seen.size() << " pixels differ; the first at (" << first % width
           << ", " << first / width << ") is " << Hex(seen[first]) << ", not " << Hex(expected[first]);
}

bool SaveScreenshot(const std::string& path) {
    RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    std::vector<uint32_t> pixels = CapturePixels(screen);
    if (pixels.empty()) return false;
    // The rectangle starts at 0, 0, so its right and bottom are the width and height.
    int width = screen.right, height = screen.bottom;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof header;
    header.biWidth = width;
    // Negative height stores rows top-down, the order CapturePixels gives, so the pixels go into
    // the file as they are.
    header.biHeight = -height;
    header.biPlanes = 1;
    header.biBitCount = 32;
    DWORD bytes = static_cast<DWORD>(pixels.size() * 4);
    file.bfType = 0x4D42;
    // The pixels follow the two headers at once; a 32-bit bitmap has no colour table.
    file.bfOffBits = sizeof file + sizeof header;
    file.bfSize = file.bfOffBits + bytes;
    std::string out(reinterpret_cast<const char*>(&file), sizeof file);
    out.append(reinterpret_cast<const char*>(&header), sizeof header);
    out.append(reinterpret_cast<const char*>(pixels.data()), bytes);
    // A failed write is reported as false rather than as an exception.
    try {
        WriteWholeFile(path, out);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

std::string ArtifactDir() {
    char buffer[MAX_PATH] = {};
    // SUITE_ARTIFACTS when it is set, the temporary folder otherwise.
    if (GetEnvironmentVariableA("SUITE_ARTIFACTS", buffer, MAX_PATH)) return buffer;
    GetTempPathA(MAX_PATH, buffer);
    return buffer;
}

std::string Screenshot(const std::string& name) {
    std::string path = ArtifactDir() + "\\" + name + ".bmp";
    return SaveScreenshot(path) ? path : std::string();
}

std::string ScreenshotOf(const Program& program, const std::string& view) {
    // Paints every window of the program first, so the screenshot shows what its messages have led
    // to so far.
    ProgramPainted(program.Pid());
    // Program "notepad", test "Menus.Opens" and view "after" give "notepad-Menus-Opens-after.bmp".
    return Screenshot(program.Name() + "-" + CurrentTestName() + "-" + view);
}

std::string CurrentTestName() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!info) return {};
    return std::string(info->test_suite_name()) + "-" + info->name();
}

}  // namespace wt
