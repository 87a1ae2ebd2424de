/*
 * Runs a dialog template modally and routes its messages to a C++ object that the caller keeps.
 * Run passes `this` as the creation parameter. Procedure attaches it to the window at
 * WM_INITDIALOG, records the handle and calls OnInit, and for later messages looks the object up
 * and hands them to Dispatch. Dispatch offers each message to OnMessage first, then draws the
 * attached picture buttons and routes commands to OnCommand. The object must outlive Run, because
 * the window holds only a pointer to it.
 */
#include "lexomo/ui/modal_dialog.h"

#include "common/win32/window_state.h"

namespace lexomo {

void SetWindowTextTo(HWND window, const std::string& text) { SetWindowTextA(window, text.c_str()); }

void CentreOverOwner(HWND window) {
    RECT area;
    HWND owner = GetWindow(window, GW_OWNER);
    // Without an owner, or when its rectangle cannot be read, the desktop work area is used
    // instead.
    if (!owner || !GetWindowRect(owner, &area)) SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    RECT own;
    GetWindowRect(window, &own);
    const int width = own.right - own.left;
    const int height = own.bottom - own.top;
    // For example, an area 800 wide and a window 300 wide give a left edge of 250; a window wider
    // than the area gets a negative offset and overhangs both sides evenly.
    SetWindowPos(window, nullptr, area.left + (area.right - area.left - width) / 2,
                 area.top + (area.bottom - area.top - height) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR ModalDialog::Run(HWND owner) {
    return DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(templateId_), owner, Procedure,
                           reinterpret_cast<LPARAM>(this));
}

PictureButton& ModalDialog::AttachPictureButton(int id, const std::string& name) {
    // Each button lives on the heap, so the returned reference stays valid when later buttons grow
    // the vector. Item needs window_, so this works only from OnInit onwards.
    buttons_.push_back(std::make_unique<PictureButton>(Item(id), name));
    return *buttons_.back();
}

INT_PTR CALLBACK ModalDialog::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // The caller keeps the dialog object; the window only points to it.
        auto* dialog = suite::win32::AttachDialogState<ModalDialog>(window, lParam);
        dialog->window_ = window;
        dialog->OnInit();
        return TRUE;
    }
    // Messages that arrive before WM_INITDIALOG find no object and get FALSE, which leaves them to
    // the default dialog handling.
    auto* dialog = suite::win32::StateOf<ModalDialog>(window);
    return dialog ? dialog->Dispatch(message, wParam, lParam) : FALSE;
}

INT_PTR ModalDialog::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result = 0;
    if (OnMessage(message, wParam, lParam, result)) {
        // The colour requests take their brush as the procedure's own result.
        if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) return result;
        // Every other handled message returns its result through DWLP_MSGRESULT, with TRUE as the
        // procedure's answer.
        SetWindowLongPtrA(window_, DWLP_MSGRESULT, result);
        return TRUE;
    }
    switch (message) {
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        for (const auto& button : buttons_) {
            if (button->Window() == item->hwndItem) {
                button->Draw(*item);
                return TRUE;
            }
        }
        // A draw request for a control that is not an attached picture button is left unhandled.
        return FALSE;
    }
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        if (OnCommand(id, HIWORD(wParam))) return TRUE;
        // The id becomes Run's return value, so Cancel yields IDCANCEL when no derived class
        // intervenes.
        if (id == IDOK || id == IDCANCEL) {
            End(id);
            return TRUE;
        }
        return FALSE;
    }
    }
    return FALSE;
}

}  // namespace lexomo
