// "Kopieren": the selected proverb as text on the clipboard, in the form the options choose.
#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>

#include "common/win32/clipboard.h"
#include "provio/ui/main_window_parts.h"
#include "provio/ui/program.h"
#include "provio/app/proverb_text.h"

namespace provio {

namespace {

// The block the program has always handed over: a fixed size, the text cut to leave room for
// its terminator and the rest zero.
constexpr size_t kClipboardBlockSize = 450;

}  // namespace

void CopySelected(MainWindow& w) {
    const int line = SelectedLine(w);
    if (line < 0) {
        ShowError(w.window, kNoRecordSelected);
        return;
    }
    Engine().DbRead(w.firstShown + line);
    const std::optional<std::string> text =
        CopyText(TheProgram().settings.CopyMode(), Engine().DbGetField(kFieldEnglish),
                 Engine().DbGetField(kFieldGerman));
    if (!text) {
        ShowError(w.window, kInternalError);
        return;
    }
    const size_t size = std::min(text->size(), kClipboardBlockSize - 1);
    suite::win32::PutOnClipboard(w.window, CF_TEXT, text->data(), size,
                                 suite::win32::ClipboardMode::Replace, kClipboardBlockSize);
}

}  // namespace provio
