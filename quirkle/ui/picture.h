// A picture with an alpha channel from the program's resources, drawn stretched onto any
// background.
#pragma once

#include <windows.h>

#include "common/win32/gdi.h"

namespace quirkle {

class Picture {
public:
    Picture() = default;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // Loads a 32-bit bitmap resource; false if it is missing or has another depth.
    bool Load(HINSTANCE instance, int resourceId);
    void Draw(HDC dc, int left, int top, int width, int height) const;

private:
    suite::win32::Bitmap bitmap_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace quirkle
