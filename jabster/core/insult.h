// Composing an insult: the sentence frame filled from the word lists the settings choose.
#pragma once

#include <string>

#include "jabster/core/files.h"
#include "jabster/core/generator.h"
#include "jabster/core/settings.h"

namespace jabster {

// Composes insults from the sentence frame, the settings and the nine word lists, and appends
// each one to the archive. Nothing is cached between calls: every composition reads the
// settings and the word lists it needs afresh, so hand edits take effect at once.
class Composer {
public:
    Composer(Settings& settings, Files& files, Clock& clock)
        : settings_(settings), files_(files), clock_(clock) {}

    // One insult, appended to the archive (AppendToArchive). Throws Error (and appends
    // nothing) when a word list or the archive cannot be used.
    std::string InsultString();

    std::string SubjectString();
    std::string StupidString();
    std::string FatString();
    std::string UglyString();
    std::string SexString();

    // One entry of the word list, drawn at random.
    std::string PickWord(const std::string& fileName);

    Generator& Random() { return generator_; }

private:
    Settings& settings_;
    Files& files_;
    Clock& clock_;
    Generator generator_;
};

}  // namespace jabster
