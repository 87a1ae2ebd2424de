// A built help file (.hlp) read whole and parsed, for the help tests native and under Wine and
// the help tool's own tests.
#pragma once

#include <string>

#include "testing/harness/read_file.h"
#include "tools/help/winhelp_file.h"

namespace wt {

// Throws FileNotRead naming the file when it is missing, winhelp::FormatError when it is no
// help file.
inline winhelp::HelpFile LoadHelpFile(const std::string& path) {
    return winhelp::HelpFile(FileBytes(path));
}

}  // namespace wt
