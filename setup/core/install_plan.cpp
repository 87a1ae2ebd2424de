#include "setup/core/install_plan.h"

namespace setup {

const FileEntry kFileTable[4] = {
    {"PROVIO.EXE", "PROVIO.EXE", FileKind::PeImage},
    {"PROVIO.DAT", "PROVIO.DAT", FileKind::DbaseTable},
    {"PROVIO.HLP", "PROVIO.HLP", FileKind::WinHelp},
    {"CTL3D32.DLL", ":CTL3D32.DLL", FileKind::PeImage},
};

std::optional<std::string> AcceptDestination(const std::string& typed) {
    if (typed.size() > kDestinationInputLimit) return std::nullopt;
    std::string destination = typed;
    if (destination.empty() || destination.back() != '\\') destination += '\\';
    return destination;
}

std::vector<std::string> DirectoryWalk(const std::string& destination) {
    std::string text = destination;
    for (char& c : text) {
        if (c == '\t' || c == '\n') c = ' ';
    }
    const std::size_t last = text.find_last_not_of(' ');
    if (last == std::string::npos) return {};
    text.erase(last + 1);
    text.erase(0, text.find_first_not_of(' '));

    std::vector<std::string> directories;
    const std::size_t start = text[0] == '\\' ? 1 : 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        if (text[i] == '\\') directories.push_back(text.substr(0, i));
    }
    return directories;
}

bool IsSystemTarget(const FileEntry& entry) { return entry.target[0] == ':'; }

std::optional<std::string> TargetPath(const FileEntry& entry, const std::string& destination,
                                      const std::string& systemDirectory) {
    std::string path =
        IsSystemTarget(entry) ? systemDirectory + "\\" + (entry.target + 1) : destination + entry.target;
    if (path.size() > kMaxOpenPath) return std::nullopt;
    return path;
}

std::string ItemCommandLine(const std::string& destination) { return destination + kProgramFile; }

}  // namespace setup
