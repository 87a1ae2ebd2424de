#include "lexomo/pictures/bmp_reader.h"
#include "lexomo/pictures/image_magick.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "testing/harness/read_file.h"
#include "testing/harness/temp_folder.h"

namespace lexomo_test {
namespace {

using namespace lexomo::pictures;

std::uint32_t Get32(const Bytes& b, std::size_t at) {
    std::uint32_t v = 0;
    std::memcpy(&v, &b[at], 4);
    return v;
}
void Put32(Bytes& b, std::size_t at, std::uint32_t v) { std::memcpy(&b[at], &v, 4); }

// A 37 x 23 picture (odd width, so rows carry padding) in ImageMagick's own colours.
class LexomoBmpReader : public ::testing::Test {
protected:
    void SetUp() override {
        source_ = scratch_.File("source.png");
        ASSERT_TRUE(Convert("-size 37x23 -seed 3 plasma:red-blue -fill yellow -draw 'line 0,0 36,22' '" +
                            source_ + "'"));
    }
    std::string Make(const std::string& arguments, const std::string& name) {
        const std::string path = scratch_.File(name);
        EXPECT_TRUE(Convert("'" + source_ + "' " + arguments + "'" + path + "'"));
        return path;
    }
    wt::TempFolder scratch_;
    std::string source_;
};

TEST_F(LexomoBmpReader, AgreesWithImageMagickOnEveryForm) {
    struct Form {
        const char* name;
        const char* arguments;
        std::uint32_t headerBytes;
        int bitCount;
        std::uint32_t compression;
        int tolerance;
        // clang-format off
    } forms[] = {
        {"24 bits", "-type TrueColor BMP3:", 40, 24, 0, 0},
        {"8 bits", "-colors 200 -type Palette -compress None BMP3:", 40, 8, 0, 0},
        {"8 bits RLE8", "-colors 200 -type Palette -compress RLE BMP3:", 40, 8, 1, 0},
        {"4 bits", "-colors 12 -type Palette -compress None BMP3:", 40, 4, 0, 0},
        {"1 bit", "-monochrome BMP3:", 40, 1, 0, 0},
        {"32 bits", "-alpha set -channel A -evaluate set 60% +channel -define bmp3:alpha=true BMP3:",
         40, 32, 0, 0},
        {"32 bits with bit fields", "-alpha set -channel A -evaluate set 60% +channel BMP:", 124, 32, 3, 0},
        {"16 bits 5-6-5", "-alpha off -define bmp:subtype=RGB565 BMP:", 124, 16, 3, 1},
        {"16 bits 5-5-5", "-alpha off -define bmp:subtype=RGB555 BMP:", 124, 16, 3, 1},
        {"OS/2 header", "-colors 200 -type Palette BMP2:", 12, 8, 0, 0},
    };
    // clang-format on
    int number = 0;
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        const std::string path = Make(form.arguments, "form" + std::to_string(++number) + ".bmp");
        // The written file must really be the form the case names.
        const Bytes file = wt::FileBytes(path);
        ASSERT_GT(file.size(), 54u);
        const std::uint32_t headerBytes = Get32(file, 14);
        ASSERT_EQ(headerBytes, form.headerBytes);
        if (headerBytes > 12) {
            ASSERT_EQ(file[28], form.bitCount);
            ASSERT_EQ(Get32(file, 30), form.compression);
        }
        std::optional<Bytes> dib = DecodeBmp(file.data(), file.size());
        ASSERT_TRUE(dib);
        EXPECT_TRUE(LooksLikeBmp(file.data(), file.size()));
        ExpectSamePicture(FromDib(*dib), MagickDecode(path), form.tolerance);
    }
}

// Rows stored top-down (negative height): the same file flipped and marked so.
TEST_F(LexomoBmpReader, ReadsTopDownRows) {
    for (const char* arguments :
         {"-type TrueColor BMP3:", "-colors 100 -type Palette -compress None BMP3:"}) {
        SCOPED_TRACE(arguments);
        const std::string bottomUp = Make(arguments, "bottom-up.bmp");
        Bytes file = wt::FileBytes(bottomUp);
        const std::uint32_t bitsAt = Get32(file, 10);
        const int width = static_cast<int>(Get32(file, 18));
        const int height = static_cast<int>(Get32(file, 22));
        const std::size_t rowBytes = RowBytes(width, file[28]);
        Bytes flipped = file;
        for (int y = 0; y < height; ++y)
            std::memcpy(&flipped[bitsAt + y * rowBytes], &file[bitsAt + (height - 1 - y) * rowBytes],
                        rowBytes);
        Put32(flipped, 22, static_cast<std::uint32_t>(-height));
        const std::string topDown = scratch_.File("top-down.bmp");
        WriteBytes(topDown, flipped);

        std::optional<Bytes> dib = DecodeBmp(flipped.data(), flipped.size());
        ASSERT_TRUE(dib);
        Picture magick = MagickDecode(topDown);
        ExpectSamePicture(FromDib(*dib), magick, 0);
        ExpectSamePicture(FromDib(*dib), MagickDecode(bottomUp), 0);
    }
}

// Bit fields after a 40-byte header, and in a 108-byte one: ImageMagick's 5-6-5 file with
// its header cut down.
TEST_F(LexomoBmpReader, ReadsMasksThatFollowAShortHeader) {
    const Bytes v5 = wt::FileBytes(Make("-alpha off -define bmp:subtype=RGB565 BMP:", "v5.bmp"));
    ASSERT_EQ(Get32(v5, 14), 124u);
    Bytes file(v5.begin(), v5.begin() + 14 + 40);
    Put32(file, 14, 40);
    file.insert(file.end(), v5.begin() + 54, v5.begin() + 66);  // red, green, blue masks
    const std::uint32_t bitsAt = Get32(v5, 10);
    file.insert(file.end(), v5.begin() + bitsAt, v5.end());
    Put32(file, 10, 14 + 40 + 12);
    Put32(file, 2, static_cast<std::uint32_t>(file.size()));
    const std::string path = scratch_.File("short-header.bmp");
    WriteBytes(path, file);
    std::optional<Bytes> dib = DecodeBmp(file.data(), file.size());
    ASSERT_TRUE(dib);
    ExpectSamePicture(FromDib(*dib), MagickDecode(path), 1);
    ExpectSamePicture(FromDib(*dib), FromDib(*DecodeBmp(v5.data(), v5.size())), 0);

    // The 108-byte header is the 124-byte one without its last 16 bytes (intent and profile).
    Bytes v4(v5.begin(), v5.begin() + 14 + 108);
    Put32(v4, 14, 108);
    v4.insert(v4.end(), v5.begin() + bitsAt, v5.end());
    Put32(v4, 10, 14 + 108);
    Put32(v4, 2, static_cast<std::uint32_t>(v4.size()));
    std::optional<Bytes> v4Dib = DecodeBmp(v4.data(), v4.size());
    ASSERT_TRUE(v4Dib);
    ExpectSamePicture(FromDib(*v4Dib), FromDib(*DecodeBmp(v5.data(), v5.size())), 0);
}

// A hand-made run-length file of 4 or 8 bits with a colour table of distinct colours.
Bytes RleFile(int bitCount, int width, int height, const std::vector<std::uint8_t>& stream) {
    const int colours = 1 << bitCount;
    const std::size_t bitsAt = 14 + 40 + 4 * static_cast<std::size_t>(colours);
    Bytes file(bitsAt);
    file[0] = 'B';
    file[1] = 'M';
    Put32(file, 10, static_cast<std::uint32_t>(bitsAt));
    Put32(file, 14, 40);
    Put32(file, 18, static_cast<std::uint32_t>(width));
    Put32(file, 22, static_cast<std::uint32_t>(height));
    file[26] = 1;
    file[28] = static_cast<std::uint8_t>(bitCount);
    Put32(file, 30, bitCount == 4 ? 2 : 1);
    for (int i = 0; i < colours; ++i) {
        const int step = 256 / colours;
        file[54 + 4 * i] = static_cast<std::uint8_t>(i * step);            // blue
        file[54 + 4 * i + 1] = static_cast<std::uint8_t>(255 - i * step);  // green
        file[54 + 4 * i + 2] = static_cast<std::uint8_t>(i * step / 2);    // red
    }
    file.insert(file.end(), stream.begin(), stream.end());
    file.resize(file.size() + 64);  // zeros after the end mark, which readers may fetch ahead
    Put32(file, 34, static_cast<std::uint32_t>(file.size() - bitsAt));
    Put32(file, 2, static_cast<std::uint32_t>(file.size()));
    return file;
}

// Runs, an absolute run, a delta and the end mark.
Bytes SmallRle4File() {
    // clang-format off
    return RleFile(4, 7, 3, {
        0x04, 0x12,              // 4 pixels alternating 1, 2
        0x00, 0x03, 0x34, 0x50,  // absolute: 3, 4, 5 (padded to a word)
        0x00, 0x00,              // end of line
        0x00, 0x02, 0x02, 0x01,  // delta: 2 right, 1 up
        0x03, 0x77,              // 3 pixels of 7
        0x00, 0x01,              // end of bitmap
    });
    // clang-format on
}

TEST_F(LexomoBmpReader, ReadsRle4LikeImageMagick) {
    const Bytes file = SmallRle4File();
    const std::string path = scratch_.File("rle4.bmp");
    WriteBytes(path, file);
    std::optional<Bytes> dib = DecodeBmp(file.data(), file.size());
    ASSERT_TRUE(dib);
    Picture ours = FromDib(*dib);
    ExpectSamePicture(ours, MagickDecode(path), 0);
    // Bottom row: 1 2 1 2 3 4 5; the delta skips the middle row, which keeps colour 0.
    EXPECT_EQ(ours.pixels[2 * 7 + 0], (Rgb{8, 239, 16}));
    EXPECT_EQ(ours.pixels[1 * 7 + 0], (Rgb{0, 255, 0}));
    EXPECT_EQ(ours.pixels[0 * 7 + 2], (Rgb{56, 143, 112}));
}

// An absolute run of odd length is followed by a pad byte; what comes after it must land in
// place, not be read from the pad.
TEST_F(LexomoBmpReader, OddAbsoluteRunInRle8SkipsItsPad) {
    // clang-format off
    const Bytes file = RleFile(8, 6, 2, {
        0x00, 0x03, 0x11, 0x22, 0x33, 0x00,  // absolute: 17, 34, 51, then the pad byte
        0x03, 0x44,                          // 3 pixels of 68
        0x00, 0x00,                          // end of line
        0x00, 0x05, 0x01, 0x02, 0x03, 0x04, 0x05, 0x00,  // absolute: 1 to 5, pad
        0x01, 0x06,                          // 1 pixel of 6
        0x00, 0x01,                          // end of bitmap
    });
    // clang-format on
    const std::string path = scratch_.File("rle8-odd.bmp");
    WriteBytes(path, file);
    std::optional<Bytes> dib = DecodeBmp(file.data(), file.size());
    ASSERT_TRUE(dib);
    Picture ours = FromDib(*dib);
    ExpectSamePicture(ours, MagickDecode(path), 0);
    const auto colour = [](int i) {
        return Rgb{static_cast<std::uint8_t>(i / 2), static_cast<std::uint8_t>(255 - i),
                   static_cast<std::uint8_t>(i)};
    };
    const int bottom[] = {0x11, 0x22, 0x33, 0x44, 0x44, 0x44};
    const int top[] = {1, 2, 3, 4, 5, 6};
    for (int x = 0; x < 6; ++x) {
        EXPECT_EQ(ours.pixels[static_cast<std::size_t>(6 + x)], colour(bottom[x])) << x;
        EXPECT_EQ(ours.pixels[static_cast<std::size_t>(x)], colour(top[x])) << x;
    }
}

TEST_F(LexomoBmpReader, TruncatedFilesAreRefusedWithoutReadingPastTheEnd) {
    for (const char* arguments :
         {"-type TrueColor BMP3:", "-colors 100 -type Palette -compress None BMP3:",
          "-colors 100 -type Palette -compress RLE BMP3:", "-monochrome BMP3:",
          "-colors 100 -type Palette BMP2:"}) {
        SCOPED_TRACE(arguments);
        const Bytes file = wt::FileBytes(Make(arguments, "whole.bmp"));
        ASSERT_TRUE(DecodeBmp(file.data(), file.size()));
        // A run-length stream whose rows are complete may lack its last end mark (4 bytes).
        const std::size_t complete =
            std::string(arguments).find("RLE") != std::string::npos ? file.size() - 4 : file.size();
        for (std::size_t size = 0; size < complete; ++size) {
            // A copy of exactly the prefix, so the sanitizers see any read past it.
            Bytes prefix(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(size));
            // Uncompressed files need every row; a run-length stream its end mark.
            EXPECT_FALSE(DecodeBmp(prefix.data(), prefix.size())) << size << " of " << file.size();
        }
    }
}

TEST_F(LexomoBmpReader, DamagedHeadersAreRefused) {
    const Bytes good = wt::FileBytes(Make("-colors 100 -type Palette -compress None BMP3:", "good.bmp"));
    ASSERT_TRUE(DecodeBmp(good.data(), good.size()));
    struct Damage {
        const char* name;
        std::size_t at;
        std::uint32_t value;
        bool byte;
    } damages[] = {
        {"not BM", 0, 'X', true},
        {"pixel offset past the end", 10, 0x7FFFFFF0u, false},
        {"pixel offset inside the header", 10, 20, false},
        {"unknown header size", 14, 41, false},
        {"huge header size", 14, 0xFFFFFFFFu, false},
        {"zero width", 18, 0, false},
        {"negative width", 18, static_cast<std::uint32_t>(-37), false},
        {"huge width", 18, 100000, false},
        {"huge height", 22, 0x7FFFFFFF, false},
        {"most negative height", 22, 0x80000000u, false},
        {"zero height", 22, 0, false},
        {"too many pixels", 18, 16000, false},
        {"bit count 7", 28, 7, true},
        {"JPEG inside", 30, 4, false},
        {"RLE4 on 8 bits", 30, 2, false},
        {"bit fields on 8 bits", 30, 3, false},
    };
    for (const Damage& d : damages) {
        Bytes file = good;
        if (d.byte)
            file[d.at] = static_cast<std::uint8_t>(d.value);
        else
            Put32(file, d.at, d.value);
        if (std::strcmp(d.name, "too many pixels") == 0) Put32(file, 22, 16000);
        EXPECT_FALSE(DecodeBmp(file.data(), file.size())) << d.name;
    }
    // Run-length streams are bottom-up only; a top-down one is refused, not drawn out of its rows.
    const Bytes rle8 = wt::FileBytes(Make("-colors 100 -type Palette -compress RLE BMP3:", "rle8.bmp"));
    for (Bytes file : {rle8, SmallRle4File()}) {
        ASSERT_TRUE(DecodeBmp(file.data(), file.size()));
        Put32(file, 22, static_cast<std::uint32_t>(-static_cast<std::int32_t>(Get32(file, 22))));
        EXPECT_FALSE(DecodeBmp(file.data(), file.size())) << "top-down RLE" << int(file[28]);
    }
    // A colour count beyond 256 is taken as the full table, as drawing would.
    Bytes manyColours = good;
    Put32(manyColours, 46, 100000);
    EXPECT_TRUE(DecodeBmp(manyColours.data(), manyColours.size()));
    EXPECT_FALSE(DecodeBmp(nullptr, 0));
    EXPECT_FALSE(LooksLikeBmp(good.data(), 10));
}

TEST_F(LexomoBmpReader, IndexesPastTheColourTableShowBlack) {
    // Two colours in the table, pixels using index 200.
    Bytes file(14 + 40 + 8 + 4);
    file[0] = 'B';
    file[1] = 'M';
    Put32(file, 2, static_cast<std::uint32_t>(file.size()));
    Put32(file, 10, 14 + 40 + 8);
    Put32(file, 14, 40);
    Put32(file, 18, 2);
    Put32(file, 22, 1);
    file[26] = 1;
    file[28] = 8;
    Put32(file, 46, 2);
    file[54] = 255;      // colour 0: blue
    file[58 + 1] = 255;  // colour 1: green
    file[62] = 200;
    file[63] = 1;
    std::optional<Bytes> dib = DecodeBmp(file.data(), file.size());
    ASSERT_TRUE(dib);
    Picture picture = FromDib(*dib);
    EXPECT_EQ(picture.pixels[0], (Rgb{0, 0, 0}));
    EXPECT_EQ(picture.pixels[1], (Rgb{0, 255, 0}));
    EXPECT_EQ(PaletteOf(dib->data(), *DescribeDib(dib->data(), dib->size())).size(), 256u);
}

}  // namespace
}  // namespace lexomo_test
