// Word lists and settings values come from files anyone can edit: split and parse arbitrary
// bytes and check what the line rules promise.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "jabster/core/settings.h"
#include "jabster/core/word_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    size_t visible = strnlen(text.c_str(), text.size());
    size_t total = 0;
    for (const std::string& line : jabster::SplitLines(text)) {
        if (line.find_first_of("\r\n") != std::string::npos) abort();
        if (line.find('\0') != std::string::npos) abort();
        total += line.size();
    }
    if (total > visible) abort();

    if (std::optional<int> value = jabster::ParseInteger(text)) {
        // A decimal value reads back as itself.
        if (!text.empty() && text[0] >= '1' && text[0] <= '9' &&
            text.find_first_not_of("0123456789") == std::string::npos && std::to_string(*value) != text)
            abort();
    }
    return 0;
}
