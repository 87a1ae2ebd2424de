// The two picture DLLs as the trainer uses them: real BMP and GIF files loaded by name,
// sizes and pixels of the packed DIBs, drawing into a device context, and damaged files.
#include "lexomo/gif/conv_gif.h"
#include "lexomo/dib/dib_dll.h"
#include "testing/harness/harness.h"
#include "common/win32/gdi.h"
#include "lexomo/pictures/packed_dib.h"

#include <gtest/gtest.h>

#include <optional>

namespace lexomo_test {
namespace {

using lexomo::pictures::DescribeDib;
using lexomo::pictures::PixelAt;
using lexomo::pictures::Rgb;

std::string Fixture(const std::string& name) { return wt::SourcePath("lexomo/tests/fixtures/" + name); }

// RGB packs red into the low byte, the same layout GetPixel returns.
constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255),
                   kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0);

// Sample points inside the four quarters of the 33 x 21 fixtures.
struct Sample {
    int x, y;
};
// Listed in the order top-left, top-right, bottom-left, bottom-right, matching
// PictureCase::quarters. The x values 4 and 28 of 33 and the y values 4 and 16 of 21 lie well
// inside each quarter.
constexpr Sample kSamples[] = {{4, 4}, {28, 4}, {4, 16}, {28, 16}};

// Locks the handle, reads the header through DescribeDib within GlobalSize bytes, and reads one
// pixel. A DIB it cannot read gives Rgb{1, 2, 3}, which no case expects, so the check fails
// instead of reading out of bounds.
COLORREF ColourAt(HGLOBAL dib, int x, int y) {
    const auto* data = static_cast<const std::uint8_t*>(GlobalLock(dib));
    std::optional<lexomo::pictures::DibLayout> layout = DescribeDib(data, GlobalSize(dib));
    Rgb c = layout ? PixelAt(data, *layout, x, y) : Rgb{1, 2, 3};
    GlobalUnlock(dib);
    return RGB(c.red, c.green, c.blue);
}

// A 24-bit memory canvas, filled with magenta, to draw into.
class Canvas {
public:
    // A negative biHeight makes the rows top-down, so y grows downwards as with GetPixel. The
    // bitmap is selected into the memory DC before the magenta fill, and magenta marks every pixel
    // left undrawn.
    Canvas(int width, int height) {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        void* bits = nullptr;
        bitmap_.Reset(CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        selected_.emplace(dc_, bitmap_.Get());
        RECT all = {0, 0, width, height};
        suite::win32::Brush magenta(CreateSolidBrush(RGB(255, 0, 255)));
        FillRect(dc_, &all, magenta.Get());
    }
    HDC Dc() const { return dc_; }
    // The mask keeps the low 24 bits, so the result compares equal to RGB values.
    COLORREF At(int x, int y) const { return GetPixel(dc_, x, y) & 0xFFFFFF; }

private:
    // Declared in this order, they go in the reverse one: the bitmap is deselected, deleted,
    // and then the device context goes.
    suite::win32::MemoryDc dc_{nullptr};
    suite::win32::Bitmap bitmap_;
    std::optional<suite::win32::Selection> selected_;
};

// bmp chooses the loader and the expected detection result. hasPalette tells whether
// CreateDIBPalette should return a palette, and quarters gives the colours expected at kSamples.
struct PictureCase {
    const char* file;
    bool bmp;
    bool hasPalette;
    COLORREF quarters[4];
};

const PictureCase kPictures[] = {
    {"q24.bmp", true, false, {kRed, kGreen, kBlue, kWhite}},
    {"qtop.bmp", true, false, {kRed, kGreen, kBlue, kWhite}},
    {"q32.bmp", true, false, {kRed, kGreen, kBlue, kWhite}},
    {"q16.bmp", true, false, {kRed, kGreen, kBlue, kWhite}},
    {"q8.bmp", true, true, {kRed, kGreen, kBlue, kWhite}},
    {"q8rle.bmp", true, true, {kRed, kGreen, kBlue, kWhite}},
    {"q4.bmp", true, true, {kRed, kGreen, kBlue, kWhite}},
    {"q1.bmp", true, true, {kBlack, kWhite, kBlack, kWhite}},
    {"qos2.bmp", true, true, {kRed, kGreen, kBlue, kWhite}},
    {"q.gif", false, true, {kRed, kGreen, kBlue, kWhite}},
    {"q87.gif", false, true, {kRed, kGreen, kBlue, kWhite}},
    {"qi.gif", false, true, {kRed, kGreen, kBlue, kWhite}},
    {"anim.gif", false, true, {kRed, kGreen, kBlue, kWhite}},
    // Transparency is ignored: the transparent quarter shows its table colour.
    {"trans.gif", false, true, {kRed, kGreen, kBlue, kBlack}},
};

// GetModuleHandleA finds the DLLs only because the import libraries loaded them with the test.
// GetProcAddress then checks the exports under their undecorated names.
TEST(LexomoPictureDlls, ExportThePlainNames) {
    HMODULE dib = GetModuleHandleA("DIB_DLL.dll");
    HMODULE gif = GetModuleHandleA("CONV_GIF.dll");
    ASSERT_TRUE(dib);  // loaded with the test, through the import libraries
    ASSERT_TRUE(gif);
    for (const char* name : {"IsBMPFile", "ReadDIB", "CreateDIBPalette", "GetDIBWidth", "GetDIBHeight",
                             "DrawDIB", "StretchDIB"})
        EXPECT_TRUE(GetProcAddress(dib, name)) << name;
    for (const char* name : {"ConvertIsGIFFile", "ConvertGIFtoDIB"})
        EXPECT_TRUE(GetProcAddress(gif, name)) << name;
}

TEST(LexomoPictureDlls, LoadEveryFormWithItsSizeAndColours) {
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(c.file);
        const std::string path = Fixture(c.file);
        // Each file must pass exactly one of the two detections.
        EXPECT_EQ(IsBMPFile(path.c_str()) != 0, c.bmp);
        EXPECT_EQ(ConvertIsGIFFile(path.c_str()) != 0, !c.bmp);
        HGLOBAL dib = c.bmp ? ReadDIB(path.c_str()) : ConvertGIFtoDIB(path.c_str());
        ASSERT_TRUE(dib);
        // Movable memory: the handle is not the address.
        void* address = GlobalLock(dib);
        EXPECT_NE(address, static_cast<void*>(dib));
        GlobalUnlock(dib);
        // Every fixture is 33 x 21.
        EXPECT_EQ(GetDIBWidth(dib), 33);
        EXPECT_EQ(GetDIBHeight(dib), 21);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(ColourAt(dib, kSamples[i].x, kSamples[i].y), c.quarters[i]) << i;

        suite::win32::Palette palette(CreateDIBPalette(dib));
        EXPECT_EQ(palette != nullptr, c.hasPalette);

        Canvas canvas(120, 80);
        // Drawn unscaled at (5, 7), so each sample is read at that origin plus its offset.
        EXPECT_TRUE(DrawDIB(canvas.Dc(), dib, palette, 5, 7));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(canvas.At(5 + kSamples[i].x, 7 + kSamples[i].y), c.quarters[i]) << "drawn " << i;
        // Magenta at x = 4 and at x = 5 + 33 = 38 shows the drawing is exactly 33 pixels wide.
        EXPECT_EQ(canvas.At(4, 7), RGB(255, 0, 255));       // left of the picture
        EXPECT_EQ(canvas.At(5 + 33, 7), RGB(255, 0, 255));  // right of it

        // The target 66 x 42 is twice the size, so the sample (4, 4) lands at (40 + 8, 10 + 8) =
        // (48, 18).
        EXPECT_TRUE(StretchDIB(canvas.Dc(), dib, palette, 40, 10, 66, 42));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(canvas.At(40 + 2 * kSamples[i].x, 10 + 2 * kSamples[i].y), c.quarters[i])
                << "stretched " << i;

        // The palette is released before the DIB is freed. GlobalFree returns null when it
        // succeeds.
        palette.Reset();
        EXPECT_EQ(GlobalFree(dib), nullptr);
    }
}

// isBmp and isGif are the detection results expected. A damaged file may pass detection and still
// fail to load.
TEST(LexomoPictureDlls, DamagedOrMissingFilesGiveNoPicture) {
    struct Case {
        const char* file;
        bool isBmp;
        bool isGif;
    } cases[] = {
        // clang-format off
        {"truncated.bmp", true, false},   // its header is fine, its rows are missing
        {"huge.bmp", true, false},        // claims 60000 x 60000
        {"gif-named.bmp", false, true},   // a GIF under a BMP name
        {"truncated.gif", false, true},
        {"text.gif", false, true},
        {"missing.bmp", false, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = Fixture(c.file);
        EXPECT_EQ(IsBMPFile(path.c_str()) != 0, c.isBmp);
        EXPECT_EQ(ConvertIsGIFFile(path.c_str()) != 0, c.isGif);
        EXPECT_EQ(ReadDIB(path.c_str()), nullptr);
        // "gif-named.bmp" holds a GIF, so the GIF loader is not asked to refuse it.
        if (std::string(c.file) != "gif-named.bmp") {
            EXPECT_EQ(ConvertGIFtoDIB(path.c_str()), nullptr);
        }
    }
    // A null name and an empty name are refused too.
    EXPECT_FALSE(IsBMPFile(nullptr));
    EXPECT_FALSE(ConvertIsGIFFile(""));
    EXPECT_EQ(ReadDIB(""), nullptr);
}

TEST(LexomoPictureDlls, NullAndForeignHandlesDrawNothing) {
    Canvas canvas(10, 10);
    EXPECT_EQ(GetDIBWidth(nullptr), 0);
    EXPECT_EQ(GetDIBHeight(nullptr), 0);
    EXPECT_EQ(CreateDIBPalette(nullptr), nullptr);
    EXPECT_FALSE(DrawDIB(canvas.Dc(), nullptr, nullptr, 0, 0));
    EXPECT_FALSE(StretchDIB(canvas.Dc(), nullptr, nullptr, 0, 0, 5, 5));

    // The 16 bytes 0xF0 to 0xFF form no DIB header: the width reads 0, and the canvas stays
    // magenta.
    HGLOBAL foreign = GlobalAlloc(GMEM_MOVEABLE, 16);
    auto* bytes = static_cast<std::uint8_t*>(GlobalLock(foreign));
    for (int i = 0; i < 16; ++i) bytes[i] = static_cast<std::uint8_t>(0xF0 + i);
    GlobalUnlock(foreign);
    EXPECT_EQ(GetDIBWidth(foreign), 0);
    EXPECT_FALSE(DrawDIB(canvas.Dc(), foreign, nullptr, 0, 0));
    EXPECT_EQ(canvas.At(1, 1), RGB(255, 0, 255));
    GlobalFree(foreign);
}

}  // namespace
}  // namespace lexomo_test
