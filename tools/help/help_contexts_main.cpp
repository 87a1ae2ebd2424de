// help-contexts: gives the topics of a help file written by halibut their context numbers.
//   help-contexts <in.hlp> <contexts file> <out.hlp>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>

#include "help_contexts.h"

namespace {

bool ReadAll(const char* path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: help-contexts <in.hlp> <contexts file> <out.hlp>\n";
        return 2;
    }
    std::string help, contexts;
    if (!ReadAll(argv[1], help)) { std::cerr << argv[1] << ": cannot read\n"; return 1; }
    if (!ReadAll(argv[2], contexts)) { std::cerr << argv[2] << ": cannot read\n"; return 1; }
    try {
        winhelp::HelpFile file(winhelp::Bytes(help.begin(), help.end()));
        auto lines = winhelp::ParseContexts(contexts, argv[2]);
        winhelp::Bytes out = winhelp::WithContexts(file, lines, argv[2]);
        winhelp::HelpFile check(out);  // what we write must read back
        std::ofstream o(argv[3], std::ios::binary | std::ios::trunc);
        o.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
        o.close();
        if (!o) { std::cerr << argv[3] << ": cannot write\n"; std::remove(argv[3]); return 1; }
    } catch (const winhelp::SourceError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    } catch (const winhelp::FormatError& e) {
        std::cerr << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
