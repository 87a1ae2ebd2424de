// The layouts of the viewer window: which one a law calls for, and where each puts the window's
// controls. Everything is in twips; the layouts themselves are defined in pixels and converted
// with the screen's twips per pixel (15 at 96 dots per inch).
#pragma once

#include <cstddef>

namespace quirkle {

struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const TwipRect& o) const {
        return left == o.left && top == o.top && width == o.width && height == o.height;
    }
};

struct FontStyle {
    double points = 0;
    bool bold = false;
    bool operator==(const FontStyle& o) const { return points == o.points && bold == o.bold; }
};

// Outer size of the window and the places of its controls, in twips.
struct FormGeometry {
    int width = 0;
    int height = 0;
    TwipRect nerd;     // imgNerd: layouts move it, never resize it
    TwipRect lawName;  // lblLawName
    TwipRect lawText;  // lblLawText
    FontStyle lawTextFont;
    TwipRect exit;  // cmdExit: layouts move it, never resize it
};

// The window as designed, before any layout applies.
FormGeometry DesignGeometry();

enum class TextLayout { Keep, TextSize1, TextSize2, TextSize3, TextSize7 };
enum class NameLayout { Keep, NameSize1, NameSize2 };

struct LayoutChoice {
    TextLayout text = TextLayout::Keep;
    NameLayout name = NameLayout::Keep;
    bool operator==(const LayoutChoice& o) const { return text == o.text && name == o.name; }
};

// The layouts a law calls for, by the length of its display text and of its name (characters)
// and the screen's twips per pixel in x.
LayoutChoice ChooseLayouts(size_t displayLength, size_t nameLength, double twipsPerPixel);

// Applies one layout: a text layout sets the window's size first, then places the controls.
void ApplyTextLayout(FormGeometry& form, TextLayout layout, double twipsPerPixelX,
                     double twipsPerPixelY);
void ApplyNameLayout(FormGeometry& form, NameLayout layout, double twipsPerPixelX,
                     double twipsPerPixelY);

// AdjustControls: the text layout, then the name layout, as chosen.
void ApplyLayouts(FormGeometry& form, const LayoutChoice& choice, double twipsPerPixelX,
                  double twipsPerPixelY);

}  // namespace quirkle
