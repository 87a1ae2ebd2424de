/*
 * Checks DecodeGif against ImageMagick's own decoding and against bytes built by hand. The
 * fixture's SetUp draws one 41x27 source picture, and Make runs Convert on arguments that must
 * name that source themselves. HandGif::Write produces a GIF89a from a few fields, so tests can
 * choose colour tables, interlacing and transparency and know every pixel's expected colour. The
 * last test feeds every prefix of a good file, plus single-byte damage, and expects refusal.
 */
#include "lexomo/pictures/gif_reader.h"
#include "lexomo/pictures/image_magick.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "testing/harness/read_file.h"
#include "testing/harness/temp_folder.h"

namespace lexomo_test {
namespace {

using namespace lexomo::pictures;

// A GIF89a written by hand: global and local colour tables of 4 or 256 entries, optional
// transparency and interlacing. Its LZW data restarts the code table often enough that every
// code keeps the first code width (3 bits for 4 colours, 9 bits for 256).
struct HandGif {
    int width = 4;
    int height = 4;
    std::vector<Rgb> global;   // 4 or 256 entries, or none
    std::vector<Rgb> local;    // 4 or 256 entries, or none
    // Holds width * height indices into whichever table applies; each must be below that table's
    // size.
    std::vector<int> indices;  // top row first, in display order
    // -1 writes no graphic control block; any other value writes one with the transparency flag
    // set.
    int transparentIndex = -1;
    bool interlaced = false;

    Bytes Write() const {
        Bytes b = {'G', 'I', 'F', '8', '9', 'a'};
        auto put16 = [&b](int v) {
            b.push_back(static_cast<std::uint8_t>(v));
            b.push_back(static_cast<std::uint8_t>(v >> 8));
        };
        auto table = [&b](const std::vector<Rgb>& t) {
            for (const Rgb& c : t) {
                b.push_back(c.red);
                b.push_back(c.green);
                b.push_back(c.blue);
            }
        };
        // Both tables share one size field, so a 4-entry table and a 256-entry one are never
        // mixed. For 256 entries: bits 8, field 7, 2^8 entries; for 4: bits 2, field 1, 2^2
        // entries.
        const int bits = std::max(global.size(), local.size()) > 4 ? 8 : 2;
        const int sizeField = bits - 1;  // a table of 2^(field + 1) entries
        put16(width);
        put16(height);
        // The high bit marks a global table and the low three bits give its size. The two zero
        // bytes after it are the background index and aspect ratio.
        b.push_back(static_cast<std::uint8_t>(global.empty() ? 0x00 : 0x80 | sizeField));
        b.push_back(0);
        b.push_back(0);
        table(global);
        if (transparentIndex >= 0) {
            // Introducer, label, block size 4, flags with bit 0 set for transparency, two delay
            // bytes, the index, then the terminator. The reader clears bit 0 of that flags byte.
            for (int v : {0x21, 0xF9, 4, 1, 0, 0, transparentIndex, 0})
                b.push_back(static_cast<std::uint8_t>(v));
        }
        b.push_back(0x2C);
        put16(0);
        put16(0);
        put16(width);
        put16(height);
        // 0x40 is the interlace flag, independent of the local table bits.
        b.push_back(
            static_cast<std::uint8_t>((local.empty() ? 0 : 0x80 | sizeField) | (interlaced ? 0x40 : 0)));
        table(local);
        // Codes start one bit wider than this, so 3 bits for 4 colours and 9 for 256.
        b.push_back(static_cast<std::uint8_t>(bits));  // LZW minimum code size
        const int clear = 1 << bits;
        // Each literal after the first adds a table entry, and the entries must stay below the
        // point where the code width grows. For 4 colours, clear is 4 and end is 5, so two
        // literals add only entry 6. For 256, 200 literals add at most 199 entries, reaching 456,
        // below 512.
        const int literalsPerClear = bits == 2 ? 2 : 200;

        std::vector<int> rows;  // stored row order
        if (interlaced) {
            // The four interlace passes store rows in this order: for height 9 the stored order is
            // 0, 8, 4, 2, 6, 1, 3, 5, 7.
            for (int pass : {0, 1, 2, 3}) {
                const int start[] = {0, 4, 2, 1}, step[] = {8, 8, 4, 2};
                for (int y = start[pass]; y < height; y += step[pass]) rows.push_back(y);
            }
        } else {
            for (int y = 0; y < height; ++y) rows.push_back(y);
        }
        std::vector<int> codes;
        // Starting at the limit makes the very first code a clear.
        int sinceClear = literalsPerClear;
        for (int y : rows) {
            for (int x = 0; x < width; ++x) {
                if (sinceClear == literalsPerClear) {
                    codes.push_back(clear);
                    sinceClear = 0;
                }
                codes.push_back(indices[static_cast<std::size_t>(y * width + x)]);
                ++sinceClear;
            }
        }
        // clear + 1 is the end-of-information code.
        codes.push_back(clear + 1);
        Bytes data;
        unsigned packed = 0, count = 0;
        for (int code : codes) {
            // Codes are packed least significant bit first. Example with 3-bit codes: clear 4,
            // then code 1, gives packed 4 | 1 << 3 = 12 and count 6, so no byte is emitted yet.
            packed |= static_cast<unsigned>(code) << count;
            count += static_cast<unsigned>(bits + 1);
            while (count >= 8) {
                data.push_back(static_cast<std::uint8_t>(packed));
                packed >>= 8;
                count -= 8;
            }
        }
        // Flushes the last partial byte; its unused high bits stay zero.
        if (count > 0) data.push_back(static_cast<std::uint8_t>(packed));
        // Splits the stream into sub-blocks of at most 255 bytes, each preceded by its length.
        for (std::size_t at = 0; at < data.size(); at += 255) {
            const std::size_t n = std::min<std::size_t>(255, data.size() - at);
            b.push_back(static_cast<std::uint8_t>(n));
            b.insert(b.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                     data.begin() + static_cast<std::ptrdiff_t>(at + n));
        }
        // A zero-length block ends the image data; 0x3B is the trailer.
        b.push_back(0);
        b.push_back(0x3B);
        return b;
    }
};

class LexomoGifReader : public ::testing::Test {
protected:
    void SetUp() override {
        source_ = scratch_.File("source.png");
        ASSERT_TRUE(
            Convert("-size 41x27 -seed 5 plasma:green-orange -fill white -draw 'rectangle 3,3 12,9' '" +
                    source_ + "'"));
    }
    std::string Make(const std::string& arguments, const std::string& name) {
        const std::string path = scratch_.File(name);
        EXPECT_TRUE(Convert(arguments + " '" + path + "'"));
        return path;
    }
    wt::TempFolder scratch_;
    std::string source_;
};

TEST_F(LexomoGifReader, AgreesWithImageMagickOnEveryForm) {
    const std::string s = "'" + source_ + "'";
    struct Form {
        const char* name;
        std::string arguments;
        const char* signature;
    } forms[] = {
        {"GIF89a", s + " -colors 64", "GIF89a"},
        {"GIF87a", s + " -colors 64 -set filename:x y", "GIF87a"},
        {"interlaced", s + " -colors 200 -interlace GIF", "GIF89a"},
        {"two colours", s + " -monochrome", "GIF89a"},
        {"first frame of an animation", s + " \\( " + s + " -negate -roll +5+3 \\) -colors 64",
         "GIF89a"},
        {"transparency ignored", s + " -colors 32 -transparent white", "GIF89a"},
    };
    int number = 0;
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        const std::string name = "form" + std::to_string(++number) + ".gif";
        // The GIF87a row does not use its arguments: output goes through a GIF87: prefix to force
        // the older signature.
        const std::string path =
            std::string(form.signature) == "GIF87a"
                ? Make(s + " -colors 64 GIF87:" + scratch_.File(name) + " && true", name)
                : Make(form.arguments, name);
        const Bytes file = wt::FileBytes(path);
        ASSERT_GT(file.size(), 13u);
        // Confirms ImageMagick really wrote the version the case names before any decoding is
        // compared.
        ASSERT_EQ(std::string(file.begin(), file.begin() + 6), form.signature);
        std::optional<Bytes> dib = DecodeGif(file.data(), file.size());
        ASSERT_TRUE(dib);
        EXPECT_TRUE(LooksLikeGif(file.data(), file.size()));
        ExpectSamePicture(FromDib(*dib), MagickDecode(path), 0);
    }
}

TEST_F(LexomoGifReader, HandMadeTablesInterlacingAndTransparency) {
    const std::vector<Rgb> global = {{0, 0, 0}, {255, 255, 255}, {255, 0, 0}, {0, 0, 255}};
    const std::vector<Rgb> local = {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}, {250, 240, 230}};
    HandGif small;
    small.width = 5;
    small.height = 9;
    // Uses all four indices with no simple pattern; for example, i = 1 gives 3 and i = 5 gives 0.
    for (int i = 0; i < small.width * small.height; ++i) small.indices.push_back((i * 7 + i / 5) % 4);
    // Every one of 256 distinct colours used once, in a scrambled order.
    std::vector<Rgb> fullTable;
    // The red channel equals i, so all 256 colours are distinct.
    for (int i = 0; i < 256; ++i)
        fullTable.push_back(Rgb{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                                static_cast<std::uint8_t>(i * 37)});
    HandGif full;
    full.width = 16;
    full.height = 16;
    // 97 is odd and so coprime with 256, which makes this a permutation: each index appears
    // exactly once.
    for (int i = 0; i < 256; ++i) full.indices.push_back((i * 97 + 11) % 256);
    struct Case {
        const char* name;
        bool global, local, interlaced;
        int transparent;
        int colours = 4;
    } cases[] = {
        {"global table", true, false, false, -1},
        {"local table overrides the global one", true, true, false, -1},
        {"local table alone", false, true, false, -1},
        {"interlaced", true, false, true, -1},
        {"interlaced with local table", false, true, true, -1},
        {"transparent index shows its colour", true, false, false, 2},
        {"exactly 256 colours stay indexed", true, false, false, -1, 256},
        {"exactly 256 colours in a local table", false, true, true, -1, 256},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandGif gif = c.colours == 4 ? small : full;
        gif.global = c.global ? (c.colours == 4 ? global : fullTable) : std::vector<Rgb>{};
        gif.local = c.local ? (c.colours == 4 ? local : fullTable) : std::vector<Rgb>{};
        gif.interlaced = c.interlaced;
        gif.transparentIndex = c.transparent;
        const Bytes file = gif.Write();
        const std::string path = scratch_.File("hand" + std::to_string(++number) + ".gif");
        WriteBytes(path, file);
        std::optional<Bytes> dib = DecodeGif(file.data(), file.size());
        ASSERT_TRUE(dib);
        Picture ours = FromDib(*dib);
        ExpectSamePicture(ours, MagickDecode(path), 0);
        // The 256-colour cases put fullTable in whichever table is present; otherwise a local
        // table overrides the global one.
        const std::vector<Rgb>& table = c.colours == 256 ? fullTable : c.local ? local : global;
        for (int i = 0; i < gif.width * gif.height; ++i)
            ASSERT_EQ(ours.pixels[static_cast<std::size_t>(i)],
                      table[static_cast<std::size_t>(gif.indices[static_cast<std::size_t>(i)])])
                << i;
        // An 8-bit picture whose palette holds the frame's colours.
        const std::optional<DibLayout> layout = DescribeDib(dib->data(), dib->size());
        ASSERT_TRUE(layout);
        // Even with exactly 256 colours the reader stays at 8 bits, since its limit is 256
        // inclusive.
        EXPECT_EQ(layout->bitCount, 8);
        std::vector<Rgb> palette = PaletteOf(dib->data(), *layout);
        for (const Rgb& colour : table)
            EXPECT_NE(std::find(palette.begin(), palette.end(), colour), palette.end());
    }
}

TEST_F(LexomoGifReader, TruncatedAndDamagedFilesAreRefused) {
    const Bytes good = wt::FileBytes(Make("'" + source_ + "' -colors 64", "good.gif"));
    ASSERT_TRUE(DecodeGif(good.data(), good.size()));
    // Every prefix up to the end of the picture's data; the trailer alone may be missing.
    for (std::size_t size = 0; size + 1 < good.size(); ++size) {
        Bytes prefix(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_FALSE(DecodeGif(prefix.data(), prefix.size())) << size << " of " << good.size();
    }
    struct Damage {
        const char* name;
        std::size_t at;
        std::uint8_t value;
    } damages[] = {
        {"not GIF", 0, 'J'},
        {"version 88a", 4, '8'},
        {"zero width", 6, 0},
        {"no picture, only the trailer", 13 + 3 * 64, 0x3B},
    };
    for (const Damage& d : damages) {
        Bytes file = good;
        file[d.at] = d.value;
        // Width is 16 bits, so both of its bytes are zeroed.
        if (d.at == 6) file[7] = 0;
        EXPECT_FALSE(DecodeGif(file.data(), file.size())) << d.name;
    }
    // A huge logical screen is refused before anything is allocated for it.
    Bytes huge = good;
    // A 65535 x 65535 screen fails ScreenSizeAcceptable's kMaxPixels test before any copy or
    // decode.
    huge[6] = huge[7] = huge[8] = huge[9] = 0xFF;
    EXPECT_FALSE(DecodeGif(huge.data(), huge.size()));
    // LooksLikeGif refuses a null pointer before it reads any byte.
    EXPECT_FALSE(DecodeGif(nullptr, 0));
}

}  // namespace
}  // namespace lexomo_test
