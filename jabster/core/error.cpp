/*
 * Replaces only the first "%s" in a message pattern with the argument; a pattern without "%s"
 * comes back unchanged.
 */
#include "jabster/core/error.h"

namespace jabster {

std::string FormatMessage1(const char* pattern, const std::string& argument) {
    std::string text(pattern);
    std::string::size_type at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, argument);
    return text;
}

}  // namespace jabster
