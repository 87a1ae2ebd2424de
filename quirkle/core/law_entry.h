// One entry of the law table: name "~" text, optionally followed by "~" and an extra part.
#pragma once

#include <optional>
#include <string>

namespace quirkle {

// The longest entry the table may hold.
constexpr size_t kMaxEntryLength = 255;

struct LawParts {
    std::string name;
    std::string text;
    std::string extra;
};

// Splits an entry at its first and second "~"; a third "~" stays inside the extra part.
// An entry without any "~" is not a law: nullopt.
std::optional<LawParts> SplitEntry(const std::string& entry);

// What the text label shows: the text, two line breaks (always), then the extra part.
std::string DisplayText(const LawParts& law);

}  // namespace quirkle
