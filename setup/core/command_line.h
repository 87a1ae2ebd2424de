// The installer's command line. "/S" runs the installation without any window, into the
// default destination or the one "/D=path" gives; "/D=" takes the rest of the line, spaces
// included, so it comes last. A line that asks for "/S" in any other way is not run with
// dialogs: an unattended script would wait for them forever. Without "/S", the dialogs.
#pragma once

#include <string>

namespace setup {

struct Invocation {
    enum class Kind {
        Dialogs,      // no "/S" on the line
        Silent,       // "/S" or "/S /D=path"
        Unreadable,   // a word starting with "/S", but not one of the two forms above
    };
    Kind kind = Kind::Dialogs;
    std::string destination;  // for Silent: as given, not yet checked or ended with a backslash
};

// The text after the program name.
Invocation ParseCommandLine(const std::string& arguments);

}  // namespace setup
