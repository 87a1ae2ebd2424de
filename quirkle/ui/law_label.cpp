/*
 * Implements the label window class. Each label gets a heap LabelState at WM_NCCREATE, which is
 * deleted at WM_NCDESTROY. CreateLawLabel passes the alignment in through the create parameter,
 * and SetLabelLook swaps the font and colour and then repaints. Painting first copies the parent's
 * background and then draws the window text over it transparently, with word wrap and no '&'
 * prefix handling.
 */
#include "quirkle/ui/law_label.h"

#include <string>

#include "common/win32/gdi.h"
#include "common/win32/parent_background.h"
#include "common/win32/window_class.h"
#include "common/win32/window_state.h"
#include "common/win32/window_text.h"

namespace quirkle {

namespace {

// Per-label look, reached through StateOf on every paint; font stays null until SetLabelLook gives
// one.
struct LabelState {
    HFONT font = nullptr;
    COLORREF color = 0;
    UINT format = DT_LEFT;
};

LabelState* StateOf(HWND label) { return suite::win32::StateOf<LabelState>(label); }

void OnPaint(HWND label) {
    suite::win32::PaintDc dc(label);
    suite::win32::PaintParentBackground(label, dc);
    LabelState* state = StateOf(label);
    RECT area;
    GetClientRect(label, &area);
    {
        // The inner block ends the font selection before the PaintDc goes out of scope, so the
        // device context gets its own font back first.
        suite::win32::Selection font(dc, state->font);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, state->color);
        std::string text = suite::win32::WindowText(label);
        DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &area,
                  state->format | DT_WORDBREAK | DT_NOPREFIX);
    }
}

LRESULT CALLBACK LabelProc(HWND label, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE: {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        auto* state = new LabelState;
        // The alignment arrives as the pointer value CreateLawLabel put in lpCreateParams and is
        // cast back to a UINT here.
        state->format = static_cast<UINT>(reinterpret_cast<UINT_PTR>(create->lpCreateParams));
        // Default colour until SetLabelLook replaces it.
        state->color = GetSysColor(COLOR_WINDOWTEXT);
        suite::win32::AttachState(label, state);
        break;
    }
    case WM_NCDESTROY: suite::win32::DeleteState<LabelState>(label); break;
    case WM_ERASEBKGND: return 1;  // painted with the parent's background in WM_PAINT
    case WM_PAINT: OnPaint(label); return 0;
    case WM_SETTEXT: {
        // The default procedure stores the text first, so that the repaint triggered below reads
        // the new text through WindowText.
        LRESULT result = DefWindowProcA(label, message, wParam, lParam);
        InvalidateRect(label, nullptr, TRUE);
        return result;
    }
    case WM_GETFONT: return reinterpret_cast<LRESULT>(StateOf(label)->font);
    // Mouse input falls through to the parent window beneath the label.
    case WM_NCHITTEST: return HTTRANSPARENT;
    }
    return DefWindowProcA(label, message, wParam, lParam);
}

}  // namespace

bool RegisterLawLabelClass(HINSTANCE instance) {
    return suite::win32::RegisterWindowClass(instance, kLabelClass, LabelProc);
}

HWND CreateLawLabel(HWND parent, int id, UINT format) {
    // The size is zero until the owner places the label; the module instance is taken from the
    // parent window.
    return CreateWindowExA(0, kLabelClass, "", WS_CHILD, 0, 0, 0, 0, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(parent, GWLP_HINSTANCE)),
                           reinterpret_cast<void*>(static_cast<UINT_PTR>(format)));
}

void SetLabelLook(HWND label, HFONT font, COLORREF color) {
    LabelState* state = StateOf(label);
    state->font = font;
    state->color = color;
    // Repaints so the new font and colour show at once.
    InvalidateRect(label, nullptr, TRUE);
}

}  // namespace quirkle
