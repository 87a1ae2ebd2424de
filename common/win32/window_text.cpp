/*
 * Reads a window's text into a std::string, either whole or cut to a limit.
 */
#include "common/win32/window_text.h"

#include <vector>

namespace suite::win32 {

std::string WindowText(HWND window) { return WindowText(window, GetWindowTextLengthA(window)); }

std::string WindowText(HWND window, int maxChars) {
    if (maxChars < 0) maxChars = 0;
    std::vector<char> buffer(static_cast<std::size_t>(maxChars) + 1, '\0');
    // The extra byte holds the terminator; a failed copy returns 0, which gives an empty string.
    const int copied = GetWindowTextA(window, buffer.data(), maxChars + 1);
    return std::string(buffer.data(), copied > 0 ? static_cast<std::size_t>(copied) : 0);
}

}  // namespace suite::win32
