// Where the running program lies, for the files that ship beside it (help file, prepared
// settings). Programs started by a link or another program's help window do not necessarily
// run in that folder, so these files are named by full path.
#pragma once

#include <string>

namespace suite::win32 {

// The folder of the running program's file, with its closing backslash; empty when the path
// cannot be had (longer than MAX_PATH).
std::string ProgramFolder();

}  // namespace suite::win32
