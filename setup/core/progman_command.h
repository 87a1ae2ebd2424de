// The execute commands sent to Program Manager. Every text argument goes in double quotes, so
// a path holding ")", ",", "[" or "]" stays one argument and cannot end the command or add
// another. A double quote cannot be quoted in this syntax: an argument holding one (never a
// valid path) gives no command at all.
#pragma once

#include <optional>
#include <string>

namespace setup {

// "[CreateGroup("name")]", with the group file as second argument when one is given.
std::optional<std::string> CreateGroupCommand(const std::string& group,
                                              const std::string& groupFile = "");

struct ItemExtras {
    std::string iconFile;   // with its index, when not empty
    unsigned iconIndex = 0;
    // The working directory the item starts the program in, when not empty: without one the
    // program starts wherever its starter happens to be.
    std::string defaultDirectory;
};

// "[AddItem("command line","title")]"; the extras that are given follow in their places
// (icon file, icon index, x, y, default directory), the ones between them left empty.
std::optional<std::string> AddItemCommand(const std::string& commandLine, const std::string& title,
                                          const ItemExtras& extras = {});

}  // namespace setup
