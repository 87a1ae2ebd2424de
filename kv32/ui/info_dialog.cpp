#include "info_dialog.h"

#include "resource.h"

namespace kv32 {

namespace {

const char kInfoCaption[] = "Info - Zeichentabelle · 32-Bit";
// First line the version, then the credit lines, each after a single CR.
const char kVersionText[] = "KV32 Version 1.1\rResidente Zeichentabelle\rfür Windows 95 und NT";

INT_PTR CALLBACK InfoDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        const std::string& hotkeyText = *reinterpret_cast<const std::string*>(lParam);
        CenterOnWorkArea(dialog);
        SetWindowTextA(dialog, kInfoCaption);
        SetDlgItemTextA(dialog, IDC_INFO_VERSION, kVersionText);
        std::string hotkey = "KV32 arbeitet unsichtbar im Hintergrund und kann jederzeit mit der "
                             "Tastenkombination " + hotkeyText + " aktiviert werden.";
        SetDlgItemTextA(dialog, IDC_INFO_HOTKEY, hotkey.c_str());
        MessageBeep(MB_ICONASTERISK);
        return TRUE;
    }
    case WM_COMMAND:
        if (wParam == IDOK || wParam == IDCANCEL) EndDialog(dialog, static_cast<INT_PTR>(wParam));
        return FALSE;
    default:
        return FALSE;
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
    int x = work.left + ((work.right - work.left) - client.right) / 2;
    int y = work.top + ((work.bottom - work.top) - client.bottom) / 2;
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

}  // namespace kv32
