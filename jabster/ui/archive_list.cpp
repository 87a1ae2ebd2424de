#include "jabster/ui/archive_list.h"

#include <algorithm>

#include "common/win32/gdi.h"
#include "jabster/core/archive.h"
#include "jabster/ui/application.h"
#include "jabster/ui/form_kit.h"

namespace jabster::ui {

namespace {

// Room the list keeps beside a row's text (its label margins and the focus frame).
constexpr int kLabelMargins = 12;
// A column width travels in 16 signed bits: a line of several thousand characters is cut there.
constexpr int kWidestColumn = 32767;
// A row's text starts this far right of the row's edge, as a list box indents its lines.
constexpr int kTextIndent = 2;

}  // namespace

void ArchiveList::Create(HWND page, suite::win32::ChildPlace place, int id) {
    // Created without a size, then sized: an owner-drawn list asks its owner for the row height
    // when its size changes.
    list_ =
        suite::win32::CreateChild(page, WC_LISTVIEWA, "",
                                  LVS_REPORT | LVS_OWNERDATA | LVS_OWNERDRAWFIXED | LVS_NOCOLUMNHEADER |
                                      LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_TABSTOP,
                                  {place.x, place.y, 0, 0}, id, App().font, WS_EX_CLIENTEDGE);
    SetWindowPos(list_, nullptr, 0, 0, place.width, place.height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageA(list_, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    RECT client;
    GetClientRect(list_, &client);
    narrowestColumn_ = client.right - GetSystemMetrics(SM_CXVSCROLL);
    LVCOLUMNA column = {};
    column.mask = LVCF_WIDTH;
    column.cx = narrowestColumn_;
    SendMessageA(list_, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
    MeasureFont();
}

// The advance widths of the list's font, once: summing them sizes the column for 100,000
// lines in a few milliseconds, where measuring each line through the font would take seconds.
void ArchiveList::MeasureFont() {
    suite::win32::WindowDc dc(list_);
    suite::win32::Selection font(dc, FontOf(list_));
    INT widths[256] = {};
    if (GetCharWidth32A(dc, 0, 255, widths)) std::copy(widths, widths + 256, charWidths_);
}

void ArchiveList::Show(std::vector<std::string> lines) {
    lines_ = std::move(lines);
    int widest = std::min(WidestLine(lines_, charWidths_), kWidestColumn);
    int width = std::min(std::max(widest + kLabelMargins, narrowestColumn_), kWidestColumn);
    SendMessageA(list_, LVM_SETCOLUMNWIDTH, 0, MAKELPARAM(width, 0));
    SendMessageA(list_, LVM_SETITEMCOUNT, static_cast<WPARAM>(lines_.size()), 0);
    InvalidateRect(list_, nullptr, TRUE);
}

int ArchiveList::SelectedLine() const {
    return static_cast<int>(
        SendMessageA(list_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void ArchiveList::OnGetDisplayInfo(NMLVDISPINFOA& info) const {
    if (!(info.item.mask & LVIF_TEXT) || info.item.iItem < 0 ||
        static_cast<size_t>(info.item.iItem) >= lines_.size())
        return;
    info.item.pszText = const_cast<char*>(lines_[info.item.iItem].c_str());
}

void ArchiveList::OnMeasureItem(MEASUREITEMSTRUCT& item) { item.itemHeight = kLineHeight; }

// A selected row in the highlight colours while the list has the focus, in the button face's
// colours otherwise (the selection stays shown); the focused row gets the focus frame.
void ArchiveList::OnDrawItem(const DRAWITEMSTRUCT& item) const {
    if (item.itemID >= lines_.size()) return;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    const bool active = GetFocus() == list_;
    const int background = !selected ? COLOR_WINDOW : active ? COLOR_HIGHLIGHT : COLOR_BTNFACE;
    const int foreground = !selected ? COLOR_WINDOWTEXT : active ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT;
    RECT row = item.rcItem;
    FillRect(item.hDC, &row, GetSysColorBrush(background));
    suite::win32::Selection font(item.hDC, FontOf(list_));
    const int oldMode = SetBkMode(item.hDC, TRANSPARENT);
    const COLORREF oldColour = SetTextColor(item.hDC, GetSysColor(foreground));
    const std::string& line = lines_[item.itemID];
    RECT text = row;
    text.left += kTextIndent;
    DrawTextA(item.hDC, line.data(), static_cast<int>(line.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    SetTextColor(item.hDC, oldColour);
    SetBkMode(item.hDC, oldMode);
    if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &row);
}

}  // namespace jabster::ui
