/*
 * Turns the bytes of a BMP file into a packed DIB. ReadHeader checks the file and info headers and
 * gathers them into a Header, then DecodeBmp chooses a decoder by bit depth and compression.
 * Paletted pictures keep their indices and get a full-size palette from ReadPalette; uncompressed
 * rows are copied, run-length streams are replayed through DecodeRunLength, and pictures deeper
 * than 8 bits become 24-bit pixels through their channel masks. Reads of variable ranges are
 * preceded by View::Has checks, and every decoder addresses DibBuilder rows counted from the top.
 */
#include "lexomo/pictures/bmp_reader.h"

#include <algorithm>

namespace lexomo::pictures {
namespace {

// The info header's size field follows this header at offset 14.
constexpr std::size_t kFileHeaderBytes = 14;
// The old OS/2 header, with 16-bit sizes and 3-byte palette entries.
constexpr std::uint32_t kCoreHeaderBytes = 12;

enum Compression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6 };

// Bounds-checked little-endian access to the file's bytes.
class View {
public:
    View(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::size_t Size() const { return size_; }
    // Written so that at + count cannot overflow: with size 10, at 8 and count 3, 3 > 10 - 8 gives
    // false.
    bool Has(std::size_t at, std::size_t count) const { return at <= size_ && count <= size_ - at; }
    // U8, U16 and U32 do no checking of their own; callers must call Has first. U32 joins two
    // little-endian halves.
    std::uint8_t U8(std::size_t at) const { return data_[at]; }
    std::uint16_t U16(std::size_t at) const {
        return static_cast<std::uint16_t>(data_[at] | data_[at + 1] << 8);
    }
    std::uint32_t U32(std::size_t at) const {
        return static_cast<std::uint32_t>(U16(at)) | static_cast<std::uint32_t>(U16(at + 2)) << 16;
    }
    const std::uint8_t* At(std::size_t at) const { return data_ + at; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

bool KnownHeaderSize(std::uint32_t size) {
    // 12 is the OS/2 header, 40 the info header, 52 and 56 its forms with masks, and 108 and 124
    // the version 4 and 5 headers.
    return size == kCoreHeaderBytes || size == 40 || size == 52 || size == 56 || size == 108 ||
           size == 124;
}

struct Header {
    std::int64_t width = 0;
    std::int64_t height = 0;  // negative: top-down rows
    int bitCount = 0;
    std::uint32_t compression = kRgb;
    std::uint32_t imageBytes = 0;
    std::uint32_t coloursUsed = 0;
    std::uint32_t masks[3] = {0, 0, 0};
    // paletteAt and bitsAt are offsets from the start of the file; paletteEntryBytes is 3 for the
    // OS/2 header and 4 otherwise.
    std::size_t paletteAt = 0;
    std::size_t paletteEntryBytes = 4;
    std::size_t bitsAt = 0;
};

std::optional<Header> ReadHeader(const View& file) {
    if (!LooksLikeBmp(file.At(0), file.Size())) return std::nullopt;
    Header h;
    const std::uint32_t headerBytes = file.U32(14);
    // The whole info header must lie inside the file: a 40-byte header needs at least 54 bytes.
    if (!file.Has(kFileHeaderBytes, headerBytes)) return std::nullopt;
    h.bitsAt = file.U32(10);
    if (headerBytes == kCoreHeaderBytes) {
        // OS/2 fields are unsigned 16-bit, so such pictures are never top-down, and their
        // compression stays kRgb.
        h.width = file.U16(18);
        h.height = file.U16(20);
        h.bitCount = file.U16(24);
        h.paletteEntryBytes = 3;
    } else {
        // The casts to int32 make a stored height of 0xFFFFFF9C read as -100, a top-down picture
        // of 100 rows.
        h.width = static_cast<std::int32_t>(file.U32(18));
        h.height = static_cast<std::int32_t>(file.U32(22));
        h.bitCount = file.U16(28);
        h.compression = file.U32(30);
        h.imageBytes = file.U32(34);
        h.coloursUsed = file.U32(46);
    }
    h.paletteAt = kFileHeaderBytes + headerBytes;
    // For a 40-byte header, bit-field masks sit at bytes 54 to 65 (or 69 with alpha), and the
    // colour table moves to 66 (or 70). In larger headers the masks lie at the same offsets inside
    // the header, already covered by the check above.
    if (h.compression == kBitFields || h.compression == kAlphaBitFields) {
        // A 40-byte header is followed by the masks; larger headers hold them.
        std::size_t masksAt = kFileHeaderBytes + 40;
        if (headerBytes == 40) {
            const std::size_t maskBytes = h.compression == kAlphaBitFields ? 16 : 12;
            if (!file.Has(masksAt, maskBytes)) return std::nullopt;
            h.paletteAt += maskBytes;
        }
        for (int i = 0; i < 3; ++i) h.masks[i] = file.U32(masksAt + 4 * static_cast<std::size_t>(i));
    }

    const std::int64_t rows = h.height < 0 ? -h.height : h.height;
    // The pixel count is formed in 64 bits from the two sides that have just been bounded.
    if (h.width <= 0 || rows == 0 || h.width > kMaxSide || rows > kMaxSide) return std::nullopt;
    if (h.width * rows > kMaxPixels) return std::nullopt;
    switch (h.compression) {
    case kRgb:
        if (h.bitCount != 1 && h.bitCount != 4 && h.bitCount != 8 && h.bitCount != 16 &&
            h.bitCount != 24 && h.bitCount != 32)
            return std::nullopt;
        break;
    case kRle8:
    case kRle4:
        // Run-length pictures must be bottom-up and match their depth: RLE8 with 8 bits, RLE4 with
        // 4.
        if (h.bitCount != (h.compression == kRle8 ? 8 : 4) || h.height < 0) return std::nullopt;
        break;
    case kBitFields:
    case kAlphaBitFields:
        if (h.bitCount != 16 && h.bitCount != 32) return std::nullopt;
        break;
    default: return std::nullopt;  // embedded JPEG or PNG and unknown kinds
    }
    // Pixels may not start before the colour table or past the end of the file; the length of the
    // pixel data is checked by each decoder.
    if (h.bitsAt < h.paletteAt || h.bitsAt > file.Size()) return std::nullopt;
    return h;
}

std::optional<std::vector<Rgb>> ReadPalette(const View& file, const Header& h) {
    // Only reached for 1, 4 or 8 bits, so full is at most 256.
    const std::uint32_t full = 1u << h.bitCount;
    // A used-colour count of 0 or above the depth's maximum means a full table; an 8-bit file with
    // 16 used colours reads 16 entries and leaves 240 black.
    const std::uint32_t count = h.coloursUsed == 0 || h.coloursUsed > full ? full : h.coloursUsed;
    if (!file.Has(h.paletteAt, count * h.paletteEntryBytes)) return std::nullopt;
    std::vector<Rgb> palette(full);  // indices past the table stay black
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t at = h.paletteAt + i * h.paletteEntryBytes;
        // File entries store blue, green and red in that order.
        palette[i] = Rgb{file.U8(at + 2), file.U8(at + 1), file.U8(at)};
    }
    return palette;
}

// The rows of an uncompressed file, the top row first.
struct SourceRows {
    const View& file;
    const Header& h;
    std::size_t rowBytes;
    const std::uint8_t* Row(std::int64_t topDownY) const {
        const std::int64_t rows = h.height < 0 ? -h.height : h.height;
        // Bottom-up files store the last row first: with 3 rows, top-down row 0 is stored row 2.
        const std::int64_t stored = h.height < 0 ? topDownY : rows - 1 - topDownY;
        return file.At(h.bitsAt + static_cast<std::size_t>(stored) * rowBytes);
    }
};

// A channel by its mask, scaled to 0..255.
std::uint8_t Channel(std::uint32_t pixel, std::uint32_t mask) {
    if (mask == 0) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1u)) ++shift;
    const std::uint64_t max = mask >> shift;
    const std::uint64_t value = (pixel & mask) >> shift;
    return static_cast<std::uint8_t>((value * 255 + max / 2) / max);
}

std::optional<Bytes> DecodeIndexedRows(const View& file, const Header& h,
                                       const std::vector<Rgb>& palette) {
    const int width = static_cast<int>(h.width);
    const int rows = static_cast<int>(h.height < 0 ? -h.height : h.height);
    const std::size_t rowBytes = RowBytes(h.width, h.bitCount);
    // One check covers all rows, padding included, before any are copied.
    if (!file.Has(h.bitsAt, rowBytes * static_cast<std::size_t>(rows))) return std::nullopt;
    DibBuilder dib(width, rows, h.bitCount, palette);
    SourceRows source{file, h, rowBytes};
    // Indices are copied unchanged, rowBytes bytes at a time, in top-down order.
    for (int y = 0; y < rows; ++y) std::copy_n(source.Row(y), rowBytes, dib.TopDownRow(y));
    return dib.Take();
}

std::optional<Bytes> DecodeTrueColour(const View& file, const Header& h) {
    const int width = static_cast<int>(h.width);
    const int rows = static_cast<int>(h.height < 0 ? -h.height : h.height);
    const std::size_t rowBytes = RowBytes(h.width, h.bitCount);
    if (!file.Has(h.bitsAt, rowBytes * static_cast<std::size_t>(rows))) return std::nullopt;
    std::uint32_t masks[3] = {h.masks[0], h.masks[1], h.masks[2]};
    // Uncompressed 16-bit pixels default to 5 bits for each channel; uncompressed 32-bit pixels
    // default to one byte for each channel. The 24-bit path below ignores masks altogether.
    if (h.compression == kRgb) {
        if (h.bitCount == 16) {
            masks[0] = 0x7C00;
            masks[1] = 0x03E0;
            masks[2] = 0x001F;
        } else {
            masks[0] = 0xFF0000;
            masks[1] = 0x00FF00;
            masks[2] = 0x0000FF;
        }
    }
    // Every true-colour picture comes out as 24 bits without a colour table.
    DibBuilder dib(width, rows, 24, {});
    SourceRows source{file, h, rowBytes};
    for (int y = 0; y < rows; ++y) {
        const std::uint8_t* row = source.Row(y);
        for (int x = 0; x < width; ++x) {
            Rgb colour;
            if (h.bitCount == 24) {
                const std::uint8_t* p = row + 3 * static_cast<std::size_t>(x);
                colour = Rgb{p[2], p[1], p[0]};
            } else {
                std::uint32_t pixel = 0;
                // 2 or 4 bytes per pixel, joined little-endian.
                const std::uint8_t* p = row + static_cast<std::size_t>(x) * (h.bitCount / 8);
                pixel = p[0] | static_cast<std::uint32_t>(p[1]) << 8;
                if (h.bitCount == 32)
                    pixel |= static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3])
                                                                          << 24;
                colour =
                    Rgb{Channel(pixel, masks[0]), Channel(pixel, masks[1]), Channel(pixel, masks[2])};
            }
            dib.SetRgb(x, y, colour);
        }
    }
    return dib.Take();
}

// RLE8 and RLE4 streams: runs, absolute runs, line ends, deltas and the bitmap end. Pixels
// the stream never sets keep colour 0; writes past the picture's edges are dropped.
std::optional<Bytes> DecodeRunLength(const View& file, const Header& h,
                                     const std::vector<Rgb>& palette) {
    const int width = static_cast<int>(h.width);
    // Positive, since ReadHeader rejects top-down run-length files.
    const int rows = static_cast<int>(h.height);
    DibBuilder dib(width, rows, h.bitCount, palette);
    const bool rle4 = h.compression == kRle4;
    std::size_t at = h.bitsAt;
    std::size_t end = file.Size();
    // imageBytes narrows the stream only when it is non-zero and fits in the file; otherwise the
    // stream runs to the file's end.
    if (h.imageBytes != 0 && file.Has(h.bitsAt, h.imageBytes)) end = h.bitsAt + h.imageBytes;

    std::int64_t x = 0;
    std::int64_t y = 0;  // from the bottom row
    // x advances even when a write is dropped, so later pixels of the run keep their columns.
    auto put = [&](int index) {
        if (x < width && y < rows)
            dib.SetIndex(static_cast<int>(x), static_cast<int>(rows - 1 - y), index);
        ++x;
    };
    // Stops once every row is done or fewer than 2 bytes remain.
    while (y < rows && at + 2 <= end) {
        const std::uint8_t count = file.U8(at);
        const std::uint8_t value = file.U8(at + 1);
        at += 2;
        if (count > 0) {
            // An RLE4 run alternates the two halves of value, high half first: count 5 with 0x12
            // gives 1, 2, 1, 2, 1.
            for (int i = 0; i < count; ++i) put(rle4 ? ((i & 1) ? value & 0xF : value >> 4) : value);
            continue;
        }
        if (value == 0) {  // end of line
            x = 0;
            ++y;
        } else if (value == 1) {  // end of bitmap
            // Returns at once, even when rows are still unset.
            return dib.Take();
        } else if (value == 2) {  // delta
            if (at + 2 > end) break;
            // Moves right and up, since y counts from the bottom row.
            x += file.U8(at);
            y += file.U8(at + 1);
            at += 2;
        } else {  // absolute run, padded to a 16-bit boundary
            // RLE4 packs two pixels into a byte: 3 pixels take 2 bytes and no pad, while 3 RLE8
            // pixels take 3 bytes and one pad byte.
            const std::size_t bytes = rle4 ? (value + 1u) / 2 : value;
            // at never exceeds end here, because the loop required at + 2 <= end before advancing
            // at by 2.
            if (bytes > end - at) break;
            for (int i = 0; i < value; ++i) {
                const std::uint8_t b =
                    file.U8(at + (rle4 ? static_cast<std::size_t>(i / 2) : static_cast<std::size_t>(i)));
                put(rle4 ? ((i & 1) ? b & 0xF : b >> 4) : b);
            }
            at += bytes + (bytes & 1);
        }
    }
    // A stream that stops before its end mark and before the last row is a truncated file.
    if (y < rows) return std::nullopt;
    return dib.Take();
}

}  // namespace

bool LooksLikeBmp(const std::uint8_t* data, std::size_t size) {
    View file(data, size);
    // Needs the 14-byte file header and the 4-byte size of the info header; null or shorter input
    // is not a BMP.
    if (!data || !file.Has(0, kFileHeaderBytes + 4)) return false;
    return file.U8(0) == 'B' && file.U8(1) == 'M' && KnownHeaderSize(file.U32(14));
}

std::optional<Bytes> DecodeBmp(const std::uint8_t* data, std::size_t size) {
    if (!data) return std::nullopt;
    const View file(data, size);
    const std::optional<Header> header = ReadHeader(file);
    if (!header) return std::nullopt;
    // ReadHeader admits only uncompressed or bit-field pictures at these depths, so the run-length
    // decoder never sees them.
    if (header->bitCount > 8) return DecodeTrueColour(file, *header);
    const std::optional<std::vector<Rgb>> palette = ReadPalette(file, *header);
    if (!palette) return std::nullopt;
    if (header->compression == kRle8 || header->compression == kRle4)
        return DecodeRunLength(file, *header, *palette);
    return DecodeIndexedRows(file, *header, *palette);
}

}  // namespace lexomo::pictures
