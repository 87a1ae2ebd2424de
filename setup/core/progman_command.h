// The execute commands sent to Program Manager. Every argument goes in double quotes, so a
// path holding ")", ",", "[" or "]" stays one argument and cannot end the command or add
// another. A double quote cannot be quoted in this syntax: an argument holding one (never a
// valid path) gives no command at all.
#pragma once

#include <optional>
#include <string>

namespace setup {

// "[CreateGroup("name")]", with the group file as second argument when one is given.
std::optional<std::string> CreateGroupCommand(const std::string& group,
                                              const std::string& groupFile = "");

// "[AddItem("command line","title")]"; with an icon file, also the file and its index.
std::optional<std::string> AddItemCommand(const std::string& commandLine, const std::string& title,
                                          const std::string& iconFile = "", unsigned iconIndex = 0);

}  // namespace setup
