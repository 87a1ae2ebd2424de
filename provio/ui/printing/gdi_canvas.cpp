/*
 * Carries out the page layouts' drawing calls with GDI on one device context, for a printer job
 * and the preview alike. A font is made the first time its PrintFont is asked for, and kept until
 * the canvas goes. The first text on a page records the context's own font in pageFont_, and
 * NextPage drops that record so the font goes back before the page ends. Cancelled and NextPage
 * share pagesOk_: once the device refuses a page, every later page step is skipped and Cancelled
 * answers true.
 */
#include "provio/ui/printing/gdi_canvas.h"

namespace provio {

GdiCanvas::GdiCanvas(HDC dc, const PageSize& page) : dc_(dc), page_(page) {
    SetBkMode(dc_, TRANSPARENT);
    SetTextColor(dc_, RGB(0, 0, 0));
}

GdiCanvas::~GdiCanvas() = default;

HFONT GdiCanvas::Font(PrintFont font) {
    suite::win32::Font& slot = fonts_[static_cast<size_t>(font)];
    if (!slot) {
        const PrintFontStyle style = FontStyle(font, page_);
        slot.Reset(CreateFontA(style.height, 0, 0, 0, style.weight, FALSE,
                               style.underline ? TRUE : FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS,
                               "ARIAL"));
    }
    return slot;
}

void GdiCanvas::PutText(int x, int y, const std::string& text, PrintFont font, TextAlign align) {
    if (pageFont_) {
        SelectObject(dc_, Font(font));
    } else {
        pageFont_.emplace(dc_, Font(font));
    }
    UINT flags = TA_TOP | TA_NOUPDATECP;
    flags |= align == TextAlign::Right ? TA_RIGHT : align == TextAlign::Centre ? TA_CENTER : TA_LEFT;
    SetTextAlign(dc_, flags);
    TextOutA(dc_, x, y, text.data(), static_cast<int>(text.size()));
}

void GdiCanvas::DrawLine(int x1, int y1, int x2, int y2) {
    MoveToEx(dc_, x1, y1, nullptr);
    LineTo(dc_, x2, y2);
}

void GdiCanvas::FillBox(int left, int top, int right, int bottom) {
    // kTitleBoxRgb packs red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; these are
    // split out for RGB.
    suite::win32::Brush grey(CreateSolidBrush(
        RGB((kTitleBoxRgb >> 16) & 0xFF, (kTitleBoxRgb >> 8) & 0xFF, kTitleBoxRgb & 0xFF)));
    suite::win32::Selection selected(dc_, grey);
    Rectangle(dc_, left, top, right, bottom);
}

void GdiCanvas::EmptyBox(int left, int top, int right, int bottom) {
    suite::win32::Selection hollow(dc_, GetStockObject(NULL_BRUSH));
    Rectangle(dc_, left, top, right, bottom);
}

bool GdiCanvas::Cancelled() {
    if (!pagesOk_) return true;
    // With no continue check set, only a refused page cancels. A printer job's check runs the
    // abort procedure, which pumps messages.
    return keepGoing_ && !keepGoing_();
}

void GdiCanvas::NextPage() {
    if (!pagesOk_) return;
    // Fonts are selected again on the new page: some drivers reset the context there.
    pageFont_.reset();
    if (EndPage(dc_) <= 0 || StartPage(dc_) <= 0) {
        pagesOk_ = false;
        return;
    }
    SetBkMode(dc_, TRANSPARENT);
}

}  // namespace provio
