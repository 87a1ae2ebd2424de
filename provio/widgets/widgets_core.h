// The arithmetic of the proverb program's window components, free of any window system:
// the toolbar's button table and hit tests, the tooltip timing, the status line's geometry,
// the progress bar's split and dialog placement. The Win32 side only draws what these return.
#pragma once

#include <cstdint>

namespace provio::widgets {

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;   // exclusive
    int bottom = 0;  // exclusive
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Empty() const { return right <= left || bottom <= top; }
    bool operator==(const Rect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
};

// ---- toolbar ------------------------------------------------------------------------------

struct ToolButton {
    int command;        // also the control id
    int x;              // left edge in the main window's client area
    int tooltipString;  // string resource of the tooltip
    int bitmap;         // normal picture; + 1 pressed, + 2 disabled
};

constexpr int kToolButtonCount = 12;
constexpr int kToolButtonY = 6;
constexpr int kToolButtonWidth = 25;
constexpr int kToolButtonHeight = 22;
constexpr int kToolbarBandHeight = 35;  // the band covers y 0 ... 34
constexpr int kTooltipY = 32;
constexpr int kTooltipHeight = 16;
constexpr int kTooltipPadding = 12;  // added to the text width
constexpr int kTooltipMaxChars = 37;
constexpr int kShowDelayMs = 1000;
constexpr int kQuickShowDelayMs = 1;
constexpr int kResetDelayMs = 500;

extern const ToolButton kToolButtons[kToolButtonCount];

// Order (0 ... 11) of the button with this command, -1 if there is none.
int ToolButtonOrder(int command);
// The button's rectangle in the main window's client area (order 0 ... 11).
Rect ToolButtonRect(int order);
// The order of the button under a client point, -1 if none.
int ToolButtonAt(Point client);
// The bitmap that draws a button in a state: + 2 when disabled, else + 1 when pressed.
// 0 for a command without a button.
int ToolButtonBitmap(int command, bool disabled, bool pressed);
// Where the tooltip goes (client coordinates of the main window): below the toolbar, at the
// button's left edge measured between the outer window edges of button and main window.
Rect TooltipRect(int buttonScreenLeft, int mainScreenLeft, int textWidth);

// What the toolbar must do with its timers and tooltip after an event.
struct TooltipActions {
    bool stopShowTimer = false;
    bool destroyTooltip = false;
    int startShowTimerMs = 0;  // 0: leave the show timer alone
    bool stopResetTimer = false;
    int startResetTimerMs = 0;  // 0: leave the reset timer alone
    int showButton = -1;        // show the tooltip of this button (order), -1: none
};

// The tooltip delay: one second on a button, at once while the quick flag is set; the flag
// drops when the cursor has been off the buttons for half a second. Windows are opaque keys.
class TooltipTiming {
public:
    // The cursor is over `window`; buttonOrder is its order if it is a button, else -1.
    TooltipActions OnSetCursor(std::uintptr_t window, int buttonOrder);
    TooltipActions OnShowTimer();
    TooltipActions OnResetTimer();
    // A button is drawn (pressed, released, redrawn).
    TooltipActions OnDrawItem();
    // The tooltip of OnShowTimer was created.
    void TooltipShown() { quick_ = true; }
    bool Quick() const { return quick_; }

private:
    std::uintptr_t last_ = 0;
    int lastOrder_ = -1;
    bool quick_ = false;
};

// ---- status line --------------------------------------------------------------------------

struct StatusLineLayout {
    Rect frame;      // QX_3DBorder around the text
    Rect text;       // the static text window
    Rect progress;   // QX_3DBorder panel of the progress bar
    int greyLineY;   // separator: grey line ...
    int whiteLineY;  // ... and white line below it, across the client width
};
StatusLineLayout StatusLineRects(int clientHeight);

constexpr int kStatusTextMaxChars = 79;
// The string that describes a menu item for WM_MENUSELECT's item id and flags; 0 means
// "clear the text" (popup title, separator, menu closed).
int MenuHelpStringId(unsigned itemId, unsigned flags);

// The progress bar inside the panel's client rectangle: dark part for what is done, light
// grey for the rest. Either may be empty.
struct ProgressSplit {
    Rect done;
    Rect rest;
};
ProgressSplit SplitProgress(const Rect& panelClient, long value, long total);

// ---- dialog placement ---------------------------------------------------------------------

struct PlacementMetrics {
    int captionHeight = 0;
    int menuHeight = 0;
    int frameHeight = 0;  // sizing frame
};

// Top-left corner of a dialog (window rectangles in screen coordinates). owner == nullptr
// centres it on the screen. The result keeps the dialog on the screen, never below 0.
Point PlaceDialogPosition(const Rect& dialog, const Rect* owner, int screenWidth, int screenHeight,
                          const PlacementMetrics& metrics, int verticalOffset);

}  // namespace provio::widgets
