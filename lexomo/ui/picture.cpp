/*
 * Loads pictures through the picture DLLs and draws them. The loaders choose a reader by file
 * type, and Picture frees the resulting global handle when it is destroyed. Each drawing call
 * builds a palette from the picture and discards it afterwards. Width and Height ask the DLL about
 * the held handle.
 */
#include "lexomo/ui/picture.h"

#include "lexomo/gif/conv_gif.h"
#include "lexomo/dib/dib_dll.h"

#include "common/win32/gdi.h"

namespace lexomo {

Picture::~Picture() {
    if (dib_) GlobalFree(dib_);
}

int Picture::Width() const { return GetDIBWidth(dib_); }
int Picture::Height() const { return GetDIBHeight(dib_); }

HGLOBAL LoadBmpOrGif(const std::string& fileName) {
    // BMP is tested first, so a file that passes both tests is read as a BMP.
    if (IsBMPFile(fileName.c_str())) return ReadDIB(fileName.c_str());
    if (ConvertIsGIFFile(fileName.c_str())) return ConvertGIFtoDIB(fileName.c_str());
    // An unrecognised file gives a null handle, which every draw function below skips.
    return nullptr;
}

HGLOBAL LoadBmp(const std::string& fileName) {
    return IsBMPFile(fileName.c_str()) ? ReadDIB(fileName.c_str()) : nullptr;
}

void DrawCentred(HDC dc, const RECT& area, const Picture& picture) {
    if (!picture) return;
    // An area 600 wide and a picture 400 wide give a left edge of 100; a picture 700 wide gives
    // -50.
    const int left = area.left + (area.right - area.left - picture.Width()) / 2;
    const int top = area.top + (area.bottom - area.top - picture.Height()) / 2;
    DrawAt(dc, left, top, picture);
}

void DrawAt(HDC dc, int x, int y, const Picture& picture) {
    if (!picture) return;
    // The palette is made for this one drawing and deleted afterwards.
    suite::win32::Palette palette(CreateDIBPalette(picture.Handle()));
    DrawDIB(dc, picture.Handle(), palette.Get(), x, y);
}

void DrawStretched(HDC dc, const RECT& area, const Picture& picture) {
    if (!picture) return;
    suite::win32::Palette palette(CreateDIBPalette(picture.Handle()));
    StretchDIB(dc, picture.Handle(), palette.Get(), area.left, area.top, area.right - area.left,
               area.bottom - area.top);
}

}  // namespace lexomo
