// The clipboard, read and written while a program under test may hold it for a moment.
#include "testing/harness/harness.h"

#include <cstring>
#include <stdexcept>

namespace wt {

namespace {
// The clipboard may be held briefly by the program under test.
bool OpenClipboardRetrying() {
    return WaitUntil([] { return OpenClipboard(nullptr) != FALSE; }, 3000);
}

std::string ClipboardFormatData(UINT format) {
    if (!OpenClipboardRetrying()) return {};
    std::string result;
    if (HANDLE data = GetClipboardData(format)) {
        if (const char* bytes = static_cast<const char*>(GlobalLock(data))) {
            SIZE_T size = GlobalSize(data);
            result.assign(bytes, strnlen(bytes, size));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return result;
}
}  // namespace

std::string ClipboardText() { return ClipboardFormatData(CF_TEXT); }

std::string ClipboardData(const std::string& registeredFormat) {
    return ClipboardFormatData(RegisterClipboardFormatA(registeredFormat.c_str()));
}

bool ClipboardHas(UINT format) { return IsClipboardFormatAvailable(format) != FALSE; }

void SetClipboardText(const std::string& text) {
    if (!OpenClipboardRetrying()) throw std::runtime_error("clipboard busy");
    ::EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
    SetClipboardData(CF_TEXT, memory);
    CloseClipboard();
}

void ClearClipboard() {
    if (OpenClipboardRetrying()) {
        ::EmptyClipboard();
        CloseClipboard();
    }
}

}  // namespace wt
