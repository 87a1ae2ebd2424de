#include "setup/core/progman_command.h"

#include <initializer_list>

namespace setup {

namespace {

std::optional<std::string> Command(const char* name, std::initializer_list<std::string> arguments) {
    std::string command = std::string("[") + name + "(";
    bool first = true;
    for (const std::string& argument : arguments) {
        if (argument.find('"') != std::string::npos) return std::nullopt;
        if (!first) command += ',';
        command += '"' + argument + '"';
        first = false;
    }
    return command + ")]";
}

}  // namespace

std::optional<std::string> CreateGroupCommand(const std::string& group, const std::string& groupFile) {
    if (groupFile.empty()) return Command("CreateGroup", {group});
    return Command("CreateGroup", {group, groupFile});
}

std::optional<std::string> AddItemCommand(const std::string& commandLine, const std::string& title,
                                          const std::string& iconFile, unsigned iconIndex) {
    if (iconFile.empty()) return Command("AddItem", {commandLine, title});
    std::optional<std::string> command = Command("AddItem", {commandLine, title, iconFile});
    if (!command) return std::nullopt;
    // The icon index is a number and goes unquoted.
    command->insert(command->size() - 2, "," + std::to_string(iconIndex));
    return command;
}

}  // namespace setup
