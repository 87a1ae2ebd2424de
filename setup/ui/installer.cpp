#include "setup/ui/installer.h"

#include <lzexpand.h>

#include <optional>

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

std::string SystemDirectory() {
    char buffer[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryA(buffer, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return std::string();
    return std::string(buffer, length);
}

// One file: the expanded size (a compressed source tells it in its header, a plain one is its
// size) must be what the copy wrote, else the copy ended early: a truncated or damaged
// compressed file, a read error or a full disk.
bool Expand(const LzFile& from, const LzFile& to) {
    const LONG expected = LZSeek(from.Handle(), 0, 2);
    if (expected < 0 || LZSeek(from.Handle(), 0, 0) != 0) return false;
    const LONG copied = CopyLZFile(from.Handle(), to.Handle());
    return copied >= 0 && copied == expected;
}

bool CopyOne(const std::string& source, const std::string& target) {
    bool expanded = false;
    {
        // The target is created only for a source that opened, so a missing file on the disk
        // leaves no empty one behind.
        LzFile from(source.c_str(), OF_READ);
        if (!from.IsOpen()) return false;
        LzFile to(target.c_str(), OF_CREATE);
        if (!to.IsOpen()) return false;
        expanded = Expand(from, to);
    }
    // A file cut short would look installed; it goes, the ones copied before stay.
    if (!expanded) DeleteFileA(target.c_str());
    return expanded;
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

void CreateDestination(const std::string& destination) {
    for (const std::string& directory : DirectoryWalk(destination)) {
        CreateDirectoryA(directory.c_str(), nullptr);
    }
}

bool CopyFiles(const std::string& destination, const std::function<void(const char*)>& showing) {
    LzSession lz;
    if (!lz.Started()) return false;
    const std::string systemDirectory = SystemDirectory();
    for (const FileEntry& entry : kFileTable) {
        showing(ShownName(entry));
        const std::optional<std::string> target = TargetPath(entry, destination, systemDirectory);
        if (!target) return false;
        // A library already in the system directory may be in use, or newer: it stays.
        if (IsSystemTarget(entry) && GetFileAttributesA(target->c_str()) != INVALID_FILE_ATTRIBUTES) {
            return true;
        }
        if (!CopyOne(entry.source, *target)) return false;
    }
    return true;
}

void RegisterProgramItem(const std::string& destination) {
    SendProgmanCommand(CreateGroupCommand(kGroupName));
    SendProgmanCommand(AddItemCommand(ItemCommandLine(destination), kItemTitle));
}

HDDEDATA CALLBACK DDECallback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) {
    return nullptr;
}

}  // namespace setup
