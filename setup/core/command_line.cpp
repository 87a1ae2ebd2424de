#include "setup/core/command_line.h"

#include <cctype>

#include "setup/core/install_plan.h"

namespace setup {

namespace {

bool StartsWithNoCase(const std::string& text, std::size_t at, const char* prefix) {
    for (std::size_t i = 0; prefix[i]; ++i) {
        if (at + i >= text.size()) return false;
        if (std::toupper(static_cast<unsigned char>(text[at + i])) != prefix[i]) return false;
    }
    return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::optional<SilentRun> ParseCommandLine(const std::string& arguments) {
    std::size_t at = 0;
    while (at < arguments.size() && IsBlank(arguments[at])) ++at;
    if (!StartsWithNoCase(arguments, at, "/S")) return std::nullopt;
    at += 2;
    if (at < arguments.size() && !IsBlank(arguments[at])) return std::nullopt;  // "/SX"
    while (at < arguments.size() && IsBlank(arguments[at])) ++at;
    if (at == arguments.size()) return SilentRun{kDefaultDestination};
    if (!StartsWithNoCase(arguments, at, "/D=")) return std::nullopt;

    std::string path = arguments.substr(at + 3);
    while (!path.empty() && IsBlank(path.back())) path.pop_back();
    if (path.size() >= 2 && path.front() == '"' && path.back() == '"') {
        path = path.substr(1, path.size() - 2);
    }
    if (path.empty()) return std::nullopt;
    return SilentRun{path};
}

}  // namespace setup
