// Tips that show a cut proverb line whole, over the lines of the main window's lists and the
// texts of the task dialog. They keep the toolbar's timing (a second on a line, at once while
// the user moves along) and its look (a bordered yellow box in the bold list font). The tip is
// a small window of its own above the host, so that the lists' own painting cannot cover it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "common/win32/gdi.h"
#include "provio/widgets/widgets_core.h"

namespace provio {

// Window class of the tip; its window text is the tip's text.
inline constexpr char kLineTipClassName[] = "ProvioLineTip";

// Window timers of the host (beside the toolbar's 1 and 2).
inline constexpr UINT_PTR kLineTipShowTimer = 11;
inline constexpr UINT_PTR kLineTipResetTimer = 12;
inline constexpr UINT_PTR kLineTipCheckTimer = 13;

// The line under the mouse: a key that tells it from every other line, its rectangle on the
// screen, and its tip (empty when the line shows its text whole).
struct TipLine {
    std::uintptr_t key = 0;
    RECT screen{};
    std::string tip;
};

class LineTips {
public:
    // The line under a screen point, or none.
    using Finder = std::function<std::optional<TipLine>(POINT screen)>;

    LineTips() = default;
    ~LineTips();
    LineTips(const LineTips&) = delete;
    LineTips& operator=(const LineTips&) = delete;

    void Attach(HWND host, Finder finder);
    // The host offers every message here; handles none exclusively.
    void Filter(UINT message, WPARAM wParam);
    // Removes a shown tip and forgets the line under the mouse.
    void Hide();
    HWND Window() const { return tip_; }

private:
    void OnSetCursor();
    void Apply(const widgets::TooltipActions& actions);
    void Show();
    void DestroyTip();
    std::optional<TipLine> LineUnderCursor() const;

    HWND host_ = nullptr;
    Finder finder_;
    widgets::TooltipTiming timing_;
    HWND tip_ = nullptr;
    suite::win32::Font font_;
    TipLine shown_;
};

// The line of the main window's lists under a point: either list, the same record's English
// and German lines in the tip.
std::optional<TipLine> ListLineAt(HWND englishList, HWND germanList, POINT screen);

// A static text of a dialog under a point (controls firstId ... lastId); its tip shows the
// English text and the German text `germanOf(id)`.
std::optional<TipLine> StaticTextAt(HWND dialog, int firstId, int lastId,
                                    const std::function<std::string(int id)>& germanOf, POINT screen);

}  // namespace provio
