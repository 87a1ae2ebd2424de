// The installer's command line. "/S" runs the installation without any window, into the
// default destination or the one "/D=path" gives; "/D=" takes the rest of the line, spaces
// included, so it comes last. Anything else starts the normal run with its dialogs.
#pragma once

#include <optional>
#include <string>

namespace setup {

struct SilentRun {
    std::string destination;  // as given, not yet checked or ended with a backslash
};

// The text after the program name. Nothing: the dialog run.
std::optional<SilentRun> ParseCommandLine(const std::string& arguments);

}  // namespace setup
