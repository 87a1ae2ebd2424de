// The status line: menu help texts on the left, a progress bar on the right.
#include "common/win32/gdi.h"
#include "provio/widgets/widgets.h"

#include "provio/ctl3d/ctl3d.h"

namespace provio {

using suite::win32::Selection;

namespace {

// Makes a visible child with no text at r's place; all such children share the id -1 and are
// reached only by their handles.
HWND CreateChild(const char* className, DWORD style, const widgets::Rect& r, HWND parent,
                 HINSTANCE instance) {
    return CreateWindowA(className, "", WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.Width(),
                         r.Height(), parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(-1)), instance,
                         nullptr);
}

// Fills r with one colour: the pen has the brush's colour, so the outline takes it too. An empty
// rectangle draws nothing.
void FillWithPen(HDC dc, const widgets::Rect& r, COLORREF colour) {
    if (r.Empty()) return;
    suite::win32::Pen pen(CreatePen(PS_SOLID, 1, colour));
    suite::win32::Brush brush(CreateSolidBrush(colour));
    Selection selectedPen(dc, pen);
    // The selections are declared after the pen and brush, so they end first and the objects are
    // deselected before they are deleted.
    Selection selectedBrush(dc, brush);
    Rectangle(dc, r.left, r.top, r.right, r.bottom);
}

// A line in one colour across the whole width at height y, starting at x 0.
void HorizontalLine(HDC dc, int y, int width, COLORREF colour) {
    suite::win32::Pen pen(CreatePen(PS_SOLID, 1, colour));
    Selection selected(dc, pen);
    MoveToEx(dc, 0, y, nullptr);
    LineTo(dc, width, y);
}

}  // namespace

void StatusLine::Filter(HWND main, UINT message, WPARAM, LPARAM) {
    // On WM_CREATE it makes the font and then lays out three children from the client height: the
    // frame, the static text in that font, and the progress box.
    if (message == WM_CREATE) {
        font_.Reset(CreateHelvFont(FW_NORMAL));
        RECT client;
        GetClientRect(main, &client);
        widgets::StatusLineLayout layout = widgets::StatusLineRects(client.bottom);
        frame_ = CreateChild(kBorderClassName, 0, layout.frame, main, instance_);
        text_ = CreateChild("Static", SS_LEFT, layout.text, main, instance_);
        progress_ = CreateChild(kBorderClassName, 0, layout.progress, main, instance_);
        // FALSE asks for no redraw while the window is still being made.
        if (text_) SendMessageA(text_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
        Ctl3dSubclassDlg(main, CTL3D_ALL);
    } else if (message == WM_DESTROY) {
        // On WM_DESTROY the font is released and the frame is destroyed here; the text and
        // progress children go with the main window.
        font_.Reset();
        if (frame_) DestroyWindow(frame_);
        frame_ = nullptr;
    }
}

void StatusLine::SetText(const char* text) const {
    if (text_) SetWindowTextA(text_, text ? text : "");
}

void StatusLine::ShowMenuItemText(WPARAM wParam, LPARAM) const {
    char text[widgets::kStatusTextMaxChars + 1] = "";
    int id = widgets::MenuHelpStringId(LOWORD(wParam), HIWORD(wParam));
    // A menu item with no help string id, or a missing string, clears the line instead of leaving
    // the last text.
    if (id == 0 || LoadStringA(instance_, static_cast<UINT>(id), text, sizeof text) <= 0) text[0] = '\0';
    SetText(text);
}

// Paints straight into the progress box, outside WM_PAINT: first the rest in light grey, then the
// done part in dark grey.
void StatusLine::Progress(long value, long total) const {
    if (!progress_) return;
    RECT c;
    GetClientRect(progress_, &c);
    widgets::ProgressSplit split =
        widgets::SplitProgress({c.left, c.top, c.right, c.bottom}, value, total);
    suite::win32::WindowDc dc(progress_);
    FillWithPen(dc, split.rest, RGB(192, 192, 192));
    FillWithPen(dc, split.done, RGB(128, 128, 128));
}

void StatusLine::PaintSeparator(HWND main, HDC dc) const {
    RECT client;
    GetClientRect(main, &client);
    // The same layout as at WM_CREATE, so the two lines follow the client height: a dark grey one
    // and a white one across the full width.
    widgets::StatusLineLayout layout = widgets::StatusLineRects(client.bottom);
    HorizontalLine(dc, layout.greyLineY, client.right, RGB(128, 128, 128));
    HorizontalLine(dc, layout.whiteLineY, client.right, RGB(255, 255, 255));
}

}  // namespace provio
