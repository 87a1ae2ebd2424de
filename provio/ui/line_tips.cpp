/*
 * Shows a yellow popup that the mouse clicks through, holding a line's full text while the mouse
 * rests on a cut list line or dialog text. The host forwards every message to LineTips::Filter. On
 * WM_SETCURSOR, the finder names the line under the cursor, and its key goes to TooltipTiming,
 * whose actions Apply turns into timer starts and stops, a destroyed tip, or a call to Show. Show
 * asks for the line again, measures the tip's text in a bold font, places it with PlaceLineTip and
 * creates the window. A check timer then hides the tip once the line under the mouse changes key
 * or text. ListLineAt and StaticTextAt are finders for the main window's lists and for dialog
 * texts.
 */
#include "provio/ui/line_tips.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "common/win32/gdi.h"
#include "common/win32/window_class.h"

#include "provio/app/line_tip.h"
#include "provio/widgets/widgets.h"

namespace provio {

namespace {

const COLORREF kTipYellow = RGB(255, 255, 128);
// While a tip is up, how often the line under the mouse is looked up again.
constexpr UINT kCheckIntervalMs = 200;

LRESULT CALLBACK TipWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCHITTEST:
        // The mouse passes through to the windows below.
        return HTTRANSPARENT;
    // Clicking the tip never activates it, so the host keeps its focus.
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    // WM_PAINT fills the whole client area itself, so erasing is reported done and skipped.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        suite::win32::PaintDc dc(window);
        RECT client;
        GetClientRect(window, &client);
        FillRect(dc, &client, suite::win32::Brush(CreateSolidBrush(kTipYellow)));
        char text[512];
        // GetWindowTextA keeps at most 511 characters plus the terminator; a longer tip is drawn
        // cut.
        const int length = GetWindowTextA(window, text, sizeof text);
        {
            // The font handle that Show stored in the window's extra slot at offset 0; the inner
            // scope ends the selection before the paint DC goes.
            suite::win32::Selection font(dc, reinterpret_cast<HFONT>(GetWindowLongPtrA(window, 0)));
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, RGB(0, 0, 0));
            // The text starts half the tooltip padding in from the left and one pixel down; Show
            // adds the full padding to the width.
            RECT inner{client.left + widgets::kTooltipPadding / 2, client.top + 1, client.right,
                       client.bottom};
            DrawTextA(dc, text, length, &inner, DT_LEFT | DT_NOPREFIX | DT_EXPANDTABS);
        }
        return 0;
    }
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

// Called before each tip is created; the one pointer-sized extra slot holds the font that WM_PAINT
// selects.
bool RegisterTipClass(HINSTANCE instance) {
    suite::win32::WindowClassLook tip;
    tip.windowExtra = sizeof(LONG_PTR);  // the font
    return suite::win32::RegisterWindowClass(instance, kLineTipClassName, TipWndProc, tip);
}

// A window's device context with its font selected, given back as it came on every path.
class FontDC {
public:
    FontDC(HWND window, HFONT font)
        : dc_(window), font_(dc_, font ? font : GetStockObject(SYSTEM_FONT)) {}
    HDC Get() const { return dc_; }

private:
    suite::win32::WindowDc dc_;
    suite::win32::Selection font_;
};

HFONT FontOf(HWND window) { return reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0)); }

std::string ListText(HWND list, int index) {
    const LRESULT length = SendMessageA(list, LB_GETTEXTLEN, index, 0);
    // An index out of range (LB_ERR) or an empty line gives ""; the buffer keeps one byte for the
    // terminator.
    if (length == LB_ERR || length <= 0) return "";
    std::vector<char> text(static_cast<size_t>(length) + 1);
    SendMessageA(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    return text.data();
}

// The pixels a list line needs: the list draws it one pixel in, with its tab stop of 10 dialog
// units counted in the average character width of its font.
int ListLineWidth(HWND list, const std::string& line) {
    FontDC dc(list, FontOf(list));
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE alphabet{};
    GetTextExtentPoint32A(dc.Get(), kAlphabet, 52, &alphabet);
    // Average character width is (alphabet width / 26 + 1) / 2, and 10 dialog units are 10 × that
    // / 4 pixels. For example, a 312-pixel alphabet gives 12, then 6, then MulDiv(10, 6, 4) = 15.
    INT tabStop = MulDiv(10, (alphabet.cx / 26 + 1) / 2, 4);
    const DWORD extent =
        GetTabbedTextExtentA(dc.Get(), line.c_str(), static_cast<int>(line.size()), 1, &tabStop);
    // LOWORD of the tabbed extent is the width; the 1 is the pixel the list draws the line in.
    return 1 + LOWORD(extent);
}

std::uintptr_t KeyOf(HWND window, int index) {
    // The handle is shifted 8 bits and index + 1 goes in the low bits, so index -1 (no line)
    // leaves them 0 and index 3 puts 4 there.
    return (reinterpret_cast<std::uintptr_t>(window) << 8) | static_cast<std::uintptr_t>(index + 1);
}

}  // namespace

LineTips::~LineTips() { DestroyTip(); }

// Until this runs, host_ is null and Filter ignores every message.
void LineTips::Attach(HWND host, Finder finder) {
    host_ = host;
    finder_ = std::move(finder);
}

void LineTips::Filter(UINT message, WPARAM wParam) {
    if (!host_) return;
    switch (message) {
    case WM_SETCURSOR: OnSetCursor(); break;
    case WM_TIMER:
        if (wParam == kLineTipShowTimer) {
            Apply(timing_.OnShowTimer());
        } else if (wParam == kLineTipResetTimer) {
            Apply(timing_.OnResetTimer());
        } else if (wParam == kLineTipCheckTimer && tip_) {
            // The mouse left the line, or the line shows another text now.
            const std::optional<TipLine> line = LineUnderCursor();
            if (!line || line->key != shown_.key || line->tip != shown_.tip) Hide();
        }
        break;
    case WM_ACTIVATE:
        // A deactivated host hides the tip, for example when a dialog or message box takes over.
        if (LOWORD(wParam) == WA_INACTIVE) Hide();
        break;
    // All three timers stop, the tip and font go, and host_ is cleared, so messages after this are
    // ignored.
    case WM_DESTROY:
        KillTimer(host_, kLineTipShowTimer);
        KillTimer(host_, kLineTipResetTimer);
        KillTimer(host_, kLineTipCheckTimer);
        DestroyTip();
        font_.Reset();
        host_ = nullptr;
        break;
    default: break;
    }
}

std::optional<TipLine> LineTips::LineUnderCursor() const {
    POINT cursor;
    // Without a finder or a cursor position there is no line, and OnSetCursor then uses the host's
    // own key.
    if (!finder_ || !GetCursorPos(&cursor)) return std::nullopt;
    return finder_(cursor);
}

void LineTips::OnSetCursor() {
    const std::optional<TipLine> line = LineUnderCursor();
    // No line gives the host's key with a zero low byte, the same form KeyOf(window, -1) gives.
    const std::uintptr_t key = line ? line->key : reinterpret_cast<std::uintptr_t>(host_) << 8;
    // 0 when the line has a tip to show, -1 otherwise; Apply calls Show only for a value of 0 or
    // more.
    Apply(timing_.OnSetCursor(key, line && !line->tip.empty() ? 0 : -1));
}

void LineTips::Hide() {
    if (!host_) return;
    // Key 0 with nothing to show, so the timing drops the line it was tracking and its actions
    // remove any tip.
    Apply(timing_.OnSetCursor(0, -1));
}

// Stopping and destroying come before the starts, and Show comes last, so a new tip appears only
// after the timers are set.
void LineTips::Apply(const widgets::TooltipActions& a) {
    if (a.stopShowTimer) KillTimer(host_, kLineTipShowTimer);
    if (a.destroyTooltip) DestroyTip();
    if (a.startShowTimerMs) SetTimer(host_, kLineTipShowTimer, a.startShowTimerMs, nullptr);
    if (a.stopResetTimer) KillTimer(host_, kLineTipResetTimer);
    if (a.startResetTimerMs) SetTimer(host_, kLineTipResetTimer, a.startResetTimerMs, nullptr);
    if (a.showButton >= 0) Show();
}

void LineTips::DestroyTip() {
    if (tip_) {
        // The check timer only serves a shown tip, so it stops with it; tip_ is cleared even when
        // there was none.
        if (host_) KillTimer(host_, kLineTipCheckTimer);
        DestroyWindow(tip_);
    }
    tip_ = nullptr;
}

void LineTips::Show() {
    // The line is looked at again: the list may show other records since the mouse came.
    const std::optional<TipLine> line = LineUnderCursor();
    if (!line || line->tip.empty()) return;
    const HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(host_, GWLP_HINSTANCE));
    if (!RegisterTipClass(instance)) return;
    // The bold font is created on the first Show and kept for every later tip until WM_DESTROY
    // resets it.
    if (!font_) font_.Reset(CreateHelvFont(FW_BOLD));

    // One text line per tip line, measured in the tip's font.
    int width = 0, lines = 0;
    TEXTMETRICA metrics{};
    {
        FontDC dc(host_, font_);
        GetTextMetricsA(dc.Get(), &metrics);
        size_t start = 0;
        // Splits on '\n': "ab\ncd" gives parts "ab" and "cd", width is the wider part, and lines
        // is 2. A trailing '\n' adds an empty line; for the last part, substr with npos takes the
        // rest.
        for (;;) {
            const size_t end = line->tip.find('\n', start);
            const std::string part =
                line->tip.substr(start, end == std::string::npos ? end : end - start);
            SIZE size{};
            GetTextExtentPoint32A(dc.Get(), part.c_str(), static_cast<int>(part.size()), &size);
            width = std::max(width, static_cast<int>(size.cx));
            ++lines;
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }
    // One border width on each side of the box.
    const int border = 2 * GetSystemMetrics(SM_CXBORDER);
    RECT work;
    // The work area leaves out the taskbar. If the query fails, the whole primary screen is used.
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0)) {
        work = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    }
    const TipBox box =
        PlaceLineTip({line->screen.left, line->screen.top, line->screen.right, line->screen.bottom},
                     width + widgets::kTooltipPadding + border, lines * metrics.tmHeight + 2 + border,
                     {work.left, work.top, work.right, work.bottom});
    // The old tip goes only now, after the new one is measured and placed, just before it is
    // created.
    DestroyTip();
    tip_ =
        CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kLineTipClassName, line->tip.c_str(),
                        WS_POPUP | WS_BORDER, box.left, box.top, box.right - box.left,
                        box.bottom - box.top, GetAncestor(host_, GA_ROOT), nullptr, instance, nullptr);
    if (!tip_) return;
    // The font is stored before SWP_SHOWWINDOW makes the hidden popup visible, so the first
    // WM_PAINT finds it.
    SetWindowLongPtrA(tip_, 0, reinterpret_cast<LONG_PTR>(font_.Get()));
    SetWindowPos(tip_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // Remembers what is shown, so the check timer can compare key and text against it.
    shown_ = *line;
    timing_.TooltipShown();
    SetTimer(host_, kLineTipCheckTimer, kCheckIntervalMs, nullptr);
}

std::optional<TipLine> ListLineAt(HWND englishList, HWND germanList, POINT screen) {
    HWND under = WindowFromPoint(screen);
    // A point over any window but the two lists gives no line at all.
    if (!under || (under != englishList && under != germanList)) return std::nullopt;
    POINT client = screen;
    ScreenToClient(under, &client);
    const LRESULT hit = SendMessageA(under, LB_ITEMFROMPOINT, 0, MAKELPARAM(client.x, client.y));
    // A nonzero HIWORD means the point is past the list's items; the list's key then comes with an
    // empty tip, which shows nothing.
    if (HIWORD(hit) != 0) return TipLine{KeyOf(under, -1), {}, ""};
    const int index = LOWORD(hit);
    RECT item{};
    if (SendMessageA(under, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item)) == LB_ERR) {
        return TipLine{KeyOf(under, -1), {}, ""};
    }
    const std::string shown = ListText(under, index);
    // The pixels the text needs against the item's width, from which LineTipText decides whether a
    // tip is needed.
    const ShownLine line{ListLineWidth(under, shown), item.right - item.left};
    TipLine result;
    result.key = KeyOf(under, index);
    MapWindowPoints(under, nullptr, reinterpret_cast<POINT*>(&item), 2);
    result.screen = item;
    // Both lists are read at the same index, so resting on either line shows the record's English
    // and German texts together.
    result.tip = LineTipText(line, TextOfListLine(ListText(englishList, index)),
                             TextOfListLine(ListText(germanList, index)));
    return result;
}

std::optional<TipLine> StaticTextAt(HWND dialog, int firstId, int lastId,
                                    const std::function<std::string(int id)>& germanOf, POINT screen) {
    HWND under = WindowFromPoint(screen);
    // Only points over the dialog or one of its children count.
    if (!under || (under != dialog && !IsChild(dialog, under))) return std::nullopt;
    // The first control in id order whose window rectangle holds the point wins, with index 0 in
    // its key.
    for (int id = firstId; id <= lastId; ++id) {
        HWND text = GetDlgItem(dialog, id);
        RECT rect;
        if (!text || !GetWindowRect(text, &rect) || !PtInRect(&rect, screen)) continue;
        char english[256];
        // English texts longer than 255 characters are measured and shown cut.
        const int length = GetWindowTextA(text, english, sizeof english);
        SIZE size{};
        {
            FontDC dc(text, FontOf(text));
            GetTextExtentPoint32A(dc.Get(), english, length, &size);
        }
        RECT client;
        GetClientRect(text, &client);
        TipLine result;
        result.key = KeyOf(text, 0);
        result.screen = rect;
        // The room available is the control's client width, measured against the text's extent in
        // its own font.
        result.tip = LineTipText({static_cast<int>(size.cx), client.right}, english, germanOf(id));
        return result;
    }
    // Inside the dialog but over none of these texts: the dialog's key with an empty tip.
    return TipLine{KeyOf(dialog, -1), {}, ""};
}

}  // namespace provio
