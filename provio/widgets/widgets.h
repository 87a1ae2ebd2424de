// The proverb program's window components: the QX_3DBorder control, the toolbar of twelve
// bitmap buttons with delayed tooltips, the status line with menu help texts and a progress
// bar, dialog placement and the grey control colours shared by the main window and dialogs.
#pragma once

#include <windows.h>

#include <utility>
#include <vector>

#include "common/win32/gdi.h"
#include "provio/widgets/widgets_core.h"
#include "provio/widgets/widgets_ids.h"

namespace provio {

// ---- 3D border control --------------------------------------------------------------------

// Class name for CreateWindow and dialog templates (CONTROL "", id, "QX_3DBorder", ...).
extern const char kBorderClassName[];  // "QX_3DBorder"

// The window procedure of "QX_3DBorder" (the name the dialog templates use), exported by name.
// Draws a sunken one-pixel frame around its client area; the parent shows through, and the
// mouse passes to the controls beneath it.
extern "C" __declspec(dllexport) LRESULT CALLBACK
    QX_3DBorderWndFn(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Registers "QX_3DBorder" for the instance; false if registration fails.
bool RegisterBorderClass(HINSTANCE instance);

// ---- grey control colours -----------------------------------------------------------------

// The program's font: face "Helv", 8 points (height -MulDiv(8, LOGPIXELSY, 72)), the given
// weight (400 normal, 700 bold). The caller deletes it.
HFONT CreateHelvFont(int weight);

// ---- dialog placement ---------------------------------------------------------------------

// Centres the dialog horizontally over the owner and puts its top just below the owner's
// caption, menu bar and frame plus verticalOffset; without an owner (nullptr) it is centred on
// the desktop. Kept on the screen. Size, Z order and activation stay as they are.
void PlaceDialog(HWND dialog, HWND owner, int verticalOffset);

// ---- toolbar ------------------------------------------------------------------------------

// The toolbar band (y 0 ... 34) with the twelve owner-drawn buttons; the command id of a
// button is its control id (1000, 1012, 1040, 1050, 1060, 1070, 1030, 1031, 1200, 1002, 1015,
// 1020). One object, owned by the main window for its whole life.
class Toolbar {
public:
    Toolbar() = default;
    Toolbar(const Toolbar&) = delete;
    Toolbar& operator=(const Toolbar&) = delete;

    // The instance whose strings and bitmaps the toolbar loads; set before the main window
    // is created.
    void SetInstance(HINSTANCE instance) { instance_ = instance; }

    // The main window offers EVERY message here first. Reacts to WM_CREATE (creates font,
    // brush and buttons), WM_DESTROY, WM_SETCURSOR, WM_TIMER (ids 1, 2), WM_DRAWITEM and
    // WM_CTLCOLORSTATIC. Returns true only for the tooltip's colour request: the main window
    // then returns *result at once and does not handle the message itself.
    bool Filter(HWND main, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

    // Paints the grey band behind the buttons; call from the main window's WM_PAINT.
    void PaintBand(HWND main, HDC dc) const;

    // The button window of a command, nullptr if the toolbar has none.
    HWND Button(int commandId) const;
    // Enables or disables a button (only find next, 1031, is ever disabled).
    void EnableButton(int commandId, bool enabled) const;

    // For tests and the main window: the tooltip window (nullptr when none is shown) and
    // the quick flag (1 after a tooltip was shown until the cursor was off the buttons 500 ms).
    HWND Tooltip() const { return tooltip_; }
    bool Quick() const { return timing_.Quick(); }

private:
    void DestroyTooltip();
    void ShowTooltip(HWND main, int order);
    void OnSetCursor(HWND main, HWND under);
    void OnTimer(HWND main, UINT_PTR id);
    void Apply(HWND main, const widgets::TooltipActions& actions);
    void DrawButton(const DRAWITEMSTRUCT& item);
    HBITMAP ButtonBitmap(int bitmapId);
    int OrderOf(HWND window) const;

    HINSTANCE instance_ = nullptr;
    HWND buttons_[12] = {};
    HWND tooltip_ = nullptr;
    bool showTimerRunning_ = false;
    bool resetTimerRunning_ = false;
    suite::win32::Font font_;
    suite::win32::Brush brush_;
    // The button pictures loaded so far, by resource id: each is loaded once, at its first draw.
    std::vector<std::pair<int, suite::win32::Bitmap>> bitmaps_;
    widgets::TooltipTiming timing_;
};

// ---- status line --------------------------------------------------------------------------

// The bottom 22 pixels of the main window: a help text for the menu item under the cursor
// and a progress bar. One object, owned by the main window.
class StatusLine {
public:
    StatusLine() = default;
    StatusLine(const StatusLine&) = delete;
    StatusLine& operator=(const StatusLine&) = delete;

    void SetInstance(HINSTANCE instance) { instance_ = instance; }

    // Offered every message of the main window after the toolbar; never handles one.
    // WM_CREATE creates the frame, text and progress windows, then gives all controls of the
    // main window the CTL3D look; WM_DESTROY frees them.
    void Filter(HWND main, UINT message, WPARAM wParam, LPARAM lParam);

    // Replaces the text (Windows-1252 bytes); nullptr or "" clears it.
    void SetText(const char* text) const;

    // For the main window's WM_MENUSELECT: shows string resource <item id> (at most 79
    // characters); a popup title, a separator, an item without a string or the menu's
    // closing clear the text.
    void ShowMenuItemText(WPARAM wParam, LPARAM lParam) const;

    // Draws the progress bar at value of total; Progress(0, 100) empties it.
    void Progress(long value, long total) const;

    // Paints the separator line above the status line; call from the main window's WM_PAINT.
    void PaintSeparator(HWND main, HDC dc) const;

    HWND TextWindow() const { return text_; }
    HWND ProgressPanel() const { return progress_; }

private:
    HINSTANCE instance_ = nullptr;
    HWND frame_ = nullptr;
    HWND text_ = nullptr;
    HWND progress_ = nullptr;
    suite::win32::Font font_;
};

}  // namespace provio
