// The stored "Window Position": the window's top and right edge in twips, "top,right".
// Keeping the right edge keeps the window's right side in place while layouts change its width.
#pragma once

#include <optional>
#include <string>

namespace quirkle {

struct StoredPosition {
    int top = 0;
    int right = 0;
};

// Reads "top,right". Without a comma, or when a part is not a plain number (a damaged
// setting), there is no position: nullopt.
std::optional<StoredPosition> ParseWindowPosition(const std::string& text);

// The text stored at exit: the top, a comma, and the left edge plus the width.
std::string FormatWindowPosition(int top, int left, int width);

struct WindowPlace {
    int left = 0;
    int top = 0;
};

// Where the window of this width starts: at the stored top with its right edge at the stored
// right edge (no further than the screen's width), or without a usable position in the top
// right corner of the screen.
WindowPlace PlaceWindow(const std::string& stored, int windowWidth, int screenWidth);

// The part of the screen a window may cover (without task bars), right and bottom exclusive.
struct ScreenArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Moves a window of this size from place as little as needed to lie wholly in the area, so that
// a stored position from another screen or a wider layout never takes the text and the Exit
// button out of reach. A window larger than the area keeps its top left corner in the area,
// where its caption and menu are.
WindowPlace KeepInArea(WindowPlace place, int width, int height, const ScreenArea& area);

}  // namespace quirkle
