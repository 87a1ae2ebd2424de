// The vocabulary commands of the menus: each starts an exercise on the set of its key.
#pragma once

#include <cstdint>
#include <string>

namespace lexomo {

struct VocabularyCommand {
    std::uint16_t id;
    const char* setKey;
};

// The set key of a menu command, or empty when the command is not a vocabulary command.
std::string SetKeyOfCommand(unsigned commandId);

// All vocabulary commands in menu order.
const VocabularyCommand* VocabularyCommandsBegin();
const VocabularyCommand* VocabularyCommandsEnd();

}  // namespace lexomo
