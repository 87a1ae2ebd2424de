/*
 * Reads and writes the stored "top,right" text and places the viewer's window from it.
 * ParseWindowPosition splits the text at the first comma and gives each side to ParsePart, which
 * refuses anything but a plain decimal number. PlaceWindow turns the stored right edge back into a
 * left edge for the current width. KeepInArea separately pulls a place into a screen area.
 */
#include "quirkle/core/window_position.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace quirkle {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A whole part as a number: blanks around it, an optional sign, digits with an optional
// fraction (rounded). Anything else, or a value far off any screen, is no number.
std::optional<int> ParsePart(const std::string& part) {
    size_t begin = 0, end = part.size();
    while (begin < end && IsBlank(part[begin])) ++begin;
    while (end > begin && IsBlank(part[end - 1])) --end;
    std::string number = part.substr(begin, end - begin);
    size_t i = 0;
    // The sign is checked after trimming, so " -60" passes but "- 60" does not.
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
    size_t digits = 0;
    bool point = false;
    for (; i < number.size(); ++i) {
        char c = number[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            ++digits;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) return std::nullopt;
    // nearbyint rounds to the nearest value, ties to even in the default mode: "9345.6" gives 9346
    // and "1200.4" gives 1200. The 1e9 bound keeps the cast to int in range.
    double value = std::nearbyint(std::strtod(number.c_str(), nullptr));
    if (std::fabs(value) > 1e9) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

std::optional<StoredPosition> ParseWindowPosition(const std::string& text) {
    size_t comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    std::optional<int> top = ParsePart(text.substr(0, comma));
    // Everything after the first comma is one part, so "1200,9345,7" fails.
    std::optional<int> right = ParsePart(text.substr(comma + 1));
    if (!top || !right) return std::nullopt;
    return StoredPosition{*top, *right};
}

std::string FormatWindowPosition(int top, int left, int width) {
    return std::to_string(top) + "," + std::to_string(left + width);
}

WindowPlace PlaceWindow(const std::string& stored, int windowWidth, int screenWidth) {
    std::optional<StoredPosition> position = ParseWindowPosition(stored);
    // Without a position, a 5460-twip window on a 15360-twip screen goes to left 9900, top 0.
    if (!position) return {screenWidth - windowWidth, 0};
    int right = position->right > screenWidth ? screenWidth : position->right;
    return {right - windowWidth, position->top};
}

WindowPlace KeepInArea(WindowPlace place, int width, int height, const ScreenArea& area) {
    // min comes before max, so when the window is wider than the area the max wins. A width of
    // 1100 in a 1024-wide area gives a left of 0.
    place.left = std::max(std::min(place.left, area.right - width), area.left);
    place.top = std::max(std::min(place.top, area.bottom - height), area.top);
    return place;
}

}  // namespace quirkle
