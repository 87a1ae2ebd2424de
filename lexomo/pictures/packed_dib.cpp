/*
 * Builds and reads packed DIBs in the one form the readers emit: a 40-byte info header, a full
 * colour table for 1, 4 and 8 bits, then bottom-up rows padded to four bytes. DibBuilder writes
 * the header and table once in its constructor and then lets callers place pixels in top-down
 * coordinates. DescribeDib validates a block and yields the DibLayout that PixelAt and PaletteOf
 * use without further bounds checks. ReadPictureFile and ReadPictureFileStart are the file entry
 * points.
 */
#include "lexomo/pictures/packed_dib.h"

#include <cstdio>

namespace lexomo::pictures {
namespace {

// Writes little-endian, and the casts drop any bits of v above the 16 that fit.
void Put16(Bytes& b, std::size_t at, std::uint32_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
    Put16(b, at, v);
    Put16(b, at + 2, v >> 16);
}

std::uint32_t Get32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

}  // namespace

DibBuilder::DibBuilder(int width, int height, int bitCount, const std::vector<Rgb>& palette) {
    layout_.width = width;
    layout_.height = height;
    layout_.bitCount = bitCount;
    // A table of 1 << bitCount entries gives 2, 16 or 256 entries for 1, 4 and 8 bits, and none
    // for 24 bits.
    layout_.colours = bitCount <= 8 ? 1 << bitCount : 0;
    layout_.rowBytes = RowBytes(width, bitCount);
    // For example, an 8-bit picture starts its rows at 40 + 4 * 256 = 1064.
    layout_.bitsOffset = kInfoHeaderBytes + 4 * static_cast<std::size_t>(layout_.colours);
    const std::size_t imageBytes = layout_.rowBytes * static_cast<std::size_t>(height);
    // Zero-filling makes every pixel index 0 or black, and leaves unset table entries black with a
    // zero reserved byte.
    bytes_.assign(layout_.bitsOffset + imageBytes, 0);

    Put32(bytes_, 0, kInfoHeaderBytes);
    Put32(bytes_, 4, static_cast<std::uint32_t>(width));
    Put32(bytes_, 8, static_cast<std::uint32_t>(height));
    Put16(bytes_, 12, 1);
    Put16(bytes_, 14, static_cast<std::uint32_t>(bitCount));
    Put32(bytes_, 16, 0);  // uncompressed
    // For example, width 10 at 24 bits gives RowBytes (240 + 31) / 32 * 4 = 32 bytes per row, so
    // height 5 gives 160.
    Put32(bytes_, 20, static_cast<std::uint32_t>(imageBytes));
    Put32(bytes_, 24, 2835);  // 72 dots per inch
    Put32(bytes_, 28, 2835);
    Put32(bytes_, 32, static_cast<std::uint32_t>(layout_.colours));
    Put32(bytes_, 36, 0);
    // Extra palette colours beyond the table are ignored, and a shorter palette leaves the
    // remaining entries black. Each entry is stored as blue, green, red, reserved.
    for (std::size_t i = 0; i < palette.size() && i < static_cast<std::size_t>(layout_.colours); ++i) {
        std::uint8_t* entry = &bytes_[kInfoHeaderBytes + 4 * i];
        entry[0] = palette[i].blue;
        entry[1] = palette[i].green;
        entry[2] = palette[i].red;
    }
}

std::uint8_t* DibBuilder::TopDownRow(int y) {
    // Rows are stored bottom-up, so with height 3, y = 0 maps to stored row 2.
    const std::size_t bottomUp = static_cast<std::size_t>(layout_.height - 1 - y);
    return &bytes_[layout_.bitsOffset + bottomUp * layout_.rowBytes];
}

void DibBuilder::SetIndex(int x, int y, int index) {
    std::uint8_t* row = TopDownRow(y);
    switch (layout_.bitCount) {
    case 8: row[x] = static_cast<std::uint8_t>(index); break;
    case 4: {
        // Even x takes the high nibble; for example, x = 3 is byte 1, low nibble, and the other
        // nibble is kept.
        const int shift = (x & 1) ? 0 : 4;
        row[x / 2] =
            static_cast<std::uint8_t>((row[x / 2] & ~(0xF << shift)) | ((index & 0xF) << shift));
        break;
    }
    case 1: {
        // The leftmost pixel is the most significant bit; for example, x = 10 is byte 1, bit 5.
        const int bit = 7 - (x & 7);
        row[x / 8] = static_cast<std::uint8_t>((row[x / 8] & ~(1 << bit)) | ((index & 1) << bit));
        break;
    }
    // For 24-bit builders SetIndex does nothing, and colours go through SetRgb instead.
    default: break;
    }
}

void DibBuilder::SetRgb(int x, int y, const Rgb& colour) {
    // Writes three bytes at 3 * x in blue, green, red order, the 24-bit pixel layout.
    std::uint8_t* pixel = TopDownRow(y) + 3 * static_cast<std::size_t>(x);
    pixel[0] = colour.blue;
    pixel[1] = colour.green;
    pixel[2] = colour.red;
}

std::optional<DibLayout> DescribeDib(const std::uint8_t* data, std::size_t size) {
    // The header-size field must be exactly 40, so any other header size is refused.
    if (!data || size < kInfoHeaderBytes || Get32(data) != kInfoHeaderBytes) return std::nullopt;
    DibLayout layout;
    const auto width = static_cast<std::int32_t>(Get32(data + 4));
    const auto height = static_cast<std::int32_t>(Get32(data + 8));
    layout.bitCount = data[14] | data[15] << 8;
    const std::uint32_t compression = Get32(data + 16);
    // The sizes are read as signed, so negative heights (top-down DIBs) and zero sizes are refused
    // along with oversized ones.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
    // Multiplying in 64 bits avoids overflow. A 16384 x 16384 picture passes the side checks, but
    // its 268435456 pixels exceed kMaxPixels, so it is refused.
    if (static_cast<std::int64_t>(width) * height > kMaxPixels || compression != 0) return std::nullopt;
    if (layout.bitCount != 1 && layout.bitCount != 4 && layout.bitCount != 8 && layout.bitCount != 24)
        return std::nullopt;
    layout.width = width;
    layout.height = height;
    layout.colours = layout.bitCount <= 8 ? 1 << layout.bitCount : 0;
    // The colour-count field must equal the full table size, so a partial table is refused and 0
    // is accepted only at 24 bits.
    if (Get32(data + 32) != static_cast<std::uint32_t>(layout.colours)) return std::nullopt;
    layout.rowBytes = RowBytes(width, layout.bitCount);
    layout.bitsOffset = kInfoHeaderBytes + 4 * static_cast<std::size_t>(layout.colours);
    // This size check is what lets PixelAt read any in-range pixel and table entry without testing
    // the length again.
    if (size < layout.bitsOffset + layout.rowBytes * static_cast<std::size_t>(height))
        return std::nullopt;
    return layout;
}

// Expects a layout from DescribeDib and x, y inside it, since it indexes the rows directly.
Rgb PixelAt(const std::uint8_t* dib, const DibLayout& layout, int x, int y) {
    const std::uint8_t* row =
        dib + layout.bitsOffset + static_cast<std::size_t>(layout.height - 1 - y) * layout.rowBytes;
    if (layout.bitCount == 24) {
        const std::uint8_t* p = row + 3 * static_cast<std::size_t>(x);
        return Rgb{p[2], p[1], p[0]};
    }
    int index = 0;
    if (layout.bitCount == 8) index = row[x];
    if (layout.bitCount == 4) index = (row[x / 2] >> ((x & 1) ? 0 : 4)) & 0xF;
    if (layout.bitCount == 1) index = (row[x / 8] >> (7 - (x & 7))) & 1;
    // An index of 1, 4 or 8 bits is always below the table size that DescribeDib checked is
    // present.
    const std::uint8_t* entry = dib + kInfoHeaderBytes + 4 * static_cast<std::size_t>(index);
    return Rgb{entry[2], entry[1], entry[0]};
}

std::vector<Rgb> PaletteOf(const std::uint8_t* dib, const DibLayout& layout) {
    std::vector<Rgb> palette;
    // Returns an empty vector for 24-bit pictures, whose colour count is 0.
    for (int i = 0; i < layout.colours; ++i) {
        const std::uint8_t* entry = dib + kInfoHeaderBytes + 4 * static_cast<std::size_t>(i);
        palette.push_back(Rgb{entry[2], entry[1], entry[0]});
    }
    return palette;
}

std::optional<Bytes> ReadPictureFile(const char* path) {
    if (!path || !*path) return std::nullopt;
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return std::nullopt;
    Bytes bytes;
    std::uint8_t chunk[65536];
    bool ok = true;
    for (;;) {
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, file);
        bytes.insert(bytes.end(), chunk, chunk + got);
        // The cap is checked after each chunk, so reading stops at most 64 KiB past kMaxFileBytes.
        if (bytes.size() > kMaxFileBytes) {
            ok = false;
            break;
        }
        // A short read means end of file or an error, and ferror tells which. A file whose length
        // is a multiple of the chunk size ends on a zero-byte read.
        if (got < sizeof chunk) {
            ok = !std::ferror(file);
            break;
        }
    }
    std::fclose(file);
    if (!ok) return std::nullopt;
    return bytes;
}

std::size_t ReadPictureFileStart(const char* path, std::uint8_t* buffer, std::size_t size) {
    if (!path || !*path) return 0;
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return 0;
    // A file shorter than size returns fewer bytes, and the caller must use the returned count.
    const std::size_t got = std::fread(buffer, 1, size, file);
    std::fclose(file);
    return got;
}

}  // namespace lexomo::pictures
