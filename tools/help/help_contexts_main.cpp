// help-contexts: makes a help file written by halibut ready for the help program: puts its
// named topics in the order the help program searches them, gives its topics their context
// numbers (when a contexts file is given) and its buttons labels in the file's language.
//   help-contexts [--button <id>=<label>]... <in.hlp> [<contexts file>] <out.hlp>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <vector>

#include "testing/harness/read_file.h"
#include "tools/help/help_contexts.h"

int main(int argc, char** argv) {
    std::map<std::string, std::string> labels;
    std::vector<const char*> files;
    bool badOption = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--button" && i + 1 < argc) {
            std::string button = argv[++i];
            std::size_t equals = button.find('=');
            if (equals == std::string::npos || equals == 0)
                badOption = true;
            else
                labels[button.substr(0, equals)] = button.substr(equals + 1);
        } else {
            files.push_back(argv[i]);
        }
    }
    if (badOption || files.size() < 2 || files.size() > 3) {
        std::cerr << "usage: help-contexts [--button <id>=<label>]... <in.hlp> [<contexts file>] "
                     "<out.hlp>\n";
        return 2;
    }
    const char* input = files.front();
    const char* contextsFile = files.size() == 3 ? files[1] : nullptr;
    const char* output = files.back();
    const std::optional<std::string> help = wt::FileContentsIfAny(input);
    if (!help) {
        std::cerr << input << ": cannot read\n";
        return 1;
    }
    std::optional<std::string> contexts;
    if (contextsFile && !(contexts = wt::FileContentsIfAny(contextsFile))) {
        std::cerr << contextsFile << ": cannot read\n";
        return 1;
    }
    try {
        const winhelp::Bytes out =
            winhelp::ReadyForHelpProgram(winhelp::Bytes(help->begin(), help->end()), contexts,
                                         contextsFile ? contextsFile : "", labels);
        std::ofstream o(output, std::ios::binary | std::ios::trunc);
        o.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
        o.close();
        if (!o) {
            std::cerr << output << ": cannot write\n";
            std::remove(output);
            return 1;
        }
    } catch (const winhelp::SourceError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    } catch (const winhelp::FormatError& e) {
        std::cerr << input << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
