#include "lexomo/pictures/gif_reader.h"

#include "lexomo/pictures/stb_gif.h"

#include <cstring>
#include <map>

namespace lexomo::pictures {
namespace {

constexpr std::size_t kScreenDescriptorEnd = 13;

std::size_t ColourTableBytes(std::uint8_t flags) {
    return (flags & 0x80) ? 3u * (2u << (flags & 7)) : 0u;
}

// Skips a chain of data sub-blocks; the position after its terminator, or 0 when cut short.
std::size_t SkipSubBlocks(const Bytes& gif, std::size_t at) {
    while (at < gif.size()) {
        const std::size_t length = gif[at];
        if (length == 0) return at + 1;
        at += 1 + length;
    }
    return 0;
}

// Walks the blocks up to the end of the first picture's data. Transparency is ignored: the
// flag of every graphic control block on the way is cleared, so the decoder paints those
// pixels in their table colour. False when the first picture is missing or cut short, so a
// truncated file is refused instead of shown half decoded.
bool PrepareFirstPicture(Bytes& gif) {
    if (gif.size() < kScreenDescriptorEnd) return false;
    std::size_t at = kScreenDescriptorEnd + ColourTableBytes(gif[10]);
    while (at < gif.size()) {
        if (gif[at] == 0x21) {
            if (at + 1 >= gif.size()) return false;
            if (gif[at + 1] == 0xF9 && at + 3 < gif.size() && gif[at + 2] >= 1) gif[at + 3] &= 0xFE;
            at = SkipSubBlocks(gif, at + 2);
            if (at == 0) return false;
        } else if (gif[at] == 0x2C) {
            const std::size_t descriptorEnd = at + 10;
            if (descriptorEnd > gif.size()) return false;
            at = descriptorEnd + ColourTableBytes(gif[at + 9]) + 1;  // + LZW code size
            return at < gif.size() && SkipSubBlocks(gif, at) != 0;
        } else {
            return false;  // the trailer before any picture, or damage
        }
    }
    return false;
}

// Logical screen size from the header, checked before the decoder allocates for it.
bool ScreenSizeAcceptable(const std::uint8_t* data, std::size_t size) {
    if (size < kScreenDescriptorEnd) return false;
    const std::int64_t width = data[6] | data[7] << 8;
    const std::int64_t height = data[8] | data[9] << 8;
    return width > 0 && height > 0 && width * height <= kMaxPixels;
}

}  // namespace

bool LooksLikeGif(const std::uint8_t* data, std::size_t size) {
    return data && size >= 6 &&
           (std::memcmp(data, "GIF87a", 6) == 0 || std::memcmp(data, "GIF89a", 6) == 0);
}

std::optional<Bytes> DecodeGif(const std::uint8_t* data, std::size_t size) {
    if (!LooksLikeGif(data, size) || !ScreenSizeAcceptable(data, size)) return std::nullopt;
    Bytes gif(data, data + size);
    if (!PrepareFirstPicture(gif)) return std::nullopt;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    if (!DecodeFirstGifFrame(gif.data(), gif.size(), &width, &height, &rgba)) return std::nullopt;
    if (width <= 0 || height <= 0) return std::nullopt;

    // One frame holds at most 256 colours (a 257th only where the background shows through):
    // those become an 8-bit picture with its palette, anything more a 24-bit one.
    std::map<std::uint32_t, int> indexOf;
    std::vector<Rgb> palette;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    for (std::size_t i = 0; i < pixels && palette.size() <= 256; ++i) {
        const std::uint8_t* p = &rgba[4 * i];
        const std::uint32_t key = static_cast<std::uint32_t>(p[0]) << 16 | p[1] << 8 | p[2];
        if (indexOf.emplace(key, static_cast<int>(palette.size())).second)
            palette.push_back(Rgb{p[0], p[1], p[2]});
    }
    const bool indexed = palette.size() <= 256;
    DibBuilder dib(width, height, indexed ? 8 : 24, indexed ? palette : std::vector<Rgb>{});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = &rgba[4 * (static_cast<std::size_t>(y) * width + x)];
            if (indexed)
                dib.SetIndex(x, y, indexOf[static_cast<std::uint32_t>(p[0]) << 16 | p[1] << 8 | p[2]]);
            else
                dib.SetRgb(x, y, Rgb{p[0], p[1], p[2]});
        }
    }
    return dib.Take();
}

}  // namespace lexomo::pictures
