// What CTL3D32.DLL decides without the window system: which controls get a sunken frame and
// where that frame's lines go.
#pragma once

namespace ctl3d {

// Control type bits, the values of the CTL3D_* constants of ctl3d.h.
constexpr unsigned kButtons = 0x0001;
constexpr unsigned kListBoxes = 0x0002;
constexpr unsigned kEdits = 0x0004;
constexpr unsigned kCombos = 0x0008;
constexpr unsigned kStaticTexts = 0x0010;
constexpr unsigned kStaticFrames = 0x0020;

// The type bit of a control by its class name (case-insensitive), 0 for other classes.
unsigned ControlType(const char* className);

// Whether the library draws a sunken frame around a control: an edit, list box or combo box
// of the wanted types that has a plain one-pixel border (WS_BORDER) and no 3D edge of its own.
bool WantsSunkenFrame(unsigned type, unsigned wantedTypes, bool hasBorder, bool hasClientEdge);

struct Line {
    int x1, y1, x2, y2;  // the end point is not drawn
};

// The two strokes of a sunken frame one pixel outside a control's rectangle (parent client
// coordinates, right and bottom exclusive): shadow along top and left, light along bottom and
// right. Together with the control's own black border this gives a two-pixel sunken edge.
struct SunkenFrame {
    Line shadowTop, shadowLeft;
    Line lightBottom, lightRight;
};
SunkenFrame FrameAround(int left, int top, int right, int bottom);

}  // namespace ctl3d
