/*
 * Splits text into lines, scanning characters only up to the text's first NUL.
 */
#include "jabster/core/word_list.h"

#include <cstring>

namespace jabster {

std::vector<std::string> SplitLines(const std::string& text) {
    const char* at = text.data();
    // strnlen stops at the first NUL, or at size() if there is none.
    const char* end = at + strnlen(at, text.size());
    std::vector<std::string> lines;
    while (at < end) {
        const char* start = at;
        while (at < end && *at != '\r' && *at != '\n') ++at;
        lines.emplace_back(start, at);
        // At most one CR and then one LF are skipped, so "a\n\rb" gives "a", "", "b".
        if (at < end && *at == '\r') ++at;
        if (at < end && *at == '\n') ++at;
    }
    return lines;
}

}  // namespace jabster
