/*
 * Shows the modal info dialog and centres windows on the work area. RunInfoDialog passes the hot
 * key text by address as the dialog's creation parameter, and InfoDialogProc reads it only in
 * WM_INITDIALOG. The address stays valid there because DialogBoxParamA does not return until
 * EndDialog has ended the dialog.
 */
#include "kv32/ui/info_dialog.h"

#include "kv32/resources/resource.h"
#include "kv32/core/texts.h"

namespace kv32 {

namespace {

INT_PTR CALLBACK InfoDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        const std::string& hotkeyText = *reinterpret_cast<const std::string*>(lParam);
        CenterOnWorkArea(dialog);
        SetWindowTextA(dialog, kInfoCaption);
        SetDlgItemTextA(dialog, IDC_INFO_VERSION, kVersionText);
        std::string hotkey = kHotkeyInfoStart + hotkeyText + kHotkeyInfoEnd;
        SetDlgItemTextA(dialog, IDC_INFO_HOTKEY, hotkey.c_str());
        MessageBeep(MB_ICONASTERISK);
        return TRUE;
    }
    case WM_COMMAND:
        // The whole wParam is compared, so only commands whose notification word is zero end the
        // dialog. Button clicks and Enter or Escape in the dialog send such commands, and
        // DialogBoxParamA returns the closing id.
        if (wParam == IDOK || wParam == IDCANCEL) EndDialog(dialog, static_cast<INT_PTR>(wParam));
        return FALSE;
    default: return FALSE;
    }
}

}  // namespace

void RunInfoDialog(HINSTANCE instance, HWND owner, const std::string& hotkeyText) {
    DialogBoxParamA(instance, "H", owner, InfoDialogProc, reinterpret_cast<LPARAM>(&hotkeyText));
}

void CenterOnWorkArea(HWND window) {
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    RECT client;
    GetClientRect(window, &client);
    // The client size stands for the window's size. Example: a work area from 0 to 1920 and a
    // client width of 400 give x = 0 + (1920 - 400) / 2 = 760.
    int x = work.left + ((work.right - work.left) - client.right) / 2;
    int y = work.top + ((work.bottom - work.top) - client.bottom) / 2;
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

}  // namespace kv32
