/*
 * Decides whether a measured list or dialog line is cut, builds its two-line tip text and places
 * the tip box inside the work area.
 */
#include "provio/app/line_tip.h"

#include <algorithm>

#include "provio/app/proverb_text.h"

namespace provio {

bool IsCut(const ShownLine& line) { return line.textWidth > line.room; }

std::string LineTipText(const ShownLine& line, const std::string& english, const std::string& german) {
    if (!IsCut(line)) return "";
    const std::string first = TrimRight(english);
    const std::string second = TrimRight(german);
    // With one side empty the other stands alone, with no line feed.
    if (first.empty() || second.empty()) return first + second;
    return first + "\n" + second;
}

std::string TextOfListLine(const std::string& listLine) {
    const size_t tab = listLine.find('\t');
    return tab == std::string::npos ? listLine : listLine.substr(tab + 1);
}

TipBox PlaceLineTip(const TipBox& line, int width, int height, const TipBox& workArea) {
    int left = line.left;
    int top = line.bottom + 1;
    // A tip that would cross the work area's bottom flips above the line, leaving one pixel of
    // gap.
    if (top + height > workArea.bottom) top = line.top - 1 - height;
    // The right edge is pulled in first and the left clamp applied last, so a tip wider than the
    // area starts at its left edge.
    left = std::max(std::min(left, workArea.right - width), workArea.left);
    top = std::max(top, workArea.top);
    return {left, top, left + width, top + height};
}

}  // namespace provio
