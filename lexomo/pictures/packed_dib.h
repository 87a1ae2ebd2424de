// The picture form both picture libraries hand out: a packed device-independent bitmap, that
// is a 40-byte bitmap information header, a colour table for 1, 4 and 8 bits per pixel, then
// the pixel rows bottom-up, each padded to four bytes. Readers always produce uncompressed
// pictures of 1, 4, 8 or 24 bits with a full colour table, so drawing needs no further checks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace lexomo::pictures {

using Bytes = std::vector<std::uint8_t>;

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Rgb& other) const {
        return red == other.red && green == other.green && blue == other.blue;
    }
};

// Pictures beyond these bounds are refused as damaged or hostile rather than allocated.
constexpr std::int64_t kMaxSide = 16384;
constexpr std::int64_t kMaxPixels = 16 * 1024 * 1024;
constexpr std::size_t kMaxFileBytes = 64 * 1024 * 1024;
constexpr std::size_t kInfoHeaderBytes = 40;

struct DibLayout {
    int width = 0;
    int height = 0;
    int bitCount = 0;
    int colours = 0;  // entries of the colour table
    std::size_t rowBytes = 0;
    std::size_t bitsOffset = 0;  // from the start of the packed DIB
};

inline std::size_t RowBytes(std::int64_t width, int bitCount) {
    return static_cast<std::size_t>((width * bitCount + 31) / 32 * 4);
}

// A packed DIB as the readers make it, filled with colour 0 / black.
class DibBuilder {
public:
    DibBuilder(int width, int height, int bitCount, const std::vector<Rgb>& palette);
    // Row 0 is the top row of the picture.
    std::uint8_t* TopDownRow(int y);
    void SetIndex(int x, int y, int index);
    void SetRgb(int x, int y, const Rgb& colour);
    Bytes Take() { return std::move(bytes_); }

private:
    DibLayout layout_;
    Bytes bytes_;
};

// The layout of a packed DIB of the readers' form, or nullopt when the block is anything
// else or too short for its rows.
std::optional<DibLayout> DescribeDib(const std::uint8_t* data, std::size_t size);

// The colour of a pixel of a described DIB, top-down coordinates.
Rgb PixelAt(const std::uint8_t* dib, const DibLayout& layout, int x, int y);
std::vector<Rgb> PaletteOf(const std::uint8_t* dib, const DibLayout& layout);

// The whole file, or nullopt when it cannot be read or exceeds kMaxFileBytes.
std::optional<Bytes> ReadPictureFile(const char* path);
// Up to `size` bytes from the start of a file (for the signature checks); 0 when unreadable.
std::size_t ReadPictureFileStart(const char* path, std::uint8_t* buffer, std::size_t size);

}  // namespace lexomo::pictures
