/*
 * Loads a 32-bit DIB section from the resources and premultiplies its colour channels by alpha in
 * place. It then keeps the bitmap with its width and height. Draw stretches it onto the target
 * through a memory DC with AlphaBlend, and does nothing until a Load has succeeded.
 */
#include "quirkle/ui/picture.h"

#include <utility>

namespace quirkle {

bool Picture::Load(HINSTANCE instance, int resourceId) {
    HANDLE image =
        LoadImageA(instance, MAKEINTRESOURCEA(resourceId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
    if (!image) return false;
    suite::win32::Bitmap bitmap(static_cast<HBITMAP>(image));
    DIBSECTION dib = {};
    if (GetObjectA(bitmap, sizeof dib, &dib) != sizeof dib || dib.dsBm.bmBitsPixel != 32 ||
        !dib.dsBm.bmBits) {
        return false;
    }
    // AlphaBlend wants the colours premultiplied by their alpha; the file keeps them plain.
    BYTE* pixel = static_cast<BYTE*>(dib.dsBm.bmBits);
    const int count = dib.dsBm.bmWidth * dib.dsBm.bmHeight;
    for (int i = 0; i < count; ++i, pixel += 4) {
        const int alpha = pixel[3];
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<BYTE>((pixel[channel] * alpha + 127) / 255);
    }
    // Members change only on success, so a failed Load leaves any earlier picture in place.
    bitmap_ = std::move(bitmap);
    width_ = dib.dsBm.bmWidth;
    height_ = dib.dsBm.bmHeight;
    return true;
}

void Picture::Draw(HDC dc, int left, int top, int width, int height) const {
    if (!bitmap_) return;
    suite::win32::MemoryDc memory(dc);
    suite::win32::Selection picture(memory, bitmap_);
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    // Halftone stretching smooths the scaled picture; the old mode is restored afterwards.
    int oldMode = SetStretchBltMode(dc, HALFTONE);
    AlphaBlend(dc, left, top, width, height, memory, 0, 0, width_, height_, blend);
    SetStretchBltMode(dc, oldMode);
}

}  // namespace quirkle
