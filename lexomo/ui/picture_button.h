// An owner-drawn push button shown as one of two bitmaps of the resources: "<name>U" normally
// and "<name>D" while pressed. The button takes the size of its bitmap; focused and disabled
// buttons show the normal picture.
#pragma once

#include "common/win32/gdi.h"

#include <string>

namespace lexomo {

class PictureButton {
public:
    PictureButton(HWND button, const std::string& name);

    // Switches to another pair ("OK" -> "NEXT") and redraws.
    void SetPictures(const std::string& name);
    void Draw(const DRAWITEMSTRUCT& item) const;
    HWND Window() const { return button_; }
    const std::string& Name() const { return name_; }
    SIZE Size() const;

private:
    void Load(const std::string& name);

    HWND button_;
    std::string name_;
    suite::win32::Bitmap up_;
    suite::win32::Bitmap down_;
};

}  // namespace lexomo
