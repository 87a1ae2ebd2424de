/*
 * Chooses and applies the window layout for showing a law. ChooseLayouts picks a text layout by
 * the length of the display text and, for the two smallest text layouts, a name layout by the name
 * length; ApplyLayouts then copies the matching pixel rows, converted to twips, over a form
 * geometry such as DesignGeometry gives. The text layout is applied before the name layout, so a
 * chosen name layout sets the name's place last. Thresholds are scaled by twips per pixel like the
 * tables.
 */
#include "quirkle/core/layout.h"

#include <cmath>

namespace quirkle {

namespace {

// A rectangle in pixels, as the layouts are drawn up.
struct PixelRect {
    int left, top, width, height;
};

// One row per text layout: window size, picture position, what happens to the name, text place and
// font, and the exit button's position.
struct TextLayoutData {
    TextLayout id;
    int windowWidth, windowHeight;
    int nerdLeft, nerdTop;
    // Keep leaves the name's geometry as it was; Place and FullWidthBar replace it.
    enum class Name { Keep, Place, FullWidthBar } name;
    PixelRect namePlace;  // for FullWidthBar only left, top and height count
    PixelRect textPlace;
    FontStyle textFont;
    int exitLeft, exitTop;
};

// clang-format off
const TextLayoutData kTextLayouts[] = {
    {TextLayout::TextSize1, 364, 314, 8, 8, TextLayoutData::Name::Keep, {0, 0, 0, 0},
     {124, 128, 217, 81}, {10, true}, 284, 238},
    {TextLayout::TextSize2, 364, 315, 8, 8, TextLayoutData::Name::Keep, {0, 0, 0, 0},
     {104, 120, 237, 109}, {10, true}, 294, 238},
    {TextLayout::TextSize3, 441, 359, 8, 8, TextLayoutData::Name::Place, {124, 32, 305, 69},
     {104, 104, 317, 197}, {10, true}, 370, 286},
    {TextLayout::TextSize7, 488, 370, 8, 32, TextLayoutData::Name::FullWidthBar, {0, 4, 0, 33},
     {140, 60, 329, 245}, {8, false}, 418, 294},
};
// clang-format on

struct NameLayoutData {
    NameLayout id;
    PixelRect place;
};

const NameLayoutData kNameLayouts[] = {
    {NameLayout::NameSize1, {128, 48, 217, 61}},
    {NameLayout::NameSize2, {132, 32, 217, 101}},
};

// Rounds to the nearest twip; 8 pixels at 15 twips per pixel give 120.
int ToTwips(int pixels, double twipsPerPixel) {
    return static_cast<int>(std::nearbyint(pixels * twipsPerPixel));
}

// tx scales the horizontal fields and ty the vertical ones.
TwipRect ToTwips(const PixelRect& r, double tx, double ty) {
    return {ToTwips(r.left, tx), ToTwips(r.top, ty), ToTwips(r.width, tx), ToTwips(r.height, ty)};
}

// Every length threshold is twips per pixel times a constant, rounded to an integer.
double Threshold(double twipsPerPixel, int k) { return std::nearbyint(twipsPerPixel * k); }

}  // namespace

// The design-time geometry in twips, before any layout is applied.
FormGeometry DesignGeometry() {
    FormGeometry form;
    form.width = 6495;
    form.height = 4710;
    form.nerd = {120, 120, 1845, 3765};
    form.lawName = {1860, 480, 4575, 1035};
    form.lawText = {1560, 1560, 4755, 2955};
    form.lawTextFont = {9.75, true};
    form.exit = {5520, 4260, 855, 375};
    return form;
}

// At 15 twips per pixel the text thresholds are 705, 135, 150 and 255, the name thresholds 30 and
// 75. A display length of 200 gives TextSize3 and no name layout; 100 gives TextSize1, and a name
// of 20 then adds NameSize1. A length from 255 to 705 matches no branch, so choice.text keeps its
// initial value.
LayoutChoice ChooseLayouts(size_t displayLength, size_t nameLength, double twipsPerPixel) {
    const double length = static_cast<double>(displayLength);
    LayoutChoice choice;
    // The longest texts take TextSize7 at once; no name layout is chosen.
    if (length > Threshold(twipsPerPixel, 47)) {
        choice.text = TextLayout::TextSize7;
        return choice;
    }
    if (length < Threshold(twipsPerPixel, 9)) {
        choice.text = TextLayout::TextSize1;
    } else if (length < Threshold(twipsPerPixel, 10)) {
        choice.text = TextLayout::TextSize2;
    } else if (length < Threshold(twipsPerPixel, 17)) {
        // This layout places the name itself.
        choice.text = TextLayout::TextSize3;
        return choice;
    }
    const double name = static_cast<double>(nameLength);
    // A name at or above the second threshold leaves choice.name as it was.
    if (name < Threshold(twipsPerPixel, 2)) {
        choice.name = NameLayout::NameSize1;
    } else if (name < Threshold(twipsPerPixel, 5)) {
        choice.name = NameLayout::NameSize2;
    }
    return choice;
}

void ApplyTextLayout(FormGeometry& form, TextLayout layout, double tx, double ty) {
    // All rows are scanned; a layout with no row leaves the form unchanged.
    for (const TextLayoutData& data : kTextLayouts) {
        if (data.id != layout) continue;
        form.width = ToTwips(data.windowWidth, tx);
        form.height = ToTwips(data.windowHeight, ty);
        form.nerd.left = ToTwips(data.nerdLeft, tx);
        form.nerd.top = ToTwips(data.nerdTop, ty);
        if (data.name == TextLayoutData::Name::Place) {
            form.lawName = ToTwips(data.namePlace, tx, ty);
        } else if (data.name == TextLayoutData::Name::FullWidthBar) {
            form.lawName = ToTwips(data.namePlace, tx, ty);
            // The bar spans the whole window: its width is the window width just converted.
            form.lawName.width = form.width;
        }
        form.lawText = ToTwips(data.textPlace, tx, ty);
        form.lawTextFont = data.textFont;
        // Only the exit button's position moves; its size stays.
        form.exit.left = ToTwips(data.exitLeft, tx);
        form.exit.top = ToTwips(data.exitTop, ty);
    }
}

void ApplyNameLayout(FormGeometry& form, NameLayout layout, double tx, double ty) {
    for (const NameLayoutData& data : kNameLayouts) {
        if (data.id == layout) form.lawName = ToTwips(data.place, tx, ty);
    }
}

void ApplyLayouts(FormGeometry& form, const LayoutChoice& choice, double tx, double ty) {
    ApplyTextLayout(form, choice.text, tx, ty);
    // Name layout second, so its place overrides what the text layout left for the name.
    ApplyNameLayout(form, choice.name, tx, ty);
}

}  // namespace quirkle
