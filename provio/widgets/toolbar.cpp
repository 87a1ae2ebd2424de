// The toolbar: twelve owner-drawn bitmap buttons on a grey band, with tooltips that appear
// after a second on a button and at once while the user moves along the buttons.
#include "common/win32/gdi.h"
#include "provio/widgets/widgets.h"

#include <cstdint>

namespace provio {

using suite::win32::Selection;

namespace {

const COLORREF kLightGrey = RGB(192, 192, 192);
const COLORREF kDarkGrey = RGB(128, 128, 128);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kTooltipYellow = RGB(255, 255, 128);

}  // namespace

// Every main-window message passes through here. WM_CREATE makes the font, the tooltip brush and
// the twelve buttons. WM_DESTROY kills both timers without checking their running flags, removes
// any tooltip, and frees the font, the brush and every cached picture.
bool Toolbar::Filter(HWND main, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    switch (message) {
    case WM_CREATE:
        font_.Reset(CreateHelvFont(FW_BOLD));
        brush_.Reset(CreateSolidBrush(kTooltipYellow));
        for (int i = 0; i < widgets::kToolButtonCount; ++i) {
            const widgets::ToolButton& b = widgets::kToolButtons[i];
            // The command goes in as the control id, so a click arrives as that command and
            // WM_DRAWITEM's CtlID maps back to the order through ToolButtonOrder.
            buttons_[i] = CreateWindowA(
                "button", "Button", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, b.x, widgets::kToolButtonY,
                widgets::kToolButtonWidth, widgets::kToolButtonHeight, main,
                reinterpret_cast<HMENU>(static_cast<INT_PTR>(b.command)), instance_, nullptr);
        }
        break;
    case WM_DESTROY:
        KillTimer(main, TIMER_TOOLTIP_SHOW);
        KillTimer(main, TIMER_TOOLTIP_RESET);
        DestroyTooltip();
        font_.Reset();
        brush_.Reset();
        bitmaps_.clear();
        break;
    case WM_SETCURSOR: OnSetCursor(main, reinterpret_cast<HWND>(wParam)); break;
    case WM_TIMER: OnTimer(main, wParam); break;
    case WM_DRAWITEM: {
        const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // Owner-drawn buttons that are not in the table give -1 and are left to the main window.
        // Each toolbar draw (press, release, redraw) first stops the show timer and removes the
        // tip.
        if (item->CtlType == ODT_BUTTON && widgets::ToolButtonOrder(item->CtlID) >= 0) {
            Apply(main, timing_.OnDrawItem());
            DrawButton(*item);
        }
        break;
    }
    case WM_CTLCOLORSTATIC:
        // The tooltip_ check keeps a missing tip from matching anything. The yellow brush fills
        // the static's background, and transparent mode lets its text sit on that yellow.
        if (tooltip_ && reinterpret_cast<HWND>(lParam) == tooltip_) {
            SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
            *result = reinterpret_cast<LRESULT>(brush_.Get());
            return true;
        }
        break;
    default: break;
    }
    return false;
}

// A null window gives -1 before the search. Without that, it would match a slot left null by a
// failed CreateWindowA.
int Toolbar::OrderOf(HWND window) const {
    if (!window) return -1;
    for (int i = 0; i < widgets::kToolButtonCount; ++i) {
        if (buttons_[i] == window) return i;
    }
    return -1;
}

HWND Toolbar::Button(int commandId) const {
    int order = widgets::ToolButtonOrder(commandId);
    return order < 0 ? nullptr : buttons_[order];
}

void Toolbar::EnableButton(int commandId, bool enabled) const {
    if (HWND button = Button(commandId)) EnableWindow(button, enabled ? TRUE : FALSE);
}

void Toolbar::OnSetCursor(HWND main, HWND under) {
    // The handle becomes an opaque integer key for TooltipTiming. Windows that are not buttons go
    // in as order -1.
    Apply(main, timing_.OnSetCursor(reinterpret_cast<std::uintptr_t>(under), OrderOf(under)));
}

void Toolbar::OnTimer(HWND main, UINT_PTR id) {
    if (id == TIMER_TOOLTIP_SHOW)
        Apply(main, timing_.OnShowTimer());
    else if (id == TIMER_TOOLTIP_RESET)
        Apply(main, timing_.OnResetTimer());
}

// A timer that is not running is not stopped: every button drawn asks to stop the show timer,
// and each stop is a trip to the window manager.
void Toolbar::Apply(HWND main, const widgets::TooltipActions& a) {
    // The running flags skip KillTimer when nothing runs. The flag is cleared on any stop request,
    // even when it was already false.
    if (a.stopShowTimer && showTimerRunning_) KillTimer(main, TIMER_TOOLTIP_SHOW);
    if (a.stopShowTimer) showTimerRunning_ = false;
    if (a.destroyTooltip) DestroyTooltip();
    // A running flag is true only when SetTimer succeeded, so a timer that failed to start is
    // never killed later.
    if (a.startShowTimerMs)
        showTimerRunning_ = SetTimer(main, TIMER_TOOLTIP_SHOW, a.startShowTimerMs, nullptr) != 0;
    if (a.stopResetTimer && resetTimerRunning_) KillTimer(main, TIMER_TOOLTIP_RESET);
    if (a.stopResetTimer) resetTimerRunning_ = false;
    if (a.startResetTimerMs)
        resetTimerRunning_ = SetTimer(main, TIMER_TOOLTIP_RESET, a.startResetTimerMs, nullptr) != 0;
    // The tip comes last, after the timers are settled. ShowTooltip then sets the quick flag.
    if (a.showButton >= 0) ShowTooltip(main, a.showButton);
}

// Safe to call repeatedly; tooltip_ is null after each call.
void Toolbar::DestroyTooltip() {
    if (tooltip_) DestroyWindow(tooltip_);
    tooltip_ = nullptr;
}

void Toolbar::ShowTooltip(HWND main, int order) {
    char text[widgets::kTooltipMaxChars + 1];
    // The buffer holds kTooltipMaxChars + 1 = 38 bytes, so a longer string is truncated. A missing
    // string (0) means no tooltip at all.
    int length = LoadStringA(instance_, widgets::kToolButtons[order].tooltipString, text, sizeof text);
    if (length <= 0 || !buttons_[order]) return;
    RECT button, window;
    GetWindowRect(buttons_[order], &button);
    GetWindowRect(main, &window);
    SIZE extent = {};
    suite::win32::WindowDc dc(main);
    {
        // The font is selected only for the measurement, so the text width matches the font the
        // tip is given.
        Selection selected(dc, font_);
        GetTextExtentPoint32A(dc, text, length, &extent);
    }
    // Both lefts are outer window edges. With the main window at 100 and the button at 142, the
    // tip goes at client x 42 and is 12 pixels wider than the text.
    widgets::Rect r = widgets::TooltipRect(button.left, window.left, extent.cx);
    DestroyTooltip();
    tooltip_ =
        CreateWindowA("Static", text, WS_CHILD | WS_VISIBLE | WS_BORDER | SS_CENTER, r.left, r.top,
                      r.Width(), r.Height(), main,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_TOOLTIP)), instance_, nullptr);
    if (!tooltip_) return;
    SendMessageA(tooltip_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), TRUE);
    // New children go to the bottom of the Z order; the tip must cover the frames below it.
    SetWindowPos(tooltip_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Reached only after the window exists, so a failed creation leaves the quick flag unset.
    timing_.TooltipShown();
}

HBITMAP Toolbar::ButtonBitmap(int bitmapId) {
    // A linear search of the cache. A picture that fails to load is not stored and is tried again
    // at the next draw.
    for (const auto& loaded : bitmaps_) {
        if (loaded.first == bitmapId) return loaded.second;
    }
    // A section of the picture's own colours: a bitmap in the screen's format would be made
    // through the screen's device context, a trip to the window manager for each picture.
    HBITMAP bitmap = static_cast<HBITMAP>(
        LoadImageA(instance_, MAKEINTRESOURCEA(bitmapId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (bitmap) bitmaps_.emplace_back(bitmapId, suite::win32::Bitmap(bitmap));
    return bitmap;
}

void Toolbar::DrawButton(const DRAWITEMSTRUCT& item) {
    // Focus-only changes (ODA_FOCUS) draw nothing.
    if (!(item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT))) return;
    int id =
        widgets::ToolButtonBitmap(static_cast<int>(item.CtlID), (item.itemState & ODS_DISABLED) != 0,
                                  (item.itemState & ODS_SELECTED) != 0);
    HBITMAP bitmap = ButtonBitmap(id);
    if (!bitmap) return;  // a button without a picture stays undrawn
    suite::win32::MemoryDc memory(item.hDC);
    Selection selected(memory, bitmap);
    BITMAP info;
    GetObjectA(bitmap, sizeof info, &info);
    // The copy uses the picture's own size, not the button rectangle.
    BitBlt(item.hDC, item.rcItem.left, item.rcItem.top, info.bmWidth, info.bmHeight, memory, 0, 0,
           SRCCOPY);
}

void Toolbar::PaintBand(HWND main, HDC dc) const {
    RECT client;
    GetClientRect(main, &client);
    suite::win32::Pen white(CreatePen(PS_SOLID, 1, kWhite));
    suite::win32::Pen grey(CreatePen(PS_SOLID, 1, kDarkGrey));
    suite::win32::Brush fill(CreateSolidBrush(kLightGrey));
    Selection filled(dc, fill);
    {
        Selection light(dc, white);
        // The outline runs from x -1 to right + 1, so its side edges fall outside the client area.
        // Only the white top and bottom edges (y 0 and 34) show around the light grey fill.
        Rectangle(dc, -1, 0, client.right + 1, widgets::kToolbarBandHeight);
        MoveToEx(dc, 0, 0, nullptr);
        LineTo(dc, client.right, 0);
    }
    Selection dark(dc, grey);
    // The grey line at y 33 sits just above the white bottom edge of the band.
    MoveToEx(dc, 0, 33, nullptr);
    LineTo(dc, client.right, 33);
    // This leaves the DC's background colour light grey for whatever the caller draws next.
    SetBkColor(dc, kLightGrey);
}

}  // namespace provio
