// The character table itself: which codes it offers, how a font list entry carries a face and
// its character set, where each code sits in the grid and how keys and clicks move the
// selection. Pure arithmetic and text; the window shell draws what these return.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kv32 {

constexpr int kFirstCode = 32;
constexpr int kLastCode = 255;
constexpr int kStartCode = 169;  // the copyright sign, selected at every start
constexpr int kColumns = 32;
constexpr int kRows = 7;

// Character sets a font list entry can name.
constexpr unsigned char kAnsiCharSet = 0;
constexpr unsigned char kDefaultCharSet = 1;
constexpr unsigned char kSymbolCharSet = 2;
constexpr unsigned char kShiftJisCharSet = 128;
constexpr unsigned char kOemCharSet = 255;

// Every list mark is three characters starting with the no-break space.
constexpr char kNoBreakSpace = '\xA0';
extern const char kTrueTypeMark[];  // no-break space, "TT"

// Entry text of a font family: the face, the TrueType mark, then the character-set mark.
std::string FontListEntry(const std::string& face, bool trueType, int charSet);

struct FaceAndCharSet {
    std::string faceName;
    unsigned char charSet = kAnsiCharSet;
};
// The reverse: strips the marks from a list entry and reads the character set from them.
FaceAndCharSet FaceFromListEntry(const std::string& entry);

// ---- geometry --------------------------------------------------------------------------------

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
};
struct Point {
    int x = 0, y = 0;
};
struct CellSize {
    int width = 0, height = 0;
};

// The white frame around the grid and the grid area inside it, for a client area W x H.
Rect FrameRect(int clientWidth, int clientHeight);
Rect GridArea(int clientWidth, int clientHeight);
// Seven rows, but the height is shared by eight: the original table leaves a spare row.
CellSize CellSizeFor(int clientWidth, int clientHeight);
// Top-left point of a code's cell.
Point CellOrigin(int code, CellSize cell);

// The code a click at client point (x, y) selects, or nothing when it maps outside 32..255,
// lies right of the last column, or comes before the first paint (cell size still 0).
std::optional<int> CodeAtPoint(int x, int y, CellSize cell);

// ---- moving the selection --------------------------------------------------------------------

enum class MoveKey { Left, Right, Up, Down, Home, End, PageUp, PageDown };

// The single moves a key makes from a code; Page Up/Down are seven moves of one row each.
std::vector<int> MoveDeltas(MoveKey key, int code);
// One move: the new code, or the old one when the move would leave 32..255.
int ApplyMove(int code, int delta);
// All moves of a key, each refused on its own.
int CodeAfterKey(MoveKey key, int code);

// ---- texts of the top band -------------------------------------------------------------------

// "Alt + 0169 :   ©": the Alt code with four digits, then the character.
std::string StatusLine(int code);
// The three hint lines, the hot key text appended to the last.
std::string HintText(const std::string& hotkeyText);

}  // namespace kv32
