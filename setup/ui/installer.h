// The installation steps on the platform: the destination's directories, the LZ copy of the
// file table and the Program Manager group. The dialog run and the silent run share them.
#pragma once

#include <windows.h>

#include <ddeml.h>

#include <functional>
#include <string>
#include <vector>

namespace setup {

// One installation into a destination (ending with a backslash) from the current directory,
// the distribution disk. It never changes a file of the disk, and it ends either with every
// file expanded, checked and in place, or with all it wrote removed again: its temporary
// files, the new files it placed and the directories it created. A target it replaced before
// a later one failed cannot be given back; Begin refuses targets in use to make that rare.
class Installation {
public:
    explicit Installation(std::string destination);
    // An installation that did not finish removes what it wrote.
    ~Installation();
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

    // Before anything is written: false when a target path is longer than the open call
    // holds, when a target is the disk's own file (the destination is the disk's folder) or
    // when an existing target is in use (a running provio). Then creates every level of the
    // destination; failures there are ignored, the copy fails later.
    bool Begin();

    // Expands each file beside its target under a temporary name, checks it, and when all
    // are there puts them in place. showing() gets each entry's shown name before it is
    // copied. False on any failure: the library not starting, a source or target not
    // opening, a copy that ended early, a file that is not what it must be.
    bool CopyFiles(const std::function<void(const char*)>& showing);

private:
    struct Expanded {
        std::string temporary;
        std::string target;
    };
    bool PutInPlace();
    void Undo();

    std::string destination_;
    std::string systemDirectory_;
    std::vector<std::string> createdDirectories_;  // outermost first
    std::vector<std::string> temporaries_;         // still to remove
    std::vector<Expanded> expanded_;
    std::vector<std::string> placedNew_;           // targets that were not there before
    bool finished_ = false;
};

// Asks Program Manager for the group and its item. Whatever it answers, or if it is not
// there, the installation goes on.
void RegisterProgramItem(const std::string& destination);

// The client callback: the installer serves nothing and answers every call with 0.
extern "C" __declspec(dllexport) HDDEDATA CALLBACK
    DDECallback(UINT type, UINT format, HCONV conversation, HSZ topic, HSZ item, HDDEDATA data,
                ULONG_PTR data1, ULONG_PTR data2);

}  // namespace setup
