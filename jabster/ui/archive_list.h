// The archive list of the Options dialog (ListBox1): a virtual list view. It stores no items of
// its own and asks for the text of the rows it draws, so an archive of 100,000 lines or more
// opens at once and scrolls freely, every line shown. Its one column is as wide as the widest
// line, so that a long line is read whole by scrolling sideways. It draws its own rows, since
// only an owner-drawn list takes the form's 13-pixel lines: the list view pads its own rows
// past the font's cell (to 14 pixels here).
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "common/win32/child_control.h"

namespace jabster::ui {

class ArchiveList {
public:
    void Create(HWND page, suite::win32::ChildPlace place, int id);
    HWND Handle() const { return list_; }

    // Shows these lines in place of the earlier ones.
    void Show(std::vector<std::string> lines);
    const std::vector<std::string>& Lines() const { return lines_; }
    // The selected row, or -1 when none is.
    int SelectedLine() const;

    // Answers the list's request for the text of a row.
    void OnGetDisplayInfo(NMLVDISPINFOA& info) const;
    // Answer the list's requests for its row height and for drawing a row.
    static void OnMeasureItem(MEASUREITEMSTRUCT& item);
    void OnDrawItem(const DRAWITEMSTRUCT& item) const;

    // The height of a row: the cell of the form's 11-pixel "MS Sans Serif".
    static constexpr int kLineHeight = 13;

private:
    void MeasureFont();

    HWND list_ = nullptr;
    std::vector<std::string> lines_;
    int narrowestColumn_ = 0;   // the list's width inside its vertical scroll bar
    int charWidths_[256] = {};  // of the list's font, by byte
};

}  // namespace jabster::ui
