// The frame's status bar on the platform's control: pane 0 for the menu prompts, panes 1 and 2
// for date and time, each as wide as its text, and pane 0 stretched over the whole bar while a
// menu is open.
#pragma once

#include "lexomo/core/status_panes.h"

#include <windows.h>

#include <string>

namespace lexomo {

class StatusBar {
public:
    bool Create(HWND frame, int id);
    HWND Window() const { return bar_; }
    bool Visible() const { return bar_ && IsWindowVisible(bar_); }

    // The frame was resized.
    void Resize();
    // Date and time of now.
    void UpdateClock();
    void SetPrompt(const std::string& text);

    // Menu notifications of the frame.
    void OnInitMenuPopup();
    void OnMenuSelect(unsigned item, unsigned flags, HMENU menu);

private:
    int TextWidth(const std::string& text) const;
    void ApplyParts();
    void SetPaneText(int pane, const std::string& text);

    HWND bar_ = nullptr;
    std::string texts_[3];
    int widths_[3] = {0, 0, 0};  // panes 1 and 2: their text widths
    PaneLayout pane0_;
    MenuPaneState menu_;
};

}  // namespace lexomo
