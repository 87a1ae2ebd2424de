// DLG_PARAMETER: copy mode, the texts of the printed sheets and the group names.
#include "provio/ui/dialog_common.h"
#include "provio/ui/dialogs.h"
#include "provio/app/groups.h"
#include "provio/ui/program.h"
#include "provio/resources/resource.h"
#include "provio/app/texts.h"

namespace provio {

namespace {

using namespace settings_field;

// A group name is up to 10 characters, typed and read alike (its field in the settings record
// has 15 bytes). The sheet texts are typed up to 78 characters and read with room for 79, all
// that a text of the settings record keeps before its ending zero.
constexpr int kGroupNameLimit = 10;
constexpr int kSheetTextLimit = 78;
constexpr int kSheetTextRoom = kStringLineRoom;

struct SheetText {
    int control;
    size_t offset;
};
constexpr SheetText kSheetTexts[] = {
    {IDC_OPTIONS_FOOTER, kFooter},
    {IDC_OPTIONS_TASK_TITLE, kTaskTitle},
    {IDC_OPTIONS_BOOKMARK_TITLE, kBookmarkTitle},
};

int CopyModeButton(int32_t mode) {
    switch (mode) {
    case 1: return IDC_OPTIONS_COPY_ENGLISH;
    case 2: return IDC_OPTIONS_COPY_GERMAN;
    default: return IDC_OPTIONS_COPY_ALL;
    }
}

void Fill(HWND dialog) {
    const SettingsRecord& settings = TheProgram().settings;
    CheckRadioButton(dialog, IDC_OPTIONS_COPY_ENGLISH, IDC_OPTIONS_COPY_ALL,
                     CopyModeButton(settings.CopyMode()));
    for (const SheetText& text : kSheetTexts) {
        SendDlgItemMessageA(dialog, text.control, EM_LIMITTEXT, kSheetTextLimit, 0);
        SetDlgItemTextA(dialog, text.control, settings.Text(text.offset, kTextWidth).c_str());
    }
    for (int i = 0; i < kGroupCount; ++i) {
        SendDlgItemMessageA(dialog, kGroupCheckIds[i], EM_LIMITTEXT, kGroupNameLimit, 0);
        SetDlgItemTextA(dialog, kGroupCheckIds[i], settings.GroupName(i).c_str());
    }
}

void TakeOver(HWND dialog) {
    SettingsRecord& settings = TheProgram().settings;
    int32_t mode = 0;
    if (IsDlgButtonChecked(dialog, IDC_OPTIONS_COPY_ENGLISH) == BST_CHECKED) mode = 1;
    if (IsDlgButtonChecked(dialog, IDC_OPTIONS_COPY_GERMAN) == BST_CHECKED) mode = 2;
    settings.SetCopyMode(mode);
    for (const SheetText& text : kSheetTexts) {
        settings.SetText(text.offset, kTextWidth, ControlText(dialog, text.control, kSheetTextRoom));
    }
    for (int i = 0; i < kGroupCount; ++i) {
        settings.SetGroupName(i, ControlText(dialog, kGroupCheckIds[i], kGroupNameLimit));
    }
}

}  // namespace

INT_PTR CALLBACK DLGParameter(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (INT_PTR brush = suite::win32::GreyDialogColours(message, wParam)) return brush;
    switch (message) {
    case WM_INITDIALOG:
        Fill(dialog);
        PlaceOverMain(dialog);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            TakeOver(dialog);
            EndDialog(dialog, 1);
            return TRUE;
        case IDCANCEL: EndDialog(dialog, 1); return TRUE;
        case IDC_HELP_BUTTON: HelpTopic(dialog, kHelpOptions); return TRUE;
        }
        break;
    }
    return FALSE;
}

INT_PTR RunOptionsDialog(HWND owner) {
    return DialogBoxParamA(TheProgram().instance, "DLG_PARAMETER", owner, DLGParameter, 0);
}

}  // namespace provio
