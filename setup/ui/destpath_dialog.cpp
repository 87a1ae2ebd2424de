// DLG_DESTPATH: where the program goes. The field starts with the current destination; OK takes
// what was typed and makes it end with a backslash, or, when it names no absolute path with a
// drive letter, ends the dialog as Abbruch does: the failure message follows, nothing is created.
#include <optional>

#include "setup/ui/dialogs.h"
#include "common/win32/dialog_colours.h"
#include "common/win32/window_state.h"
#include "setup/core/install_plan.h"
#include "setup/resources/resource.h"

namespace setup {

namespace {

std::string TypedPath(HWND dialog) {
    char text[kDestinationInputLimit + 1] = {};
    GetDlgItemTextA(dialog, IDC_DESTPATH_PATH, text, sizeof text);
    return text;
}

}  // namespace

INT_PTR CALLBACK DLGDestpath(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (INT_PTR brush = suite::win32::GreyDialogColours(message, wParam)) return brush;
    switch (message) {
    case WM_INITDIALOG: {
        const auto* destination = suite::win32::AttachDialogState<std::string>(dialog, lParam);
        SendDlgItemMessageA(dialog, IDC_DESTPATH_PATH, EM_LIMITTEXT, kDestinationInputLimit, 0);
        SetDlgItemTextA(dialog, IDC_DESTPATH_PATH, destination->c_str());
        return TRUE;
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK: {
            auto* destination = suite::win32::StateOf<std::string>(dialog);
            const std::optional<std::string> accepted = AcceptDestination(TypedPath(dialog));
            if (accepted) *destination = *accepted;
            EndDialog(dialog, accepted ? 1 : 0);
            return TRUE;
        }
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        }
        break;
    case WM_CLOSE: EndDialog(dialog, 0); return TRUE;
    }
    return FALSE;
}

bool RunDestpathDialog(HWND owner, std::string& destination) {
    return DialogBoxParamA(GetModuleHandleA(nullptr), "DLG_DESTPATH", owner, DLGDestpath,
                           reinterpret_cast<LPARAM>(&destination)) == 1;
}

}  // namespace setup
