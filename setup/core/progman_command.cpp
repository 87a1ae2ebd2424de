#include "setup/core/progman_command.h"

#include <vector>

namespace setup {

namespace {

// Adds the text in double quotes; false for a text that holds one.
bool AddQuoted(std::vector<std::string>& arguments, const std::string& text) {
    if (text.find('"') != std::string::npos) return false;
    arguments.push_back('"' + text + '"');
    return true;
}

// The arguments as they go into the command: quoted texts, numbers, or nothing.
std::string Command(const char* name, const std::vector<std::string>& arguments) {
    std::string command = std::string("[") + name + "(";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) command += ',';
        command += arguments[i];
    }
    return command + ")]";
}

}  // namespace

std::optional<std::string> CreateGroupCommand(const std::string& group, const std::string& groupFile) {
    std::vector<std::string> arguments;
    if (!AddQuoted(arguments, group)) return std::nullopt;
    if (!groupFile.empty() && !AddQuoted(arguments, groupFile)) return std::nullopt;
    return Command("CreateGroup", arguments);
}

std::optional<std::string> AddItemCommand(const std::string& commandLine, const std::string& title,
                                          const ItemExtras& extras) {
    std::vector<std::string> arguments;
    if (!AddQuoted(arguments, commandLine) || !AddQuoted(arguments, title)) return std::nullopt;
    if (!extras.iconFile.empty()) {
        if (!AddQuoted(arguments, extras.iconFile)) return std::nullopt;
        arguments.push_back(std::to_string(extras.iconIndex));  // a number goes unquoted
    }
    if (!extras.defaultDirectory.empty()) {
        arguments.resize(6);  // icon file, icon index, x and y before it, empty where not given
        if (!AddQuoted(arguments, extras.defaultDirectory)) return std::nullopt;
    }
    return Command("AddItem", arguments);
}

}  // namespace setup
