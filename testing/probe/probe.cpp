// A small program the harness tests drive: a dialog with texts from the resource script and
// from code, to prove that both arrive as Windows-1252 bytes.
#include <windows.h>

namespace {

const char kCodeText[] = "Grüße aus dem Code: ä ö ü Ä Ö Ü ß";

INT_PTR CALLBACK ProbeDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        SetDlgItemTextA(dialog, 102, kCodeText);
        SendDlgItemMessageA(dialog, 103, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Mäuse"));
        SendDlgItemMessageA(dialog, 103, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Füchse"));
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDCANCEL || LOWORD(wParam) == IDOK) {
            EndDialog(dialog, 7);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    INT_PTR result = DialogBoxParamA(instance, MAKEINTRESOURCEA(100), nullptr, ProbeDialog, 0);
    return static_cast<int>(result);
}
