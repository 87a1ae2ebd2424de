// The pictures and sounds shipped beside the program and compiled into it: every picture the
// settings name decodes with the program's own readers and fits where it is shown, the
// button faces have the sizes and colour depths their dialogs are laid out for, and every
// sound is a short PCM file that the platform's simple player takes.
#include "lexomo/pictures/bmp_reader.h"
#include "lexomo/pictures/gif_reader.h"
#include "lexomo/core/lexomo_settings.h"
#include "lexomo/pictures/packed_dib.h"
#include "lexomo/core/profile_file.h"

#include <gtest/gtest.h>

#include <cstring>

#include "testing/harness/read_file.h"

namespace lexomo_test {
namespace {

using namespace lexomo;

using pictures::Bytes;
using pictures::DibLayout;

const std::string kData = LEXOMO_DATA_DIR;
const std::string kMedia = kData + "/media/";
const std::string kArt = LEXOMO_ART_DIR;

// Decodes as the program does: a BMP file, else a GIF file, else nothing.
std::optional<DibLayout> Decode(const std::string& path, bool bmpOnly = false) {
    const Bytes file = wt::FileBytes(path);
    std::optional<Bytes> dib;
    if (pictures::LooksLikeBmp(file.data(), file.size()))
        dib = pictures::DecodeBmp(file.data(), file.size());
    else if (!bmpOnly && pictures::LooksLikeGif(file.data(), file.size()))
        dib = pictures::DecodeGif(file.data(), file.size());
    if (!dib) return std::nullopt;
    return pictures::DescribeDib(dib->data(), dib->size());
}

std::uint32_t Get32(const Bytes& b, std::size_t at) {
    std::uint32_t v = 0;
    std::memcpy(&v, &b[at], 4);
    return v;
}
std::uint16_t Get16(const Bytes& b, std::size_t at) {
    std::uint16_t v = 0;
    std::memcpy(&v, &b[at], 2);
    return v;
}

TEST(LexomoMedia, EveryPictureOfTheSettingsDecodesAndFitsTheRewardDialog) {
    ProfileFile ini(kData + "/lexomo.ini");
    LexomoSettings settings(ini);
    ASSERT_GE(settings.PictureCount(), 8);
    int gifs = 0;
    for (int i = 0; i < settings.PictureCount(); ++i) {
        const std::string name = settings.PictureName(i);
        SCOPED_TRACE(name);
        std::optional<DibLayout> picture = Decode(kMedia + name);
        ASSERT_TRUE(picture);
        // The reward dialog centres it in about 614 x 410 pixels; the button sits at y 350, so
        // a picture up to 280 pixels high ends at least 5 pixels above it.
        EXPECT_LE(picture->width, 600);
        EXPECT_LE(picture->height, 280);
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".gif") == 0) ++gifs;
    }
    EXPECT_GE(gifs, 2);
    EXPECT_TRUE(Decode(kMedia + settings.BackgroundForMainWindow()));
}

TEST(LexomoMedia, BackgroundAndJokePicturesAreBmpFiles) {
    std::optional<DibLayout> background = Decode(kMedia + "BackGround.bmp", true);
    ASSERT_TRUE(background);
    std::optional<DibLayout> joke = Decode(kMedia + "joke.bmp", true);
    ASSERT_TRUE(joke);
    // Drawn unscaled at the top left of the 630 x 440 joke dialog, above its button.
    EXPECT_LE(joke->width, 624);
    EXPECT_LE(joke->height, 350);
}

TEST(LexomoMedia, ButtonFacesAndDecorationsHaveTheirSizes) {
    struct Art {
        const char* name;
        int width, height, bitCount;
        // clang-format off
    } art[] = {
        {"OKU", 79, 44, 8}, {"OKD", 79, 44, 8}, {"NEXTU", 79, 44, 8}, {"NEXTD", 79, 44, 8},
        {"CANCELU", 79, 44, 8}, {"CANCELD", 79, 44, 8}, {"HELPBUTTONU", 79, 44, 8},
        {"HELPBUTTOND", 79, 44, 8}, {"LOESENU", 87, 44, 4}, {"LOESEND", 87, 44, 4},
        {"NOCHMALSU", 87, 44, 4}, {"NOCHMALSD", 87, 44, 4}, {"OK2U", 87, 44, 4}, {"OK2D", 87, 44, 4},
        {"CANCEL2U", 87, 44, 4}, {"CANCEL2D", 87, 44, 4}, {"deco134", 96, 96, 8},
        {"deco136", 96, 96, 8}, {"deco137", 64, 64, 8}, {"deco148", 64, 64, 8},
        {"deco149", 64, 64, 8}, {"deco150", 64, 64, 8}, {"deco162", 32, 32, 8},
    };
    // clang-format on
    for (const Art& a : art) {
        SCOPED_TRACE(a.name);
        const Bytes file = wt::FileBytes(kArt + "/" + a.name + ".bmp");
        ASSERT_GT(file.size(), 54u);
        EXPECT_EQ(file[28], a.bitCount);  // as stored, before the reader widens anything
        EXPECT_EQ(Get32(file, 30), 0u);   // uncompressed, as the resource compiler wants
        std::optional<DibLayout> picture = Decode(kArt + "/" + a.name + ".bmp", true);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width, a.width);
        EXPECT_EQ(picture->height, a.height);
    }
    // The icon holds a 32 x 32 and a 16 x 16 picture.
    const Bytes icon = wt::FileBytes(kArt + "/lexomo.ico");
    ASSERT_GE(icon.size(), 6u + 2 * 16);
    EXPECT_EQ(Get16(icon, 2), 1);  // an icon, not a cursor
    ASSERT_EQ(Get16(icon, 4), 2);
    EXPECT_EQ(icon[6], 32);
    EXPECT_EQ(icon[6 + 16], 16);
}

// A RIFF WAVE file of uncompressed PCM, mono, 8 or 16 bits, 11025 or 22050 Hz, under 3 s.
TEST(LexomoMedia, SoundsAreShortMonoPcm) {
    for (const char* name : {"ohoh.wav", "gemein.wav", "drum.wav", "applaus.wav", "Lachen.wav"}) {
        SCOPED_TRACE(name);
        const Bytes file = wt::FileBytes(kMedia + name);
        ASSERT_GE(file.size(), 44u);
        ASSERT_EQ(std::string(file.begin(), file.begin() + 4), "RIFF");
        ASSERT_EQ(std::string(file.begin() + 8, file.begin() + 12), "WAVE");
        EXPECT_EQ(Get32(file, 4), file.size() - 8);
        // Walk the chunks to "fmt " and "data".
        std::size_t at = 12;
        std::uint32_t rate = 0, dataBytes = 0;
        std::uint16_t format = 0, channels = 0, bits = 0;
        while (at + 8 <= file.size()) {
            const std::string id(file.begin() + static_cast<std::ptrdiff_t>(at),
                                 file.begin() + static_cast<std::ptrdiff_t>(at + 4));
            const std::uint32_t size = Get32(file, at + 4);
            if (id == "fmt ") {
                format = Get16(file, at + 8);
                channels = Get16(file, at + 10);
                rate = Get32(file, at + 12);
                bits = Get16(file, at + 22);
            } else if (id == "data") {
                dataBytes = size;
                EXPECT_LE(at + 8 + size, file.size());
            }
            at += 8 + size + (size & 1);
        }
        EXPECT_EQ(format, 1);  // PCM
        EXPECT_EQ(channels, 1);
        EXPECT_TRUE(bits == 8 || bits == 16) << bits;
        EXPECT_TRUE(rate == 11025 || rate == 22050) << rate;
        ASSERT_GT(dataBytes, 0u);
        const double seconds = double(dataBytes) / (rate * channels * bits / 8);
        EXPECT_GT(seconds, 0.2);
        EXPECT_LT(seconds, 3.0);
    }
}

}  // namespace
}  // namespace lexomo_test
