// DLG_COPY: shows each file while the file table is copied. The copy starts from a message the
// dialog posts itself, so the dialog is on the screen before the first file.
#include "setup/ui/dialogs.h"
#include "common/win32/dialog_colours.h"
#include "common/win32/window_state.h"
#include "setup/ui/installer.h"
#include "setup/resources/resource.h"

namespace setup {

namespace {

constexpr UINT kStartCopy = WM_USER + 5;  // 1029

void OnStartCopy(HWND dialog) {
    auto* installation = suite::win32::StateOf<Installation>(dialog);
    // The posted message comes before the modal loop's first idle moment, when a dialog is
    // shown, and before any paint message: show and paint the dialog, and what the destination
    // dialog left on the main window, now, as the copy holds the thread.
    ShowWindow(dialog, SW_SHOW);
    RedrawWindow(GetWindow(dialog, GW_OWNER), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    RedrawWindow(dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    HWND shown = GetDlgItem(dialog, IDC_COPY_FILE);
    const bool copied = installation->CopyFiles([&](const char* name) {
        SetWindowTextA(shown, name);
        UpdateWindow(shown);
    });
    EndDialog(dialog, copied ? 1 : 0);
}

}  // namespace

INT_PTR CALLBACK DLGCopy(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (INT_PTR brush = suite::win32::GreyDialogColours(message, wParam)) return brush;
    switch (message) {
    case WM_INITDIALOG:
        suite::win32::AttachDialogState<Installation>(dialog, lParam);
        SetDlgItemTextA(dialog, IDC_COPY_FILE, "");
        PostMessageA(dialog, kStartCopy, 0, 0);
        return TRUE;
    case kStartCopy: OnStartCopy(dialog); return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        break;
    case WM_CLOSE: EndDialog(dialog, 0); return TRUE;
    }
    return FALSE;
}

bool RunCopyDialog(HWND owner, Installation& installation) {
    return DialogBoxParamA(GetModuleHandleA(nullptr), "DLG_COPY", owner, DLGCopy,
                           reinterpret_cast<LPARAM>(&installation)) == 1;
}

}  // namespace setup
