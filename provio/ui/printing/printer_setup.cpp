// Command 1006: the system's print set-up dialog chooses the current printer.
#include <windows.h>

#include <commdlg.h>

#include <cstring>

#include "provio/ui/printing/printing.h"
#include "provio/ui/program.h"
#include "provio/app/texts.h"

namespace provio {

namespace {

using PrintDialogFunction = BOOL(WINAPI*)(PRINTDLGA*);

// The common dialogs library pulls in the print spooler, and loading the spooler takes stock
// of the system's printers: that is done when the set-up is first asked for, not at every start.
PrintDialogFunction PrintDialog() {
    static const PrintDialogFunction function = [] {
        HMODULE library = LoadLibraryA("comdlg32.dll");
        return library ? reinterpret_cast<PrintDialogFunction>(
                             reinterpret_cast<void*>(GetProcAddress(library, "PrintDlgA")))
                       : nullptr;
    }();
    return function;
}

}  // namespace

void PrinterSetup(HWND owner) {
    PrintState& s = ThePrintState();
    if (PrintJobRunning()) return;
    PRINTDLGA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.hDevMode = s.settingsBlock;
    dialog.Flags = PD_PRINTSETUP;
    dialog.nCopies = 1;
    dialog.nFromPage = 1;
    dialog.nToPage = 1;
    const PrintDialogFunction printDialog = PrintDialog();
    if (!printDialog || !printDialog(&dialog)) return;

    if (dialog.hDevNames) {
        if (auto* names = static_cast<const DEVNAMES*>(GlobalLock(dialog.hDevNames))) {
            const char* base = reinterpret_cast<const char*>(names);
            s.driver = base + names->wDriverOffset;
            s.device = base + names->wDeviceOffset;
            s.port = base + names->wOutputOffset;
            GlobalUnlock(dialog.hDevNames);
        }
        GlobalFree(dialog.hDevNames);
    }
    if (!dialog.hDevMode) {
        MessageBoxA(owner, kPrinterSetupUnsupported, kPrinterSetupTitle, MB_OK | MB_ICONERROR);
    }
    if (s.settingsBlock && s.settingsBlock != dialog.hDevMode) GlobalFree(s.settingsBlock);
    s.settingsBlock = dialog.hDevMode;
    if (s.settingsBlock) {
        if (auto* mode = static_cast<DEVMODEA*>(GlobalLock(s.settingsBlock))) {
            std::memset(mode->dmDeviceName, 0, sizeof mode->dmDeviceName);
            std::strncpy(reinterpret_cast<char*>(mode->dmDeviceName), s.device.c_str(),
                         sizeof mode->dmDeviceName - 1);
            GlobalUnlock(s.settingsBlock);
        }
    }
}

}  // namespace provio
