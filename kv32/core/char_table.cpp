#include "kv32/core/char_table.h"

#include <cstdio>

#include "kv32/core/texts.h"

namespace kv32 {

const char kTrueTypeMark[] = "\xA0TT";

namespace {

const char* CharSetMark(int charSet) {
    switch (charSet) {
    case kSymbolCharSet: return "\xA0/s";
    case kShiftJisCharSet: return "\xA0/j";
    case kOemCharSet: return "\xA0/o";
    default: return "";
    }
}

unsigned char CharSetFromMarkLetter(char letter) {
    switch (letter) {
    case 'j': return kShiftJisCharSet;
    case 's': return kSymbolCharSet;
    case 'o': return kOemCharSet;
    default: return kDefaultCharSet;
    }
}

// Position where a trailing three-character mark would start; only names longer than three
// characters can carry one.
bool HasMarkAt(const std::string& text, std::size_t& at) {
    if (text.size() <= 3) return false;
    at = text.size() - 3;
    return text[at] == kNoBreakSpace;
}

// The frame keeps 8 pixels from the client area's edges and starts below the top band (the
// large glyph and the status line, which end at 48); the grid area lies 4 pixels inside it.
constexpr int kFrameMargin = 8;
constexpr int kTopBandBottom = 48;
constexpr int kGridInset = 4;
// The cells start at the grid area's left and 8 pixels below its top, whatever the client
// size: the first row (codes 32 to 63) always starts at y = 60.
constexpr int kCellsLeft = kFrameMargin + kGridInset;       // 12
constexpr int kCellsTop = kTopBandBottom + kGridInset + 8;  // 60
// Seven rows share the grid area's height as if there were eight.
constexpr int kHeightShares = kRows + 1;

}  // namespace

std::string FontListEntry(const std::string& face, bool trueType, int charSet) {
    std::string entry = face;
    if (trueType) entry += kTrueTypeMark;
    entry += CharSetMark(charSet);
    return entry;
}

FaceAndCharSet FaceFromListEntry(const std::string& entry) {
    FaceAndCharSet result;
    result.faceName = entry;
    std::size_t at = 0;
    // The character-set mark stands last, so it goes first.
    if (HasMarkAt(result.faceName, at) && result.faceName[at + 1] == '/') {
        result.charSet = CharSetFromMarkLetter(result.faceName[at + 2]);
        result.faceName.resize(at);
    }
    if (HasMarkAt(result.faceName, at)) result.faceName.resize(at);
    return result;
}

Rect FrameRect(int clientWidth, int clientHeight) {
    return {kFrameMargin, kTopBandBottom, clientWidth - kFrameMargin, clientHeight - kFrameMargin};
}

Rect GridArea(int clientWidth, int clientHeight) {
    Rect frame = FrameRect(clientWidth, clientHeight);
    return {frame.left + kGridInset, frame.top + kGridInset, frame.right - kGridInset,
            frame.bottom - kGridInset};
}

CellSize CellSizeFor(int clientWidth, int clientHeight) {
    Rect grid = GridArea(clientWidth, clientHeight);
    return {(grid.right - grid.left) / kColumns, (grid.bottom - grid.top) / kHeightShares};
}

Point CellOrigin(int code, CellSize cell) {
    int column = code % kColumns;
    int row = code / kColumns;
    return {kCellsLeft + column * cell.width, kCellsTop + (row - 1) * cell.height};
}

std::optional<int> CodeAtPoint(int x, int y, CellSize cell) {
    if (cell.width <= 0 || cell.height <= 0) return std::nullopt;
    int column = (x - kCellsLeft) / cell.width;
    int row = (y - kCellsTop) / cell.height;
    if (column < 0) column = 0;
    if (row < 0) row = 0;
    if (column >= kColumns) return std::nullopt;
    int code = kFirstCode + column + kColumns * row;
    if (code < kFirstCode || code > kLastCode) return std::nullopt;
    return code;
}

std::vector<int> MoveDeltas(MoveKey key, int code) {
    switch (key) {
    case MoveKey::Left: return {-1};
    case MoveKey::Right: return {+1};
    case MoveKey::Up: return {-kColumns};
    case MoveKey::Down: return {+kColumns};
    case MoveKey::Home: return {-(code % kColumns)};
    case MoveKey::End: return {kColumns - 1 - code % kColumns};
    case MoveKey::PageUp: return std::vector<int>(kRows, -kColumns);
    case MoveKey::PageDown: return std::vector<int>(kRows, +kColumns);
    }
    return {};
}

int ApplyMove(int code, int delta) {
    int moved = code + delta;
    return (moved >= kFirstCode && moved <= kLastCode) ? moved : code;
}

int CodeAfterKey(MoveKey key, int code) {
    for (int delta : MoveDeltas(key, code)) code = ApplyMove(code, delta);
    return code;
}

std::string StatusLine(int code) {
    char text[32];
    std::snprintf(text, sizeof text, kStatusLineFormat, code, static_cast<char>(code));
    return text;
}

std::string HintText(const std::string& hotkeyText) { return kHintStart + hotkeyText; }

}  // namespace kv32
