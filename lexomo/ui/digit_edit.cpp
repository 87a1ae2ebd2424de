#include "lexomo/ui/digit_edit.h"

#include "lexomo/core/options_rules.h"

namespace lexomo {
namespace {

constexpr const char* kPreviousProc = "LexomoDigitEditPrevious";

LRESULT CALLBACK DigitEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    auto previous = reinterpret_cast<WNDPROC>(GetPropA(edit, kPreviousProc));
    if (message == WM_CHAR && !IsDigitKey(static_cast<unsigned char>(wParam))) return 0;
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
        RemovePropA(edit, kPreviousProc);
    }
    return CallWindowProcA(previous, edit, message, wParam, lParam);
}

}  // namespace

void CDigitEdit::Attach(HWND edit) {
    SetPropA(edit, kPreviousProc, reinterpret_cast<HANDLE>(GetWindowLongPtrA(edit, GWLP_WNDPROC)));
    SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DigitEditProc));
}

}  // namespace lexomo
