// DLG_BEREINIGEN: counts the records flagged as deleted and asks before they are removed.
#include "provio/ui/dialog_common.h"
#include "provio/ui/dialogs.h"
#include "provio/ui/program.h"
#include "provio/app/proverb_text.h"
#include "provio/resources/resource.h"
#include "provio/app/texts.h"

namespace provio {

namespace {

// Reads record numbers upward from 0 until DbRead answers kNoRecord, and counts the ones that come
// back as kRecordDeleted. The end is found from the engine's answer, not from DbCount.
long CountFlagged() {
    LumbraEngine& engine = TheProgram().engine;
    long flagged = 0;
    for (int32_t n = 0;; ++n) {
        const int result = engine.DbRead(n);
        if (result == kNoRecord) break;
        if (result == kRecordDeleted) ++flagged;
    }
    return flagged;
}

// EndDialog only marks the dialog to close once its procedure returns. The command sent next is
// therefore still handled by DLGBereinigen, which shows the note box owned by the main window. The
// dialog's result is then 0.
void OnCountFlagged(HWND dialog) {
    const long flagged = CountFlagged();
    if (flagged == 0) {
        EndDialog(dialog, 0);
        SendMessageA(dialog, WM_COMMAND, IDM_NOTHING_TO_CLEAN, 0);
        return;
    }
    SetDlgItemTextA(dialog, IDC_CLEANUP_HEADING, kCleanupHeading);
    SetDlgItemTextA(dialog, IDC_CLEANUP_QUESTION, CleanupQuestion(flagged).c_str());
}

}  // namespace

INT_PTR CALLBACK DLGBereinigen(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (INT_PTR brush = suite::win32::GreyDialogColours(message, wParam)) return brush;
    switch (message) {
    case WM_INITDIALOG:
        SetDlgItemTextA(dialog, IDC_CLEANUP_HEADING, "");
        SetDlgItemTextA(dialog, IDC_CLEANUP_QUESTION, kCleanupCounting);
        // The count runs synchronously through a sent command while WM_INITDIALOG is handled,
        // before the dialog is placed over the main window.
        SendMessageA(dialog, WM_COMMAND, IDM_COUNT_FLAGGED, 0);
        PlaceOverMain(dialog);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDM_COUNT_FLAGGED: OnCountFlagged(dialog); return TRUE;
        case IDM_NOTHING_TO_CLEAN:
            MessageBoxA(TheProgram().mainWindow, LoadText(IDS_NOTHING_TO_CLEAN, kStringLineRoom).c_str(),
                        kNoteTitle, MB_OK | MB_ICONERROR);
            return TRUE;
        // Only OK gives 1, which the caller takes as agreement to remove the flagged records.
        // Cancel and the nothing-flagged case both give 0.
        case IDOK: EndDialog(dialog, 1); return TRUE;
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        }
        break;
    }
    return FALSE;
}

INT_PTR RunCleanupDialog(HWND owner) {
    return DialogBoxParamA(TheProgram().instance, "DLG_BEREINIGEN", owner, DLGBereinigen, 0);
}

}  // namespace provio
