// BeginPaint and EndPaint for one WM_PAINT, so every return of a paint handler ends the paint.
// The shared kit has owners for GDI objects only; this one is the trainer's own.
#pragma once

#include <windows.h>

namespace lexomo {

class PaintScope {
public:
    explicit PaintScope(HWND window) : window_(window) { dc_ = BeginPaint(window, &paint_); }
    ~PaintScope() { EndPaint(window_, &paint_); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    HDC Dc() const { return dc_; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_;
};

}  // namespace lexomo
