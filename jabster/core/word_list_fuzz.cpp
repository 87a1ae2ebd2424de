// Word lists and settings values come from files anyone can edit: split and parse arbitrary
// bytes and check what the line rules promise.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "jabster/core/settings.h"
#include "jabster/core/word_list.h"

namespace {

// The lines, with one line end (CR LF, CR or LF) after each but perhaps the last, are the text
// up to its first NUL: no character lost, none doubled, and as many lines as the text has.
void CheckLines(const std::string& text) {
    const std::size_t visible = strnlen(text.c_str(), text.size());
    std::size_t at = 0;
    for (const std::string& line : jabster::SplitLines(text)) {
        if (at >= visible) abort();  // a line beyond the text
        if (line.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) abort();
        if (text.compare(at, line.size(), line) != 0) abort();
        at += line.size();
        if (at < visible && text[at] == '\r') ++at;
        if (at < visible && text[at] == '\n') ++at;
    }
    if (at != visible) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    CheckLines(text);

    if (std::optional<int> value = jabster::ParseInteger(text)) {
        // A decimal value reads back as itself.
        if (!text.empty() && text[0] >= '1' && text[0] <= '9' &&
            text.find_first_not_of("0123456789") == std::string::npos && std::to_string(*value) != text)
            abort();
    }
    return 0;
}
