// The installer's modal dialogs, one entry point each. Every one returns the result flag of
// the step: true for OK (go on), false for Abbruch or the close command.
#pragma once

#include <windows.h>

#include <string>

namespace setup {

class Installation;

bool RunWillkommenDialog(HWND owner);
// Shows the destination and, on OK, replaces it with the one typed (ending with a backslash).
// OK on a text that names no destination ends the dialog as Abbruch does.
bool RunDestpathDialog(HWND owner, std::string& destination);
// Copies the file table while showing each file's name.
bool RunCopyDialog(HWND owner, Installation& installation);
void RunFehlerexitDialog(HWND owner);
void RunOkexitDialog(HWND owner);

// The procedures of the chain's dialogs are exported by name; the copy dialog's is the
// installer's own.
extern "C" __declspec(dllexport) INT_PTR CALLBACK
    DLGWillkommen(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
extern "C" __declspec(dllexport) INT_PTR CALLBACK
    DLGDestpath(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK DLGCopy(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
extern "C" __declspec(dllexport) INT_PTR CALLBACK
    DLGFehlerexit(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
extern "C" __declspec(dllexport) INT_PTR CALLBACK
    DLGOkexit(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The buttons and the close command of a message dialog: OK is 1, anything else 0.
INT_PTR CALLBACK ButtonsOnlyDialog(HWND dialog, UINT message, WPARAM wParam);

}  // namespace setup
