/*
 * Builds an insult fragment by fragment, with each fragment chosen by a setting that is read
 * afresh, then appends the finished sentence to the archive. A fragment that needs a word reads
 * its list file, splits it into lines and draws one entry with the generator reseeded from the
 * clock. A list that cannot be read or has no entries throws before AppendToArchive is reached.
 */
#include "jabster/core/insult.h"

#include <vector>

#include "jabster/core/archive.h"
#include "jabster/core/error.h"
#include "jabster/core/texts.h"
#include "jabster/core/word_list.h"

namespace jabster {

std::string Composer::PickWord(const std::string& fileName) {
    std::string text;
    // The message names the file exactly as it was requested.
    if (!files_.Read(fileName, text)) throw Error(FormatMessage1(text::kCannotOpenFile, fileName));
    std::vector<std::string> words = SplitLines(text);
    generator_.ClockSeed(clock_);
    // The draw has two stages: the clock seed is advanced once and scaled below 8000, and that
    // value becomes the seed for the index draw. All picks within one millisecond therefore start
    // from the same seed, and lists of equal length give the same position.
    generator_.seed = generator_.RandomBelow(8000);
    uint32_t index = generator_.RandomBelow(static_cast<uint32_t>(words.size()));
    // An empty list gives size 0 and RandomBelow(0) returns 0, so this check turns that case into
    // the list-index error instead of indexing an empty vector.
    if (index >= words.size()) throw Error(text::kListIndexOutOfBounds);
    return words[index];
}

std::string Composer::SubjectString() {
    // A missing key or text that is no number gives 0. Numbers other than 0 to 3 reach the default
    // case and leave out the subject entirely.
    switch (settings_.ReadInteger(key::kSubject, 0)) {
    case 0: return text::kYouAre;
    case 1: return text::kHeIs;
    case 2: return text::kSheIs;
    case 3: return settings_.ReadString(key::kSubjectOption, text::kDefaultNameInInsult) + text::kNameIs;
    default: return "";
    }
}

std::string Composer::StupidString() {
    // Here and in the three builders below, only the fallback number and one other number select
    // fixed lists. Every other number, negatives included, falls to the last list: 7 gives
    // smart.isl and -4 gives skinny.isl.
    switch (settings_.ReadInteger(key::kIntelligence, 2)) {
    case 2: return PickWord("stupid.isl") + " ";
    case 1: return text::kAverageIntelligence;
    default: return PickWord("smart.isl") + " ";
    }
}

std::string Composer::FatString() {
    switch (settings_.ReadInteger(key::kWeight, 0)) {
    case 0: return PickWord("fat.isl") + " ";
    case 1: return "";
    default: return PickWord("skinny.isl") + " ";
    }
}

std::string Composer::UglyString() {
    switch (settings_.ReadInteger(key::kLooks, 2)) {
    case 2: return PickWord("ugly.isl") + " ";
    case 1: return "";
    default: return PickWord("good.isl") + " ";
    }
}

std::string Composer::SexString() {
    switch (settings_.ReadInteger(key::kGender, 0)) {
    case 0: return PickWord("male.isl") + text::kEnd;
    case 1: return PickWord("female.isl") + text::kEnd;
    default: return PickWord("herma.isl") + text::kEnd;
    }
}

std::string Composer::InsultString() {
    std::string insult = SubjectString();
    insult += StupidString();
    insult += FatString();
    insult += UglyString();
    insult += SexString();
    AppendToArchive(files_, insult);
    return insult;
}

}  // namespace jabster
