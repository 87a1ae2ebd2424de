// Any vocabulary file, in any layout, drawn in any order: the set loads only when it holds a
// task, its entries are the file's non-empty pieces in order, none longer than a piece, and
// "Laenge" covers every one of them. Every task asked has a question and an answer (never
// empty), single entries ask themselves, and in the pairs layout every task is one of the file's
// pairs, question and answer as the file pairs them.
//
// Input: the options byte (bits 0-1 layout, bit 2 random order, bits 3-4 repetitions), the seed
// of the generator, then the file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <utility>

#include "lexomo/core/exercise.h"
#include "lexomo/core/line_file.h"
#include "lexomo/core/vocabulary.h"

namespace {

void Require(bool holds) {
    if (!holds) __builtin_trap();
}

std::string FilePath() { return "/tmp/lexomo-vocabulary-fuzz-" + std::to_string(getpid()) + ".txt"; }

// The file's non-empty entries, read the same way from memory.
lexomo::WordList NonEmptyEntries(const std::string& bytes) {
    lexomo::WordList all;
    std::FILE* file = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
    if (bytes.empty()) file = std::fopen("/dev/null", "rb");
    Require(file != nullptr);
    lexomo::ReadLineEntries(file, all);
    std::fclose(file);
    lexomo::WordList entries;
    for (std::string& entry : all)
        if (!entry.empty()) entries.push_back(entry);
    return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const int layout = data[0] & 3;
    const bool random = (data[0] & 4) != 0;
    const int repetitions = (data[0] >> 3) & 3;
    const std::string bytes(reinterpret_cast<const char*>(data) + 2, size - 2);

    const std::string path = FilePath();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    Require(file != nullptr);
    Require(std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size());
    std::fclose(file);

    suite::MemorySettingsStore store;
    store.Write(lexomo::keys::kFilesOld, "Men101", path + ",Tiere");
    store.Write(lexomo::keys::kLayouts, "Men101", std::to_string(layout));
    store.Write(lexomo::keys::kParameter, "Laenge", "99");
    lexomo::LexomoSettings settings(store);
    lexomo::WordList list{"left over"};
    const bool loaded = lexomo::LoadVocabularySet(settings, "Men101", list);
    std::remove(path.c_str());

    const lexomo::WordList entries = NonEmptyEntries(bytes);
    const bool pairs = lexomo::IsPairsLayout(layout);
    Require(loaded == (pairs ? entries.size() >= 2 : !entries.empty()));
    if (!loaded) {
        Require(list.empty() && settings.LongestEntry() == 99);
        return 0;
    }
    Require(list == entries);
    for (const std::string& entry : list) {
        Require(entry.size() <= lexomo::kPieceBytes);
        Require(static_cast<int>(entry.size()) <= settings.LongestEntry());
    }
    Require(settings.LongestEntry() <= static_cast<int>(lexomo::kPieceBytes));

    std::set<std::pair<std::string, std::string>> filePairs;
    for (std::size_t i = 0; pairs && i + 1 < entries.size(); i += 2)
        filePairs.insert({entries[i], entries[i + 1]});

    lexomo::ExerciseOptions options;
    options.layout = layout;
    options.random = random;
    options.repetitions = repetitions;
    lexomo::TrainerRandom generator;
    generator.Seed(data[1]);
    lexomo::Exercise exercise(options, list, generator);
    for (int asked = 0; asked < 2 * static_cast<int>(entries.size()) + 4; ++asked) {
        if (exercise.NewTask() != lexomo::TaskResult::TaskTaken) continue;
        const std::string question = exercise.ShownQuestion();
        const std::string& answer = exercise.Answer();
        Require(!question.empty() && !answer.empty());
        Require(question.size() <= lexomo::kPieceBytes && answer.size() <= lexomo::kPieceBytes);
        if (pairs) {
            Require(filePairs.count({question, answer}) == 1);
        } else {
            Require(question == answer);
        }
    }
    return 0;
}
