// The main window's state and the parts its files share: controls and the list
// (main_window_controls.cpp), scrolling and the list keys (main_window_scrolling.cpp), the
// clipboard (main_window_clipboard.cpp) and the command router (main_window_commands.cpp).
// Only those files and main_window.cpp include this header.
#pragma once

#include <windows.h>

#include <cstdint>

#include "common/win32/gdi.h"
#include "provio/ui/line_tips.h"
#include "provio/engine/lumbra.h"
#include "provio/app/marks.h"
#include "provio/app/paging.h"
#include "provio/widgets/widgets.h"

namespace provio {

struct MainWindow {
    HWND window = nullptr;
    HWND listEnglish = nullptr;
    HWND listGerman = nullptr;
    HWND scrollBar = nullptr;
    suite::win32::Font listFont;
    int32_t firstShown = 0;
    int32_t scrollPosition = 0;
    int32_t previousScrollPosition = 0;
    bool findNextEnabled = false;
    Marks marks;
    Toolbar toolbar;
    StatusLine status;
    LineTips lineTips;  // the whole text of a cut list line
};

LumbraEngine& Engine();

// Controls and the list.
void CreateControls(MainWindow& w);
void RefreshList(MainWindow& w);
void SelectLine(MainWindow& w, int line);
int SelectedLine(const MainWindow& w);  // the selected line of the English list, -1 when none
void SetScrollRangeFor(MainWindow& w, BOOL redraw);
void SetFindNext(MainWindow& w, bool enabled);
void ApplyMarkItems(MainWindow& w);
void ShowHit(MainWindow& w, const HitPlace& place);

// Scrolling (code is an SB_ code of WM_VSCROLL) and the keys of the lists.
void Scroll(MainWindow& w, int code, int32_t thumb);
LRESULT OnVScroll(MainWindow& w, WPARAM wParam, LPARAM lParam);
LRESULT OnListKey(MainWindow& w, WORD key, WORD caret);

// The clipboard.
void CopySelected(MainWindow& w);

// Commands: from the menu, the toolbar and the lists' notifications.
void RunCommand(MainWindow& w, int id);
LRESULT OnCommand(MainWindow& w, WPARAM wParam, LPARAM lParam);

}  // namespace provio
