// Pixels of the screen and screenshots saved as test artefacts.
#include "testing/harness/harness.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace wt {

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
    GdiFlush();
    const uint32_t* source = static_cast<const uint32_t*>(bits);
    pixels.assign(source, source + static_cast<size_t>(size.cx) * size.cy);
    for (uint32_t& p : pixels) p &= 0xFFFFFF;
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

std::vector<uint32_t> CapturePixels(const RECT& rect) {
    const SIZE size{rect.right - rect.left, rect.bottom - rect.top};
    return DrawnPixels(size, [&](HDC memory) {
        HDC screen = GetDC(nullptr);
        BitBlt(memory, 0, 0, size.cx, size.cy, screen, rect.left, rect.top, SRCCOPY);
        ReleaseDC(nullptr, screen);
    });
}

bool SaveScreenshot(const std::string& path) {
    RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    std::vector<uint32_t> pixels = CapturePixels(screen);
    if (pixels.empty()) return false;
    int width = screen.right, height = screen.bottom;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = -height;
    header.biPlanes = 1;
    header.biBitCount = 32;
    DWORD bytes = static_cast<DWORD>(pixels.size() * 4);
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof header;
    file.bfSize = file.bfOffBits + bytes;
    std::string out(reinterpret_cast<const char*>(&file), sizeof file);
    out.append(reinterpret_cast<const char*>(&header), sizeof header);
    out.append(reinterpret_cast<const char*>(pixels.data()), bytes);
    try {
        WriteWholeFile(path, out);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

std::string ArtifactDir() {
    char buffer[MAX_PATH] = {};
    if (GetEnvironmentVariableA("SUITE_ARTIFACTS", buffer, MAX_PATH)) return buffer;
    GetTempPathA(MAX_PATH, buffer);
    return buffer;
}

std::string Screenshot(const std::string& name) {
    std::string path = ArtifactDir() + "\\" + name + ".bmp";
    return SaveScreenshot(path) ? path : std::string();
}

std::string ScreenshotOf(const Program& program, const std::string& view) {
    ProgramPainted(program.Pid());
    return Screenshot(program.Name() + "-" + CurrentTestName() + "-" + view);
}

std::string CurrentTestName() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!info) return {};
    return std::string(info->test_suite_name()) + "-" + info->name();
}

}  // namespace wt
