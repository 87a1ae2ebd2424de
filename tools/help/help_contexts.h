// The context numbers of a help file, kept in the repository as a small text file beside the
// help source: one line per number, "<number> <topic name>", '#' starts a comment. The topic
// name is one given in the source with \cfg{winhelp-topic}.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tools/help/winhelp_file.h"

namespace winhelp {

// A fault in a source file; what() reads "<file>:<line>: <message>" as compilers write it.
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ContextLine {
    std::int32_t number;
    std::string topic;
    int line;
};

// Throws SourceError for a malformed line, a number out of range or a number given twice.
std::vector<ContextLine> ParseContexts(std::string_view text, const std::string& fileName);

// The help file with its context map holding exactly these numbers. Throws SourceError
// (naming the line) for a topic the help file does not define.
Bytes WithContexts(const HelpFile& help, const std::vector<ContextLine>& contexts,
                   const std::string& fileName);

// Throws FormatError when a named topic of |CONTEXT is not where the help program looks for it.
void ExpectEveryNamedTopicFound(const HelpFile& help);

// The whole step between halibut and the help program: the help file with its named topics in
// signed order, the context numbers of `contexts` (the text of the file `contextsFile`, when
// given) and its buttons relabelled by id. Throws SourceError for a fault in the contexts text
// and FormatError for a damaged help file; what it returns has every named topic found.
Bytes ReadyForHelpProgram(const Bytes& help, const std::optional<std::string>& contexts,
                          const std::string& contextsFile,
                          const std::map<std::string, std::string>& labels);

}  // namespace winhelp
