/*
 * Subclasses an edit control so that its own procedure receives only the WM_CHAR messages that
 * IsDigitKey accepts.
 */
#include "lexomo/ui/digit_edit.h"

#include "common/win32/subclass.h"
#include "lexomo/core/options_rules.h"

namespace lexomo {
namespace {

LRESULT DigitsOnly(HWND, UINT message, WPARAM wParam, LPARAM lParam,
                   const suite::win32::PreviousProc& previous) {
    // Returning 0 swallows the character. Key-down messages still pass, so the Delete key keeps
    // working.
    if (message == WM_CHAR && !IsDigitKey(static_cast<unsigned char>(wParam))) return 0;
    return previous(message, wParam, lParam);
}

}  // namespace

void CDigitEdit::Attach(HWND edit) { suite::win32::Subclass(edit, DigitsOnly); }

}  // namespace lexomo
