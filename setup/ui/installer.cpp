#include "setup/ui/installer.h"

#include <lzexpand.h>

#include <algorithm>
#include <optional>

#include "setup/core/file_kind.h"
#include "setup/core/install_plan.h"
#include "setup/core/progman_command.h"

namespace setup {

namespace {

// An LZ file handle, closed on every way out.
class LzFile {
public:
    LzFile(const char* path, WORD mode) {
        OFSTRUCT info = {};
        handle_ = LZOpenFileA(const_cast<char*>(path), &info, mode);
    }
    ~LzFile() {
        if (handle_ >= 0) LZClose(handle_);
    }
    LzFile(const LzFile&) = delete;
    LzFile& operator=(const LzFile&) = delete;

    bool IsOpen() const { return handle_ >= 0; }
    INT Handle() const { return handle_; }

private:
    INT handle_;
};

// LZStart and LZDone around the whole copy.
class LzSession {
public:
    LzSession() : started_(LZStart() >= 0) {}
    ~LzSession() {
        if (started_) LZDone();
    }
    LzSession(const LzSession&) = delete;
    LzSession& operator=(const LzSession&) = delete;
    bool Started() const { return started_; }

private:
    bool started_;
};

// A file handle of CreateFileA, closed on every way out.
class File {
public:
    File(const std::string& path, DWORD access, DWORD share, DWORD disposition)
        : handle_(CreateFileA(path.c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL,
                              nullptr)) {}
    ~File() {
        if (IsOpen()) CloseHandle(handle_);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Handle() const { return handle_; }

private:
    HANDLE handle_;
};

std::string SystemDirectory() {
    char buffer[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryA(buffer, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return std::string();
    return std::string(buffer, length);
}

bool IsFile(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Two names of one file: the same volume and file index, whatever path, case or short name
// led to it.
bool IsSameFile(const std::string& one, const std::string& other) {
    const DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    File first(one, 0, shareAll, OPEN_EXISTING);
    File second(other, 0, shareAll, OPEN_EXISTING);
    BY_HANDLE_FILE_INFORMATION a = {};
    BY_HANDLE_FILE_INFORMATION b = {};
    if (!first.IsOpen() || !second.IsOpen() || !GetFileInformationByHandle(first.Handle(), &a) ||
        !GetFileInformationByHandle(second.Handle(), &b)) {
        return false;
    }
    return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
           a.nFileIndexLow == b.nFileIndexLow;
}

// A file nobody holds open (a running program, provio's open table) and that is not read-only
// opens for writing alone; only such a file can be replaced.
bool CanReplace(const std::string& path) { return File(path, GENERIC_WRITE, 0, OPEN_EXISTING).IsOpen(); }

std::string FolderOf(const std::string& path) { return path.substr(0, path.find_last_of('\\') + 1); }

// A new empty file with a name of its own beside path; nothing when none can be made.
std::optional<std::string> TemporaryBeside(const std::string& path) {
    char name[MAX_PATH] = {};
    if (!GetTempFileNameA(FolderOf(path).c_str(), "PRV", 0, name)) return std::nullopt;
    return std::string(name);
}

// One file: the expanded size (a compressed source tells it in its header, a plain one is its
// size) must be what the copy wrote, else the copy ended early: a truncated or damaged
// compressed file, a read error or a full disk. The target is written through its own handle,
// not opened by the LZ library: when creating fails, that tries the name with its last letter
// replaced by "_" and would write there.
bool Expand(const LzFile& from, const File& to) {
    const LONG expected = LZSeek(from.Handle(), 0, 2);
    if (expected < 0 || LZSeek(from.Handle(), 0, 0) != 0) return false;
    const LONG copied = CopyLZFile(from.Handle(), static_cast<INT>(HandleToLong(to.Handle())));
    return copied >= 0 && copied == expected;
}

bool IsWhatItMustBe(const File& file, FileKind kind) {
    LARGE_INTEGER size = {};
    if (!GetFileSizeEx(file.Handle(), &size)) return false;
    return HasFormOf(kind, static_cast<std::uint64_t>(size.QuadPart),
                     [&](std::uint64_t offset, std::size_t count) {
                         std::string bytes(count, '\0');
                         LARGE_INTEGER at = {};
                         at.QuadPart = static_cast<LONGLONG>(offset);
                         DWORD read = 0;
                         if (!SetFilePointerEx(file.Handle(), at, nullptr, FILE_BEGIN) ||
                             !ReadFile(file.Handle(), bytes.data(), static_cast<DWORD>(count), &read,
                                       nullptr)) {
                             read = 0;
                         }
                         bytes.resize(read);
                         return bytes;
                     });
}

bool ExpandInto(const FileEntry& entry, const std::string& temporary) {
    LzFile from(entry.source, OF_READ);
    if (!from.IsOpen()) return false;
    File to(temporary, GENERIC_READ | GENERIC_WRITE, 0, TRUNCATE_EXISTING);
    return to.IsOpen() && Expand(from, to) && IsWhatItMustBe(to, entry.kind);
}

// One execute command in a conversation of its own with "PROGMAN".
void SendProgmanCommand(const std::optional<std::string>& command) {
    if (!command) return;
    DWORD instance = 0;
    if (DdeInitializeA(&instance, DDECallback, CBF_FAIL_ALLSVRXACTIONS, 0) != DMLERR_NO_ERROR) return;
    HSZ name = DdeCreateStringHandleA(instance, "PROGMAN", CP_WINANSI);
    HCONV conversation = DdeConnect(instance, name, name, nullptr);
    DdeFreeStringHandle(instance, name);
    if (conversation) {
        std::string text = *command;
        HDDEDATA data = DdeCreateDataHandle(instance, reinterpret_cast<LPBYTE>(text.data()),
                                            static_cast<DWORD>(text.size() + 1), 0, nullptr, CF_TEXT, 0);
        if (data) {
            DdeClientTransaction(reinterpret_cast<LPBYTE>(data), static_cast<DWORD>(-1), conversation,
                                 nullptr, 0, XTYP_EXECUTE, 1000, nullptr);
        }
        DdeDisconnect(conversation);
    }
    DdeUninitialize(instance);
}

}  // namespace

Installation::Installation(std::string destination)
    : destination_(std::move(destination)), systemDirectory_(SystemDirectory()) {}

Installation::~Installation() {
    if (!finished_) Undo();
}

bool Installation::Begin() {
    for (const FileEntry& entry : kFileTable) {
        const std::optional<std::string> target = TargetPath(entry, destination_, systemDirectory_);
        if (!target) return false;
        // An existing library in the system directory is never replaced.
        if (IsSystemTarget(entry) || !IsFile(*target)) continue;
        if (IsSameFile(entry.source, *target) || !CanReplace(*target)) return false;
    }
    for (const std::string& directory : DirectoryWalk(destination_)) {
        if (CreateDirectoryA(directory.c_str(), nullptr)) createdDirectories_.push_back(directory);
    }
    return true;
}

bool Installation::CopyFiles(const std::function<void(const char*)>& showing) {
    LzSession lz;
    if (!lz.Started()) return false;
    for (const FileEntry& entry : kFileTable) {
        showing(ShownName(entry));
        const std::optional<std::string> target = TargetPath(entry, destination_, systemDirectory_);
        if (!target) return false;
        // A library already in the system directory may be in use, or newer: it stays.
        if (IsSystemTarget(entry) && IsFile(*target)) break;
        const std::optional<std::string> temporary = TemporaryBeside(*target);
        if (!temporary) return false;
        temporaries_.push_back(*temporary);
        if (!ExpandInto(entry, *temporary)) return false;
        expanded_.push_back({*temporary, *target});
    }
    return PutInPlace();
}

bool Installation::PutInPlace() {
    for (const Expanded& file : expanded_) {
        const bool existed = IsFile(file.target);
        if (!MoveFileExA(file.temporary.c_str(), file.target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
            return false;
        }
        temporaries_.erase(std::find(temporaries_.begin(), temporaries_.end(), file.temporary));
        if (!existed) placedNew_.push_back(file.target);
    }
    finished_ = true;
    return true;
}

void Installation::Undo() {
    for (const std::string& file : temporaries_) DeleteFileA(file.c_str());
    for (const std::string& file : placedNew_) DeleteFileA(file.c_str());
    // Innermost first; a directory that holds anything else stays.
    for (auto directory = createdDirectories_.rbegin(); directory != createdDirectories_.rend();
         ++directory) {
        RemoveDirectoryA(directory->c_str());
    }
}

void RegisterProgramItem(const std::string& destination) {
    SendProgmanCommand(CreateGroupCommand(kGroupName));
    SendProgmanCommand(
        AddItemCommand(ItemCommandLine(destination), kItemTitle, {"", 0, ItemDirectory(destination)}));
}

HDDEDATA CALLBACK DDECallback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) {
    return nullptr;
}

}  // namespace setup
