/*
 * Turns a typed destination into the installer's paths. AcceptDestination trims and validates the
 * text, then appends a backslash. DirectoryWalk lists the directories to create from that result,
 * and TargetPath joins each table entry to it or to the system directory. ItemCommandLine and
 * ItemDirectory derive the Program Manager item from the same destination.
 */
#include "setup/core/install_plan.h"

#include <cctype>
#include <cstring>

namespace setup {

// IsSystemTarget reads target[0], so every target must be a non-empty string.
const FileEntry kFileTable[4] = {
    {"PROVIO.EXE", "PROVIO.EXE", FileKind::PeImage},
    {"PROVIO.DAT", "PROVIO.DAT", FileKind::DbaseTable},
    {"PROVIO.HLP", "PROVIO.HLP", FileKind::WinHelp},
    {"CTL3D32.DLL", ":CTL3D32.DLL", FileKind::PeImage},
};

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string Trimmed(const std::string& text) {
    std::size_t first = 0;
    std::size_t end = text.size();
    while (first < end && IsBlank(text[first])) ++first;
    while (end > first && IsBlank(text[end - 1])) --end;
    return text.substr(first, end - first);
}

// Each name is checked on its own, so a doubled backslash yields an empty name and is refused.
bool IsFolderName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    if (name.back() == '.' || name.back() == ' ') return false;
    for (char c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || std::strchr("<>:\"/|?*", c)) return false;
    }
    return true;
}

// "X:\" followed by folder names, each ended by a backslash but perhaps the last.
bool IsAbsoluteWithDrive(const std::string& path) {
    if (path.size() < 3 || !std::isalpha(static_cast<unsigned char>(path[0])) || path[1] != ':' ||
        path[2] != '\\') {
        return false;
    }
    std::size_t start = 3;
    // A final backslash leaves start at the size and ends the loop, so "C:\A\" passes. "C:\" skips
    // the loop entirely.
    while (start < path.size()) {
        std::size_t end = path.find('\\', start);
        if (end == std::string::npos) end = path.size();
        if (!IsFolderName(path.substr(start, end - start))) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

std::optional<std::string> AcceptDestination(const std::string& typed) {
    std::string destination = Trimmed(typed);
    // The limit applies before the backslash is appended: "C:\" plus 146 letters (149 characters)
    // becomes 150.
    if (destination.size() > kDestinationInputLimit || !IsAbsoluteWithDrive(destination)) {
        return std::nullopt;
    }
    if (destination.back() != '\\') destination += '\\';
    return destination;
}

std::vector<std::string> DirectoryWalk(const std::string& destination) {
    std::string text = destination;
    for (char& c : text) {
        if (c == '\t' || c == '\n') c = ' ';
    }
    const std::size_t last = text.find_last_not_of(' ');
    // An all-blank destination returns here, before text[0] is read.
    if (last == std::string::npos) return {};
    text.erase(last + 1);
    text.erase(0, text.find_first_not_of(' '));

    std::vector<std::string> directories;
    // Skipping a leading backslash keeps "\APPS\" from yielding an empty name for the current
    // drive's root.
    const std::size_t start = text[0] == '\\' ? 1 : 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        // Only backslashes end a name, so without a final one "C:\A\B" stops at "C:\A".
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

std::string ItemDirectory(const std::string& destination) {
    // A root such as "C:\" (three characters) and text without a final backslash come back
    // unchanged.
    if (destination.size() <= 3 || destination.back() != '\\') return destination;
    return destination.substr(0, destination.size() - 1);
}

}  // namespace setup
