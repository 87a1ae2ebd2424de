// The layouts' drawing calls on a device context: a printer page or the preview page.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <optional>

#include "common/win32/gdi.h"

#include "provio/print/page_layout.h"

namespace provio {

class GdiCanvas : public PageCanvas {
public:
    GdiCanvas(HDC dc, const PageSize& page);
    ~GdiCanvas() override;
    GdiCanvas(const GdiCanvas&) = delete;
    GdiCanvas& operator=(const GdiCanvas&) = delete;

    void PutText(int x, int y, const std::string& text, PrintFont font, TextAlign align) override;
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void FillBox(int left, int top, int right, int bottom) override;
    void EmptyBox(int left, int top, int right, int bottom) override;
    bool Cancelled() override;
    void NextPage() override;

    // A printer job: asked before every record (lets the abort dialog work); true = go on.
    void SetContinue(std::function<bool()> keepGoing) { keepGoing_ = std::move(keepGoing); }
    // False once the device refused a page.
    bool PagesOk() const { return pagesOk_; }

private:
    HFONT Font(PrintFont font);

    HDC dc_;
    PageSize page_;
    std::array<suite::win32::Font, 5> fonts_;
    // Gives the context its own font back at the end of a page; declared after the fonts, so it
    // goes before them.
    std::optional<suite::win32::Selection> pageFont_;
    std::function<bool()> keepGoing_;
    bool pagesOk_ = true;
};

}  // namespace provio
