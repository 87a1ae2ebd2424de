// A small program the harness tests drive: a dialog with texts from the resource script and
// from code, to prove that both arrive as Windows-1252 bytes, and two buttons that take their
// time or open a modal loop, to prove that a click returns once it was handled, and a dialog
// that takes messages sent to its thread while it is being destroyed.
#include <windows.h>

namespace {

const char kCodeText[] = "Grüße aus dem Code: ä ö ü Ä Ö Ü ß";

// Destroying a window can take messages sent from other threads on the way (Wine's activation
// hand-over does): this dialog answers them for a while from WM_DESTROY, after it was hidden and
// before its caller has the result.
void AnswerSentMessagesFor(DWORD ms) {
    const DWORD start = GetTickCount();
    for (DWORD waited = 0; waited < ms; waited = GetTickCount() - start) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, ms - waited, QS_SENDMESSAGE);
        MSG message;
        PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}

INT_PTR CALLBACK SlowEndDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(dialog, IDOK);
        return TRUE;
    case WM_DESTROY: AnswerSentMessagesFor(1000); return TRUE;
    }
    return FALSE;
}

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
        case 107:
            DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(110), dialog, SlowEndDialog, 0);
            SetDlgItemTextA(dialog, 105, "Ende behandelt");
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
