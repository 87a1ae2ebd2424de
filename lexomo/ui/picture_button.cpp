/*
 * Draws a push button as one of two resource bitmaps. The constructor loads the pair and resizes
 * the button to the normal bitmap, which becomes 0 by 0 when that bitmap is missing. Draw shows
 * the pressed bitmap while the button is selected, copying it through a memory DC at the normal
 * bitmap's size. SetPictures swaps the pair and repaints at once.
 */
#include "lexomo/ui/picture_button.h"

namespace lexomo {

PictureButton::PictureButton(HWND button, const std::string& name) : button_(button) {
    Load(name);
    const SIZE size = Size();
    SetWindowPos(button_, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void PictureButton::Load(const std::string& name) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    name_ = name;
    up_.Reset(LoadBitmapA(instance, (name + "U").c_str()));
    down_.Reset(LoadBitmapA(instance, (name + "D").c_str()));
}

void PictureButton::SetPictures(const std::string& name) {
    Load(name);
    InvalidateRect(button_, nullptr, FALSE);
    // UpdateWindow forces the repaint now rather than waiting for the next paint.
    UpdateWindow(button_);
}

SIZE PictureButton::Size() const {
    BITMAP info{};
    if (!up_ || !GetObjectA(up_.Get(), sizeof info, &info)) return SIZE{0, 0};
    return SIZE{info.bmWidth, info.bmHeight};
}

void PictureButton::Draw(const DRAWITEMSTRUCT& item) const {
    // A missing pressed bitmap falls back to the normal one.
    const suite::win32::Bitmap& picture = (item.itemState & ODS_SELECTED) && down_ ? down_ : up_;
    if (!picture) return;
    suite::win32::MemoryDc memory(item.hDC);
    suite::win32::Selection selected(memory.Get(), picture.Get());
    const SIZE size = Size();
    BitBlt(item.hDC, item.rcItem.left, item.rcItem.top, size.cx, size.cy, memory.Get(), 0, 0, SRCCOPY);
}

}  // namespace lexomo
