// What the installer does, without the platform: the destination text, the directories to
// create on the way to it, the file table and the path each file is copied to.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "setup/core/file_kind.h"

namespace setup {

inline const char kDefaultDestination[] = "C:\\PROVIO";

// The destination field holds 149 characters; with the backslash the dialog appends, the
// destination is at most 150.
constexpr std::size_t kDestinationInputLimit = 149;

// The LZ open call keeps the full path in a 128-character field (with its terminating zero):
// a longer source or target cannot be opened, so such a path is refused before, never cut.
constexpr std::size_t kMaxOpenPath = 127;

// A destination as typed, blanks around it dropped: an absolute path with a drive letter
// ("C:\", "D:\TOOLS\PROVIO") of at most kDestinationInputLimit characters, ending with a
// backslash. Nothing for anything else: an empty field, "\" or a relative name would install
// into the current drive's root or below the disk's folder, wherever the disk happens to be.
// Folder names that Windows would quietly change ("." and "..", a final dot or blank) or
// cannot hold (<>:"/|?* and control characters) are refused too.
std::optional<std::string> AcceptDestination(const std::string& typed);

// The directories to create, outermost first, for a destination ending with a backslash:
// tabs and line feeds count as spaces, spaces at both ends are dropped, and every backslash
// after the first character ends one directory name ("C:\A\B\" gives "C:", "C:\A", "C:\A\B").
std::vector<std::string> DirectoryWalk(const std::string& destination);

struct FileEntry {
    const char* source;  // bare name on the distribution disk
    const char* target;  // a leading colon sends the file into the system directory
    FileKind kind;
};

// In the order of copying. The system-directory entry stays last: an existing library there
// ends the copy with success.
extern const FileEntry kFileTable[4];

bool IsSystemTarget(const FileEntry& entry);
// The name the copy dialog shows: the target as the table spells it, colon included.
inline const char* ShownName(const FileEntry& entry) { return entry.target; }

// Where an entry goes: the destination (ending with a backslash) + the target name, or the
// system directory + "\" + the name without its colon. Nothing when the path would be longer
// than kMaxOpenPath.
std::optional<std::string> TargetPath(const FileEntry& entry, const std::string& destination,
                                      const std::string& systemDirectory);

inline const char kProgramFile[] = "PROVIO.EXE";
inline const char kGroupName[] = "Fremdsprachen";
inline const char kItemTitle[] = "Provio für Windows";

// The command line of the Program Manager item: the destination followed by the program.
std::string ItemCommandLine(const std::string& destination);
// The item's working directory: the destination, where provio finds its table and settings by
// bare name. Without its final backslash, except for a drive's root ("C:\").
std::string ItemDirectory(const std::string& destination);

}  // namespace setup
