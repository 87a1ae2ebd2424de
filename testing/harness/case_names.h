// Readable names for the cases of a parameterised GoogleTest: without them a case is shown by
// its number and the raw bytes of its parameter, and a failure does not say which case it was.
//   INSTANTIATE_TEST_SUITE_P(Cases, FooTest, Values(...),
//                            wt::CaseNames([](const FooCase& c) { return c.input; }));
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>

namespace wt {

// "<index>_<text>" with every run of characters other than letters and digits made one '_'
// (GoogleTest allows nothing else), cut to a readable length. The index keeps names unique.
inline std::string CaseName(size_t index, const std::string& text) {
    std::string name = std::to_string(index);
    bool gap = true;
    for (unsigned char c : text) {
        if (name.size() >= 48) break;
        if (std::isalnum(c) && c < 0x80) {
            if (gap) name += '_';
            name += static_cast<char>(c);
            gap = false;
        } else {
            gap = true;
        }
    }
    return name;
}

// A name generator from a function that describes a case in a few words (any streamable value).
template <typename Describe>
auto CaseNames(Describe describe) {
    return [describe](const auto& info) {
        std::ostringstream text;
        text << describe(info.param);
        return CaseName(info.index, text.str());
    };
}

}  // namespace wt
