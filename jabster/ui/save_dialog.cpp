#include "jabster/ui/save_dialog.h"

#include <commdlg.h>

#include "jabster/core/error.h"
#include "jabster/core/texts.h"
#include "jabster/ui/platform.h"

namespace jabster::ui {

namespace {

// The common dialog library is loaded when Save first needs it: it brings the printer spooler
// and its helpers with it, a noticeable part of the program's start-up otherwise.
using GetSaveFileNameProc = BOOL(WINAPI*)(OPENFILENAMEA*);

GetSaveFileNameProc SaveFileDialog() {
    static GetSaveFileNameProc proc = [] {
        HMODULE library = LoadLibraryA("comdlg32.dll");
        FARPROC found = library ? GetProcAddress(library, "GetSaveFileNameA") : nullptr;
        if (!found) throw Error(SystemErrorText(GetLastError()));
        return reinterpret_cast<GetSaveFileNameProc>(reinterpret_cast<void*>(found));
    }();
    return proc;
}

}  // namespace

bool RunSaveDialog1(HWND owner, std::string& path) {
    char file[MAX_PATH] = {};
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = text::kSaveFilter;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file;
    dialog.nMaxFile = sizeof file;
    dialog.lpstrTitle = text::kSaveTitle;
    dialog.lpstrDefExt = text::kSaveExtension;
    dialog.Flags =
        OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (!SaveFileDialog()(&dialog)) return false;
    path = file;
    return true;
}

}  // namespace jabster::ui
