// Tips for proverb lines that do not fit their field: a list line of the main window or a text
// of the task dialog. The shell measures the line on the screen; these decide whether it is cut,
// what the tip says and where it goes.
#pragma once

#include <string>

namespace provio {

// A line as shown: the pixels its whole text needs from the field's left edge (margin and the
// mark column included) and the pixels the field shows.
struct ShownLine {
    int textWidth = 0;
    int room = 0;
};

// True when the field shows only part of the text.
bool IsCut(const ShownLine& line);

// The tip of a cut line: the whole English text over the whole German one (trailing spaces
// removed; an empty text leaves its line out). Empty when the line is not cut or has no text.
std::string LineTipText(const ShownLine& line, const std::string& english, const std::string& german);

// The field text of a list line (" \tText" or "*\tText"): what follows the mark and its tab.
std::string TextOfListLine(const std::string& listLine);

struct TipBox {
    int left = 0;
    int top = 0;
    int right = 0;   // exclusive
    int bottom = 0;  // exclusive
    bool operator==(const TipBox& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

// Where a tip of this size goes: just below the line at its left edge, or just above it when
// the work area ends below; moved left and down as far as needed to stay in the work area.
TipBox PlaceLineTip(const TipBox& line, int width, int height, const TipBox& workArea);

}  // namespace provio
