/*
 * Implements the shared test helpers. Disk and Destination make scratch folders on C: and remove
 * them in their destructors, and SystemLibrary saves the system directory's CTL3D32.DLL and puts
 * it back. Start-menu group folders and link files are read through the shell and COM. The waiting
 * helpers poll with wt::WaitUntil until the shell or the installer shows what a test expects.
 * Tests call KeepDesktop and RemoveGroups first, so the PROGMAN DDE service answers and no group
 * from an earlier run remains.
 */
#include "setup/tests/setup_session.h"

#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <ddeml.h>

#include <algorithm>
#include <functional>

namespace setup_test {

namespace {

const char* const kDiskFiles[] = {"SETUP.EXE", "PROVIO.EXE", "PROVIO.DAT", "PROVIO.HLP", "CTL3D32.DLL"};

std::string FolderPath(int csidl) {
    char buffer[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathA(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, buffer))) return "";
    return buffer;
}

// True when a client-only DDE instance can open a conversation with service and topic PROGMAN. The
// conversation is closed at once, because only whether it opened matters. The callback returns
// nothing for every transaction.
bool ProgmanAnswers() {
    DWORD instance = 0;
    if (DdeInitializeA(
            &instance,
            [](UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) -> HDDEDATA {
                return nullptr;
            },
            APPCMD_CLIENTONLY, 0) != DMLERR_NO_ERROR) {
        return false;
    }
    HSZ name = DdeCreateStringHandleA(instance, "PROGMAN", CP_WINANSI);
    HCONV conversation = DdeConnect(instance, name, name, nullptr);
    DdeFreeStringHandle(instance, name);
    if (conversation) DdeDisconnect(conversation);
    DdeUninitialize(instance);
    return conversation != nullptr;
}

// Loads a link and asks it with read(); empty when it cannot be loaded.
std::string AskLink(const std::string& linkPath, const std::function<std::string(IShellLinkA*)>& read) {
    // Each query initializes COM and balances it with CoUninitialize on every path, whether or not
    // the link loaded.
    CoInitialize(nullptr);
    std::string answer;
    IShellLinkA* link = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                   reinterpret_cast<void**>(&link)))) {
        IPersistFile* file = nullptr;
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
            wchar_t wide[MAX_PATH] = {};
            MultiByteToWideChar(CP_ACP, 0, linkPath.c_str(), -1, wide, MAX_PATH);
            // read runs only after Load succeeded, so a missing or unreadable link gives an empty
            // answer.
            if (SUCCEEDED(file->Load(wide, STGM_READ))) answer = read(link);
            file->Release();
        }
        link->Release();
    }
    CoUninitialize();
    return answer;
}

}  // namespace

bool FolderExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::map<std::string, std::string> FolderContents(const std::string& folder) {
    std::map<std::string, std::string> contents;
    WIN32_FIND_DATAA data;
    // Example: folder "C:\DISK5-1" is searched as "C:\DISK5-1\*". A missing folder gives
    // INVALID_HANDLE_VALUE and an empty map. Subfolders are only marked, never read.
    HANDLE find = FindFirstFileA((folder + "\\*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return contents;
    do {
        const std::string name = data.cFileName;
        // continue in a do-while still evaluates FindNextFileA, so skipping "." and ".." does not
        // end the loop.
        if (name == "." || name == "..") continue;
        contents[name] = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                             ? "<folder>"
                             : wt::ReadWholeFile(folder + "\\" + name);
    } while (FindNextFileA(find, &data));
    FindClose(find);
    return contents;
}

void KeepDesktop() {
    // An ASSERT inside a void helper returns only from this helper, so the calling SetUp goes on
    // after the failure is recorded.
    ASSERT_TRUE(wt::WaitUntil(ProgmanAnswers, 30000)) << "Program Manager does not answer";
}

Disk::Disk() {
    // The counter is shared by all Disks of the process. Example: pid 4321 and the third Disk give
    // "C:\DISK321-3". When CreateDirectoryA fails, for instance on a folder left over from an
    // earlier run, the next number is tried.
    static int counter = 0;
    do {
        path_ =
            "C:\\DISK" + std::to_string(GetCurrentProcessId() % 1000) + "-" + std::to_string(++counter);
    } while (!CreateDirectoryA(path_.c_str(), nullptr));
    for (const char* name : kDiskFiles)
        wt::CopyFileTo(wt::BinPath(std::string("..\\disk\\") + name), File(name));
}

Disk::Disk(std::string path) : path_(std::move(path)) {
    // Unlike the default constructor, this one does not look for a free name. A folder that
    // already exists fails the test, and no files are copied.
    if (!CreateDirectoryA(path_.c_str(), nullptr)) {
        ADD_FAILURE() << path_ << " exists already";
        return;
    }
    for (const char* name : kDiskFiles)
        wt::CopyFileTo(wt::BinPath(std::string("..\\disk\\") + name), File(name));
}

Disk::~Disk() { wt::RemoveTree(path_); }

void Disk::Remove(const std::string& name) const { wt::RemoveFile(File(name)); }

wt::Program Disk::Start(const std::string& arguments) const {
    return wt::Program::Start(File("SETUP.EXE"), arguments, path_);
}

std::optional<DWORD> Disk::RunSilent(const std::string& destination) const {
    // The destination goes in unquoted. Example: "  C:\LEAD  " gives "/S /D=  C:\LEAD  ".
    wt::Program setup = Start("/S /D=" + destination);
    if (!setup.WaitExit(60000)) return std::nullopt;
    return setup.ExitCode();
}

// Leftovers are removed first, so Exists and the file checks see only what this run created.
Destination::Destination(std::string path) : path_(std::move(path)) { wt::RemoveTree(path_); }

Destination::~Destination() {
    wt::RemoveTree(path_);
    // Emptied parents of a deeper destination go too.
    std::string parent = path_;
    // Walks up through the parents and removes each one. RemoveDirectoryA fails on a folder that
    // is not empty, and that stops the walk. Example: after "C:\TEST\DEEP" goes, "C:\TEST" goes
    // too if it is empty. In "C:\TEST" the slash is at index 2, so the drive root is never
    // reached.
    while (parent.size() > 3) {
        const std::size_t slash = parent.find_last_of('\\');
        if (slash == std::string::npos || slash < 3) break;
        parent.erase(slash);
        if (!RemoveDirectoryA(parent.c_str())) break;
    }
}

bool Destination::Exists() const { return FolderExists(path_); }

std::string Original(const std::string& tableName) {
    if (tableName == "PROVIO.EXE") return wt::ReadWholeFile(wt::BinPath("provio.exe"));
    if (tableName == "PROVIO.DAT") return wt::ReadWholeFile(wt::BinPath("provio.dat"));
    if (tableName == "CTL3D32.DLL") return wt::ReadWholeFile(wt::BinPath("CTL3D32.dll"));
    if (tableName == "PROVIO.HLP") return wt::ReadWholeFile(wt::HostToWindows(SETUP_HELP_FILE));
    ADD_FAILURE() << "no original for " << tableName;
    return "";
}

SystemLibrary::SystemLibrary() {
    // existed_ and before_ are taken before the test changes anything. The destructor then writes
    // those bytes back, or removes a file that was not there before.
    existed_ = wt::FileExists(Path());
    if (existed_) before_ = wt::ReadWholeFile(Path());
}

SystemLibrary::~SystemLibrary() {
    if (existed_) {
        wt::WriteWholeFile(Path(), before_);
    } else {
        wt::RemoveFile(Path());
    }
}

std::string SystemLibrary::Path() const {
    char buffer[MAX_PATH] = {};
    GetSystemDirectoryA(buffer, MAX_PATH);
    return std::string(buffer) + "\\CTL3D32.DLL";
}

void SystemLibrary::TakeAway() const { wt::RemoveFile(Path()); }

std::string GroupFolder(const std::string& group) {
    // The per-user programs folder is checked before the common one, and the first that holds the
    // group wins.
    for (int csidl : {CSIDL_PROGRAMS, CSIDL_COMMON_PROGRAMS}) {
        const std::string folder = FolderPath(csidl) + "\\" + group;
        if (FolderExists(folder)) return folder;
    }
    return "";
}

void RemoveGroups() {
    // Windows are matched by a title that contains the group name. Windows of this test process
    // are skipped, so only the shell's group windows are closed.
    for (const char* group : {kGroup, "Boese", "Y"}) {
        wt::WindowQuery query;
        query.title = group;
        query.titleContains = true;
        for (HWND window : wt::FindWindows(query)) {
            DWORD pid = 0;
            GetWindowThreadProcessId(window, &pid);
            if (pid == GetCurrentProcessId()) continue;
            PostMessageA(window, WM_CLOSE, 0, 0);
            // Each window is closed and waited for, up to 5 s, before the group folders are
            // removed.
            wt::WaitForWindowGone(window, 5000);
        }
    }
    for (int csidl : {CSIDL_PROGRAMS, CSIDL_COMMON_PROGRAMS})
        wt::RemoveTree(FolderPath(csidl) + "\\" + kGroup);
}

std::string WaitForItem(const std::string& group, const std::string& link, int timeoutMs) {
    std::string found;
    // The shell may still be writing the link when it shows in the folder: it counts once it
    // reads back.
    wt::WaitUntil(
        [&] {
            const std::string folder = GroupFolder(group);
            if (folder.empty() || !wt::FileExists(folder + "\\" + link)) return false;
            if (LinkTarget(folder + "\\" + link).empty()) return false;
            found = folder + "\\" + link;
            return true;
        },
        timeoutMs);
    return found;
}

std::string LinkTarget(const std::string& linkPath) {
    return AskLink(linkPath, [](IShellLinkA* link) {
        char path[MAX_PATH] = {};
        // SLGP_RAWPATH gives the path as it is stored in the link, without expanding environment
        // strings, so tests compare exactly what the installer wrote.
        return SUCCEEDED(link->GetPath(path, MAX_PATH, nullptr, SLGP_RAWPATH)) ? std::string(path) : "";
    });
}

std::string LinkWorkingDirectory(const std::string& linkPath) {
    return AskLink(linkPath, [](IShellLinkA* link) {
        char path[MAX_PATH] = {};
        return SUCCEEDED(link->GetWorkingDirectory(path, MAX_PATH)) ? std::string(path) : "";
    });
}

HWND WaitForDialogShowing(const wt::Program& program, const std::string& caption,
                          const std::string& text, int timeoutMs) {
    HWND found = nullptr;
    wt::WaitUntil(
        [&] {
            // Only "#32770" dialogs of the program's process with this caption are looked at. Each
            // later match overwrites found, so when several show the text the last one listed
            // wins.
            for (HWND dialog : wt::FindWindows({caption, "#32770", program.Pid()})) {
                const std::vector<std::string> texts = StaticTexts(dialog);
                if (std::find(texts.begin(), texts.end(), text) != texts.end()) found = dialog;
            }
            return found != nullptr;
        },
        timeoutMs);
    return found;
}

}  // namespace setup_test
