// Pictures through the two picture DLLs, as every window of the trainer loads and draws
// them: anew on every repaint, freed right after drawing.
#pragma once

#include <windows.h>

#include <string>

namespace lexomo {

// A picture handle owned for one repaint; null when there is no picture.
class Picture {
public:
    Picture() = default;
    explicit Picture(HGLOBAL dib) : dib_(dib) {}
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    HGLOBAL Handle() const { return dib_; }
    explicit operator bool() const { return dib_ != nullptr; }
    int Width() const;
    int Height() const;

private:
    HGLOBAL dib_ = nullptr;
};

// A BMP file, else a GIF file, else no picture.
HGLOBAL LoadBmpOrGif(const std::string& fileName);
// A BMP file only (the exercise background, the joke picture).
HGLOBAL LoadBmp(const std::string& fileName);

// Draws unscaled, centred in the rectangle (halves rounded toward zero, so a larger picture
// is clipped evenly), with its own palette.
void DrawCentred(HDC dc, const RECT& area, const Picture& picture);
// Draws unscaled at x, y.
void DrawAt(HDC dc, int x, int y, const Picture& picture);
// Draws scaled over the rectangle.
void DrawStretched(HDC dc, const RECT& area, const Picture& picture);

}  // namespace lexomo
