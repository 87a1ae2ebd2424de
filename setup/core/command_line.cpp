/*
 * Parses the installer's arguments in two passes. AsksForSilence looks for any word starting with
 * "/S", in either case. Only if one is found does SilentDestination demand the exact form: leading
 * blanks, "/S", blanks, then either the end of the line or "/D=" followed by the path.
 * ParseCommandLine turns the result into Dialogs, Silent or Unreadable.
 */
#include "setup/core/command_line.h"

#include <cctype>
#include <optional>

#include "setup/core/install_plan.h"

namespace setup {

namespace {

bool StartsWithNoCase(const std::string& text, std::size_t at, const char* prefix) {
    for (std::size_t i = 0; prefix[i]; ++i) {
        if (at + i >= text.size()) return false;
        // Only the text is upper-cased, so every prefix must be written in capitals.
        if (std::toupper(static_cast<unsigned char>(text[at + i])) != prefix[i]) return false;
    }
    return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Any word of the line, quoted or glued to another switch, that starts with "/S".
bool AsksForSilence(const std::string& arguments) {
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        // A quote also starts a word, so "\"/S\"" counts as asking for silence.
        const bool wordStart = at == 0 || IsBlank(arguments[at - 1]) || arguments[at - 1] == '"';
        if (wordStart && StartsWithNoCase(arguments, at, "/S")) return true;
    }
    return false;
}

std::optional<std::string> SilentDestination(const std::string& arguments) {
    std::size_t at = 0;
    while (at < arguments.size() && IsBlank(arguments[at])) ++at;
    if (!StartsWithNoCase(arguments, at, "/S")) return std::nullopt;
    at += 2;
    // "/S" must be followed by a blank or the end of the line.
    if (at < arguments.size() && !IsBlank(arguments[at])) return std::nullopt;  // "/SX", "/S/D="
    while (at < arguments.size() && IsBlank(arguments[at])) ++at;
    // A bare "/S" installs into the default destination.
    if (at == arguments.size()) return std::string(kDefaultDestination);
    if (!StartsWithNoCase(arguments, at, "/D=")) return std::nullopt;

    std::string path = arguments.substr(at + 3);
    while (!path.empty() && IsBlank(path.back())) path.pop_back();
    // One pair of quotes is removed after trailing blanks are trimmed, so "\"C:\\a b\" " becomes
    // C:\a b.
    if (path.size() >= 2 && path.front() == '"' && path.back() == '"') {
        path = path.substr(1, path.size() - 2);
    }
    // "/D=" with nothing, only blanks, or an empty pair of quotes yields no destination, so the
    // line is Unreadable.
    if (path.empty()) return std::nullopt;
    return path;
}

}  // namespace

Invocation ParseCommandLine(const std::string& arguments) {
    if (!AsksForSilence(arguments)) return {Invocation::Kind::Dialogs, ""};
    if (std::optional<std::string> destination = SilentDestination(arguments)) {
        return {Invocation::Kind::Silent, *destination};
    }
    return {Invocation::Kind::Unreadable, ""};
}

}  // namespace setup
