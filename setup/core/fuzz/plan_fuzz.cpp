// Any command line or typed destination: it is refused, or it gives a plan that stays below the
// destination on its drive and Program Manager commands that read back as exactly the designed
// commands, the destination one argument of them. The commands are read back the way Program
// Manager reads them: "[name(arg,arg,...)]", an argument in double quotes running to the next one.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "setup/core/command_line.h"
#include "setup/core/install_plan.h"
#include "setup/core/progman_command.h"

namespace {

void Require(bool holds) {
    if (!holds) __builtin_trap();
}

struct Argument {
    bool quoted = false;
    std::string text;
    bool operator==(const Argument& other) const { return quoted == other.quoted && text == other.text; }
};

struct Command {
    std::string name;
    std::vector<Argument> arguments;
};

// All the commands of an execute string; nothing when it is not a sequence of whole commands.
std::optional<std::vector<Command>> ReadCommands(const std::string& text) {
    std::vector<Command> commands;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] != '[') return std::nullopt;
        const std::size_t open = text.find('(', at);
        if (open == std::string::npos) return std::nullopt;
        Command command{text.substr(at + 1, open - at - 1), {}};
        at = open + 1;
        for (;;) {
            Argument argument;
            if (at < text.size() && text[at] == '"') {
                const std::size_t close = text.find('"', at + 1);
                if (close == std::string::npos) return std::nullopt;
                argument = {true, text.substr(at + 1, close - at - 1)};
                at = close + 1;
            } else {
                const std::size_t end = text.find_first_of(",)", at);
                if (end == std::string::npos) return std::nullopt;
                argument = {false, text.substr(at, end - at)};
                at = end;
            }
            if (at >= text.size()) return std::nullopt;
            command.arguments.push_back(argument);
            if (text[at] == ')') break;
            if (text[at] != ',') return std::nullopt;
            ++at;
        }
        if (at + 1 >= text.size() || text[at + 1] != ']') return std::nullopt;
        at += 2;
        commands.push_back(command);
    }
    return commands;
}

// The one command of the text, which must be NAME with exactly these arguments.
void RequireCommand(const std::string& text, const char* name, const std::vector<Argument>& arguments) {
    const std::optional<std::vector<Command>> commands = ReadCommands(text);
    Require(commands && commands->size() == 1);
    Require((*commands)[0].name == name && (*commands)[0].arguments == arguments);
}

// The item for a destination as the installer adds it: refused (a double quote in it) or exact.
void CheckItemCommands(const std::string& destination) {
    const std::string commandLine = setup::ItemCommandLine(destination);
    const std::string directory = setup::ItemDirectory(destination);
    const std::optional<std::string> item =
        setup::AddItemCommand(commandLine, setup::kItemTitle, {"", 0, directory});
    Require(item.has_value() == (destination.find('"') == std::string::npos));
    if (item) {
        std::vector<Argument> expected{{true, commandLine}, {true, setup::kItemTitle}};
        // Icon file, icon index, x and y stay empty before the directory; without a directory (only
        // for an empty destination) the item ends after its title.
        if (!directory.empty()) expected.insert(expected.end(), {{}, {}, {}, {}, {true, directory}});
        RequireCommand(*item, "AddItem", expected);
    }
    const std::optional<std::string> group = setup::CreateGroupCommand(destination);
    Require(group.has_value() == (destination.find('"') == std::string::npos));
    if (group) RequireCommand(*group, "CreateGroup", {{true, destination}});
}

bool IsForbiddenInFolder(char c) {
    return static_cast<unsigned char>(c) < 0x20 || std::string("<>:\"/|?*").find(c) != std::string::npos;
}

// An accepted destination: "X:\" and folder names, each ended by a backslash, none that
// Windows would change; the plan creates exactly its folders, outermost first, and copies
// every file of the program into it, never elsewhere.
void CheckAccepted(const std::string& destination) {
    Require(destination.size() >= 3 && destination.size() <= setup::kDestinationInputLimit + 1);
    Require(std::isalpha(static_cast<unsigned char>(destination[0])) && destination[1] == ':' &&
            destination[2] == '\\' && destination.back() == '\\');
    std::vector<std::string> folders;
    for (std::size_t start = 3; start < destination.size();) {
        const std::size_t end = destination.find('\\', start);
        const std::string name = destination.substr(start, end - start);
        Require(!name.empty() && name != "." && name != ".." && name.back() != '.' &&
                name.back() != ' ');
        for (char c : name) Require(!IsForbiddenInFolder(c));
        folders.push_back(destination.substr(0, end));
        start = end + 1;
    }

    const std::string drive = destination.substr(0, 2);
    std::vector<std::string> expected{drive};
    expected.insert(expected.end(), folders.begin(), folders.end());
    Require(setup::DirectoryWalk(destination) == expected);

    for (const setup::FileEntry& entry : setup::kFileTable) {
        if (setup::IsSystemTarget(entry)) continue;
        const std::optional<std::string> target =
            setup::TargetPath(entry, destination, "C:\\WINDOWS\\SYSTEM32");
        const std::string whole = destination + entry.target;
        Require(target.has_value() == (whole.size() <= setup::kMaxOpenPath));
        if (target) Require(*target == whole);
    }
    const std::string directory = setup::ItemDirectory(destination);
    Require(directory == (folders.empty() ? destination : folders.back()));
    CheckItemCommands(destination);
}

void CheckDestination(const std::string& typed) {
    if (std::optional<std::string> accepted = setup::AcceptDestination(typed)) CheckAccepted(*accepted);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const setup::Invocation invocation = setup::ParseCommandLine(text);
    if (invocation.kind == setup::Invocation::Kind::Silent) {
        Require(!invocation.destination.empty());
        CheckDestination(invocation.destination);
    } else {
        Require(invocation.destination.empty());
    }
    CheckDestination(text);
    CheckItemCommands(text);
    return 0;
}
