/*
 * Paints the client area and moves the selected code. PaintTable draws the top band (icon, status
 * line, hint and a large glyph of the current code) and a grid of every code from kFirstCode to
 * kLastCode. The grid uses a font built from faceName and charSet. Each paint stores the cell size
 * derived from the client size in table.cell. PlaceCaret, SelectAtPoint and CellOrigin work on
 * that stored size. Every selection change ends in MoveSelection, which checks the range, hides
 * the caret and invalidates only the glyph and status rectangles; the caret is set again by the
 * next WM_PAINT.
 */
#include "kv32/ui/main_window_table.h"

#include "common/win32/gdi.h"

namespace kv32 {

namespace {

const COLORREF kWindowGrey = RGB(192, 192, 192);
const COLORREF kGlyphBackground = RGB(0, 255, 192);
const COLORREF kHintColour = RGB(0, 0, 128);
const int kLargeGlyphHeight = 42;
// Bottom edge of the band that a selection change repaints; the grid starts below it.
const int kTopBandBottom = 50;

HFONT CreateTableFont(const TableState& table, int height, int weight) {
    return CreateFontA(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, table.charSet, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DRAFT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                       table.faceName.c_str());
}

void DrawTopTexts(HDC dc, const TableState& table, int width, int height) {
    suite::win32::Selection font(dc, GetStockObject(ANSI_VAR_FONT));
    // No prefix processing: code 38 is an ampersand that must show as itself.
    std::string status = StatusLine(table.currentCode);
    RECT statusRect = {82, 30, width, height};
    DrawTextA(dc, status.c_str(), -1, &statusRect, DT_LEFT | DT_TOP | DT_NOPREFIX);

    std::string hint = HintText(table.hotkeyText);
    RECT hintRect = {380, 4, width - 50, height};
    SetTextColor(dc, kHintColour);
    DrawTextA(dc, hint.c_str(), -1, &hintRect, DT_WORDBREAK | DT_NOPREFIX);
}

void DrawGrid(HDC dc, const TableState& table, const Rect& area) {
    // Symbol fonts are drawn at weight 200 and others at 100.
    int weight = table.charSet == kSymbolCharSet ? 200 : 100;
    suite::win32::Font font(CreateTableFont(table, table.cell.height, weight));
    // If CreateFontA fails, the grid falls back to the stock proportional font.
    suite::win32::Selection selected(dc,
                                     font ? static_cast<HGDIOBJ>(font) : GetStockObject(ANSI_VAR_FONT));
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, RGB(255, 255, 255));
    RECT clip = {area.left, area.top, area.right, area.bottom};
    for (int code = kFirstCode; code <= kLastCode; ++code) {
        char character = static_cast<char>(code);
        Point origin = CellOrigin(code, table.cell);
        // ETO_CLIPPED with the grid rectangle keeps glyphs from spilling onto the frame or the top
        // band.
        ExtTextOutA(dc, origin.x, origin.y, ETO_CLIPPED, &clip, &character, 1, nullptr);
    }
}

void DrawLargeGlyph(HDC dc, const TableState& table) {
    suite::win32::Font font(CreateTableFont(table, kLargeGlyphHeight, 200));
    suite::win32::Selection selected(dc, font);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, kGlyphBackground);
    char character = static_cast<char>(table.currentCode);
    TextOutA(dc, 9, 2, &character, 1);
}

}  // namespace

void PaintTable(HWND window, TableState& table) {
    suite::win32::PaintDc dc(window);
    int saved = SaveDC(dc);
    SetBkColor(dc, kWindowGrey);

    RECT client;
    GetClientRect(window, &client);
    int width = client.right, height = client.bottom;
    // The icon is drawn only when the client is wider than 620 pixels.
    if (width > 620) {
        // Resource "i" is the program icon "I" (resource names ignore case), shown on a wide window.
        if (HICON icon = LoadIconA(GetModuleHandleA(nullptr), "i")) DrawIcon(dc, width - 48, 8, icon);
    }
    MoveToEx(dc, 0, 0, nullptr);
    LineTo(dc, width, 0);

    DrawTopTexts(dc, table, width, height);

    SetBkColor(dc, RGB(255, 255, 255));
    Rect frame = FrameRect(width, height);
    Rectangle(dc, frame.left, frame.top, frame.right, frame.bottom);
    // The cell size is derived anew on each paint, so clicks and the caret follow the current
    // client size.
    table.cell = CellSizeFor(width, height);
    // A selection change invalidates rectangles ending at y = 48. That is not below kTopBandBottom
    // (50), so the whole grid is not redrawn for it.
    if (dc.Area().bottom > kTopBandBottom) DrawGrid(dc, table, GridArea(width, height));

    DrawLargeGlyph(dc, table);
    RestoreDC(dc, saved);
}

void PlaceCaret(HWND window, const TableState& table) {
    // CreateCaret replaces any earlier caret. The caret is one pixel taller than the cell.
    CreateCaret(window, nullptr, table.cell.width, table.cell.height + 1);
    Point origin = CellOrigin(table.currentCode, table.cell);
    SetCaretPos(origin.x, origin.y);
    ShowCaret(window);
}

void MoveSelection(HWND window, TableState& table, int delta) {
    SetFocus(window);
    int moved = table.currentCode + delta;
    // A step outside the range changes nothing. Example: a delta of -1 at kFirstCode gives
    // kFirstCode - 1, so the caret is not hidden and nothing is repainted.
    if (moved < kFirstCode || moved > kLastCode) return;
    HideCaret(window);
    table.currentCode = moved;
    RECT glyph = {0, 0, 80, 48};
    RECT status = {80, 30, 180, 48};
    InvalidateRect(window, &glyph, FALSE);
    // The status rectangle is erased (TRUE) because a shorter new line would not cover all of the
    // old text.
    InvalidateRect(window, &status, TRUE);
}

void MoveSelectionByKey(HWND window, TableState& table, MoveKey key) {
    // Each delta is range-checked on its own. Steps already made stay when a later one falls
    // outside the range.
    for (int delta : MoveDeltas(key, table.currentCode)) MoveSelection(window, table, delta);
}

void SelectAtPoint(HWND window, TableState& table, WORD x, WORD y) {
    // A click outside every cell keeps the current code. The window still takes focus and repaints
    // the band.
    if (std::optional<int> code = CodeAtPoint(x, y, table.cell)) table.currentCode = *code;
    MoveSelection(window, table, 0);
}

void SelectCode(HWND window, TableState& table, unsigned int typed) {
    // Out-of-range bytes return before MoveSelection, so focus is not taken either.
    if (typed < static_cast<unsigned>(kFirstCode) || typed > static_cast<unsigned>(kLastCode)) return;
    table.currentCode = static_cast<int>(typed);
    MoveSelection(window, table, 0);
}

}  // namespace kv32
