// The installation steps on the platform: the destination's directories, the LZ copy of the
// file table and the Program Manager group. The dialog run and the silent run share them.
#pragma once

#include <windows.h>

#include <ddeml.h>

#include <functional>
#include <string>

namespace setup {

// Creates every level of the destination; existing directories and failures are ignored (a
// missing directory makes the copy fail later).
void CreateDestination(const std::string& destination);

// Copies and expands the file table from the current directory (the distribution disk).
// showing() gets each entry's shown name before it is copied. False on any failure: the
// library not starting, a source or target not opening, a path too long, or a copy that
// ended early or with an error. Files copied before a failure stay.
bool CopyFiles(const std::string& destination, const std::function<void(const char*)>& showing);

// Asks Program Manager for the group and its item. Whatever it answers, or if it is not
// there, the installation goes on.
void RegisterProgramItem(const std::string& destination);

// The client callback: the installer serves nothing and answers every call with 0.
extern "C" __declspec(dllexport) HDDEDATA CALLBACK
    DDECallback(UINT type, UINT format, HCONV conversation, HSZ topic, HSZ item, HDDEDATA data,
                ULONG_PTR data1, ULONG_PTR data2);

}  // namespace setup
