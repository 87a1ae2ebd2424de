/*
 * Decides from class names and style bits alone which controls get a sunken frame and where its
 * four lines go; the bit from ControlType feeds WantsSunkenFrame, and FrameAround gives the lines
 * to draw.
 */
#include "provio/ctl3d/ctl3d_core.h"

#include <cctype>
#include <cstring>

namespace ctl3d {

namespace {

// Ignores letter case and is true only when both strings end together, so "Edi" and "Edits" do not
// match "Edit".
bool SameText(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b) {
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b)))
            return false;
    }
    return *a == *b;
}

}  // namespace

unsigned ControlType(const char* className) {
    if (!className) return 0;
    static const struct {
        const char* name;
        unsigned type;
    } kClasses[] = {
        {"Button", kButtons}, {"ListBox", kListBoxes}, {"ComboLBox", kListBoxes},
        {"Edit", kEdits},     {"ComboBox", kCombos},   {"Static", kStaticTexts},
    };
    for (const auto& c : kClasses) {
        if (SameText(className, c.name)) return c.type;
    }
    return 0;
}

bool WantsSunkenFrame(unsigned type, unsigned wantedTypes, bool hasBorder, bool hasClientEdge) {
    const unsigned framed = kListBoxes | kEdits | kCombos;
    return (type & framed & wantedTypes) != 0 && hasBorder && !hasClientEdge;
}

SunkenFrame FrameAround(int left, int top, int right, int bottom) {
    SunkenFrame f;
    int l = left - 1, t = top - 1, r = right, b = bottom;  // r, b: first pixel outside
    f.shadowTop = {l, t, r, t};
    f.shadowLeft = {l, t, l, b};
    // Runs to r + 1 because end points are not drawn, so the light line also covers the
    // bottom-right corner pixel.
    f.lightBottom = {l, b, r + 1, b};
    f.lightRight = {r, t, r, b};
    return f;
}

}  // namespace ctl3d
