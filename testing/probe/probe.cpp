// A small program the harness tests drive: a dialog with texts from the resource script and
// from code, to prove that both arrive as Windows-1252 bytes, and two buttons that take their
// time or open a modal loop, to prove that a click returns once it was handled.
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
        switch (LOWORD(wParam)) {
        case IDCANCEL:
        case IDOK:
            EndDialog(dialog, 7);
            return TRUE;
        case 104:  // a handler slower than any pause a test might take instead of waiting
            Sleep(600);
            SetDlgItemTextA(dialog, 105, "erledigt");
            return TRUE;
        case 106:
            MessageBoxA(dialog, "Modal", "Probe-Hinweis", MB_OK);
            SetDlgItemTextA(dialog, 105, "Hinweis geschlossen");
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
