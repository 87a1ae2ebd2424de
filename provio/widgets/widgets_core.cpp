/*
 * Pure arithmetic behind the toolbar, status line and dialogs, returning rectangles, ids, points
 * and action records for the Win32 side to carry out. The button table drives order lookup, hit
 * testing and picture choice. TooltipTiming is the only stateful part: it remembers the last
 * window under the cursor, that window's order and the quick flag, and each event returns a
 * TooltipActions record that Toolbar::Apply executes.
 */
#include "provio/widgets/widgets_core.h"

#include <algorithm>

namespace provio::widgets {

// Pictures step by 3 (normal, +1 pressed, +2 disabled). Neighbouring buttons 24 apart, with width
// 25, overlap by one column.
const ToolButton kToolButtons[kToolButtonCount] = {
    {1000, 7, 3000, 10200},    // Optionen einstellen
    {1012, 38, 3001, 10203},   // Zwischenablage
    {1040, 69, 3002, 10206},   // Neues Sprichwort
    {1050, 93, 3003, 10209},   // Sprichwort editieren
    {1060, 117, 3004, 10212},  // Löschen
    {1070, 141, 3005, 10215},  // Aktivieren
    {1030, 172, 3006, 10218},  // Suchen
    {1031, 196, 3007, 10221},  // Weitersuchen (the only one with a disabled picture)
    {1200, 220, 3008, 10224},  // Markieren
    {1002, 251, 3009, 10227},  // Sprichwörter drucken
    {1015, 282, 3010, 10230},  // Copyright
    {1020, 306, 3011, 10233},  // Hilfe
};

int ToolButtonOrder(int command) {
    for (int i = 0; i < kToolButtonCount; ++i) {
        if (kToolButtons[i].command == command) return i;
    }
    return -1;
}

Rect ToolButtonRect(int order) {
    // An out-of-range order gives an empty rectangle.
    if (order < 0 || order >= kToolButtonCount) return {};
    int x = kToolButtons[order].x;
    return {x, kToolButtonY, x + kToolButtonWidth, kToolButtonY + kToolButtonHeight};
}

// The first match wins, so in an overlap column the earlier button is hit: x 93 gives order 2.
// Right and bottom edges are exclusive.
int ToolButtonAt(Point client) {
    for (int i = 0; i < kToolButtonCount; ++i) {
        Rect r = ToolButtonRect(i);
        if (client.x >= r.left && client.x < r.right && client.y >= r.top && client.y < r.bottom)
            return i;
    }
    return -1;
}

int ToolButtonBitmap(int command, bool disabled, bool pressed) {
    int order = ToolButtonOrder(command);
    if (order < 0) return 0;
    int base = kToolButtons[order].bitmap;
    if (disabled) return base + 2;
    return pressed ? base + 1 : base;
}

Rect TooltipRect(int buttonScreenLeft, int mainScreenLeft, int textWidth) {
    int x = buttonScreenLeft - mainScreenLeft;
    return {x, kTooltipY, x + textWidth + kTooltipPadding, kTooltipY + kTooltipHeight};
}

TooltipActions TooltipTiming::OnSetCursor(std::uintptr_t window, int buttonOrder) {
    TooltipActions a;
    // Moves within the same window change nothing, so a running timer is not restarted.
    if (window == last_) return a;
    a.stopShowTimer = true;
    a.destroyTooltip = true;
    // A button starts the show timer: 1000 ms, or 1 ms while quick. Any other window restarts the
    // 500 ms reset timer, which therefore counts from the latest change of window.
    if (buttonOrder >= 0) a.startShowTimerMs = quick_ ? kQuickShowDelayMs : kShowDelayMs;
    a.stopResetTimer = true;
    if (buttonOrder < 0) a.startResetTimerMs = kResetDelayMs;
    last_ = window;
    lastOrder_ = buttonOrder;
    return a;
}

TooltipActions TooltipTiming::OnShowTimer() {
    TooltipActions a;
    a.stopShowTimer = true;
    // Shows the button the cursor last entered.
    a.showButton = lastOrder_;
    return a;
}

TooltipActions TooltipTiming::OnResetTimer() {
    TooltipActions a;
    a.stopResetTimer = true;
    // Dropping the flag brings back the one-second delay.
    quick_ = false;
    return a;
}

// last_ is kept, so a cursor still on the drawn button gets no new show timer until it changes
// window.
TooltipActions TooltipTiming::OnDrawItem() {
    TooltipActions a;
    a.stopShowTimer = true;
    a.destroyTooltip = true;
    return a;
}

StatusLineLayout StatusLineRects(int clientHeight) {
    StatusLineLayout s;
    // With client height 340, the frame is {6, 322, 406, 338}.
    s.frame = {6, clientHeight - 18, 6 + 400, clientHeight - 18 + 16};
    s.text = {10, clientHeight - 17, 10 + 390, clientHeight - 17 + 14};
    s.progress = {410, clientHeight - 18, 410 + 106, clientHeight - 18 + 16};
    s.greyLineY = clientHeight - 22;
    s.whiteLineY = clientHeight - 21;
    return s;
}

int MenuHelpStringId(unsigned itemId, unsigned flags) {
    const unsigned kClosed = 0xFFFF, kPopup = 0x0010, kSeparator = 0x0800;
    // 0xFFFF means the menu closed. Popup titles (0x0010) and separators (0x0800) give 0; anything
    // else gives the low word of the item id.
    if (flags == kClosed || (flags & (kPopup | kSeparator)) != 0) return 0;
    return static_cast<int>(itemId & 0xFFFF);
}

ProgressSplit SplitProgress(const Rect& panelClient, long value, long total) {
    Rect inner{panelClient.left + 2, panelClient.top + 2, panelClient.right - 2, panelClient.bottom - 2};
    // A total of 0 would divide by zero; an empty table simply shows an empty bar.
    long long x = 0;
    if (total > 0) {
        // Clamping keeps the bar within 0 ... total. long long keeps the product from overflowing.
        long long v = std::clamp<long long>(value, 0, total);
        x = v * inner.right / total;
    }
    int xi = static_cast<int>(x);
    ProgressSplit p;
    // With an inner area of 2 ... 104 and 50 of 100, x = 50 * 104 / 100 = 52, giving done {2, 2,
    // 52, 14} and rest {54, 2, 104, 14}. min empties rest when full; max keeps done at least to 2.
    p.rest = {std::min(xi + inner.left, inner.right), inner.top, inner.right, inner.bottom};
    p.done = {inner.left, inner.top, std::max(xi, 2), inner.bottom};
    return p;
}

Point PlaceDialogPosition(const Rect& dialog, const Rect* owner, int screenWidth, int screenHeight,
                          const PlacementMetrics& metrics, int verticalOffset) {
    Point p;
    if (owner) {
        // Owner {100, 50, 625, 436} with a 300-wide dialog gives x = 100 + 225 / 2 = 212.
        p.x = owner->left + (owner->Width() - dialog.Width()) / 2;
        p.y = owner->top + metrics.captionHeight + metrics.menuHeight + metrics.frameHeight +
              verticalOffset;
    } else {
        p.x = (screenWidth - dialog.Width()) / 2;
        // Without an owner, verticalOffset is ignored.
        p.y = (screenHeight - dialog.Height()) / 2;
    }
    if (p.x + dialog.Width() > screenWidth) p.x = screenWidth - dialog.Width();
    if (p.y + dialog.Height() > screenHeight) p.y = screenHeight - dialog.Height();
    // Applied after the right and bottom clamps, so a dialog larger than the screen ends at 0, 0.
    p.x = std::max(p.x, 0);
    p.y = std::max(p.y, 0);
    return p;
}

}  // namespace provio::widgets
