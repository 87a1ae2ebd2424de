/*
 * Splits a table entry at its first two tildes into name, text and extra part, and joins text and
 * extra for display with two CRLF breaks between them.
 */
#include "quirkle/core/law_entry.h"

namespace quirkle {

std::optional<LawParts> SplitEntry(const std::string& entry) {
    size_t first = entry.find('~');
    if (first == std::string::npos) return std::nullopt;
    LawParts law;
    law.name = entry.substr(0, first);
    std::string rest = entry.substr(first + 1);
    size_t second = rest.find('~');
    // With one tilde the extra part stays empty: "a~b" gives name "a" and text "b".
    if (second == std::string::npos) {
        law.text = rest;
    } else {
        law.text = rest.substr(0, second);
        law.extra = rest.substr(second + 1);
    }
    return law;
}

std::string DisplayText(const LawParts& law) { return law.text + "\r\n\r\n" + law.extra; }

}  // namespace quirkle
