/*
 * Exports the picture functions of the DLL. ReadDIB decodes a BMP file into a packed DIB held in
 * global memory; the other functions lock such a handle through LockedDib, check that it describes
 * a picture, and read its size, colour table or pixels. Drawing goes through Draw, which selects
 * the caller's palette with PaletteInUse for one call, stretches the pixels in colour-on-colour
 * mode, and then restores the old mode and palette. Each lock is released before its function
 * returns, so the handle is unlocked between calls.
 */
#include "lexomo/dib/dib_dll.h"

#include "lexomo/pictures/bmp_reader.h"
#include "lexomo/pictures/windows/global_dib.h"

#include <cstdio>
#include <vector>

using namespace lexomo::pictures;

namespace {

// A picture handle locked for the duration of one call, with its layout when it is one of
// ours; foreign or damaged blocks have no layout and are not drawn.
class LockedDib {
public:
    // A null handle or a failed lock leaves data_ null and layout_ empty, so Valid is false and
    // the destructor unlocks nothing.
    explicit LockedDib(HGLOBAL memory) : memory_(memory) {
        if (!memory_) return;
        data_ = static_cast<const std::uint8_t*>(GlobalLock(memory_));
        if (data_) layout_ = DescribeDib(data_, GlobalSize(memory_));
    }
    ~LockedDib() {
        if (data_) GlobalUnlock(memory_);
    }
    // A copy would unlock the same handle a second time.
    LockedDib(const LockedDib&) = delete;
    LockedDib& operator=(const LockedDib&) = delete;

    bool Valid() const { return layout_.has_value(); }
    const DibLayout& Layout() const { return *layout_; }
    const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(data_); }
    // Only meaningful when Valid; bitsOffset counts from the start of the block, past the header
    // and colour table.
    const void* Bits() const { return data_ + layout_->bitsOffset; }

private:
    HGLOBAL memory_;
    const std::uint8_t* data_ = nullptr;
    std::optional<DibLayout> layout_;
};

// Selects and realises the palette for one drawing call, and puts the old one back.
class PaletteInUse {
public:
    // With a null palette old_ stays null, and the destructor leaves the device context's palette
    // alone.
    PaletteInUse(HDC dc, HPALETTE palette) : dc_(dc) {
        if (!palette) return;
        old_ = SelectPalette(dc_, palette, FALSE);
        RealizePalette(dc_);
    }
    ~PaletteInUse() {
        if (old_) SelectPalette(dc_, old_, FALSE);
    }
    PaletteInUse(const PaletteInUse&) = delete;
    PaletteInUse& operator=(const PaletteInUse&) = delete;

private:
    HDC dc_;
    HPALETTE old_ = nullptr;
};

// The source rectangle is always the whole picture, so equal sizes give an unscaled copy.
// `selected` is destroyed before `picture`, so the old palette is back before the block is
// unlocked.
BOOL Draw(HDC dc, HGLOBAL dib, HPALETTE palette, int x, int y, int width, int height) {
    if (!dc) return FALSE;
    LockedDib picture(dib);
    if (!picture.Valid()) return FALSE;
    PaletteInUse selected(dc, palette);
    // SetStretchBltMode returns 0 on failure, so the old mode is restored only when one was read.
    const int previousMode = SetStretchBltMode(dc, COLORONCOLOR);
    const int lines =
        StretchDIBits(dc, x, y, width, height, 0, 0, picture.Layout().width, picture.Layout().height,
                      picture.Bits(), picture.Info(), DIB_RGB_COLORS, SRCCOPY);
    if (previousMode) SetStretchBltMode(dc, previousMode);
    return lines != 0 && lines != static_cast<int>(GDI_ERROR);
}

}  // namespace

BOOL WINAPI IsBMPFile(LPCSTR fileName) {
    // 18 bytes are the 14-byte file header plus the 4-byte info header size, exactly what
    // LooksLikeBmp needs; a short or unreadable file gives fewer bytes and FALSE.
    std::uint8_t start[18] = {};
    const std::size_t got = ReadPictureFileStart(fileName, start, sizeof start);
    return LooksLikeBmp(start, got) ? TRUE : FALSE;
}

HGLOBAL WINAPI ReadDIB(LPCSTR fileName) {
    const std::optional<Bytes> file = ReadPictureFile(fileName);
    if (!file) return nullptr;
    return ToGlobalMemory(DecodeBmp(file->data(), file->size()));
}

HPALETTE WINAPI CreateDIBPalette(HGLOBAL dib) {
    LockedDib picture(dib);
    // True-colour pictures have no colour table, so they get no palette.
    if (!picture.Valid() || picture.Layout().colours == 0) return nullptr;
    const int count = picture.Layout().colours;
    // LOGPALETTE already declares one entry, so this buffer holds one entry more than count needs.
    std::vector<std::uint8_t> storage(sizeof(LOGPALETTE) +
                                      sizeof(PALETTEENTRY) * static_cast<std::size_t>(count));
    auto* logical = reinterpret_cast<LOGPALETTE*>(storage.data());
    // 0x300 is the palette version GDI expects.
    logical->palVersion = 0x300;
    logical->palNumEntries = static_cast<WORD>(count);
    const RGBQUAD* table = picture.Info()->bmiColors;
    for (int i = 0; i < count; ++i) {
        logical->palPalEntry[i].peRed = table[i].rgbRed;
        logical->palPalEntry[i].peGreen = table[i].rgbGreen;
        logical->palPalEntry[i].peBlue = table[i].rgbBlue;
        logical->palPalEntry[i].peFlags = 0;
    }
    return CreatePalette(logical);
}

int WINAPI GetDIBWidth(HGLOBAL dib) {
    LockedDib picture(dib);
    return picture.Valid() ? picture.Layout().width : 0;
}

int WINAPI GetDIBHeight(HGLOBAL dib) {
    LockedDib picture(dib);
    return picture.Valid() ? picture.Layout().height : 0;
}

// The handle is locked once for each size and once more inside Draw.
BOOL WINAPI DrawDIB(HDC dc, HGLOBAL dib, HPALETTE palette, int x, int y) {
    return Draw(dc, dib, palette, x, y, GetDIBWidth(dib), GetDIBHeight(dib));
}

BOOL WINAPI StretchDIB(HDC dc, HGLOBAL dib, HPALETTE palette, int x, int y, int width, int height) {
    return Draw(dc, dib, palette, x, y, width, height);
}
