// Vocabulary sets and the choice of the next task. A set key ("Men101") names a file through
// the settings; every exercise kind is served by the same entries-and-layout mechanism.
#pragma once

#include "lexomo/core/lexomo_settings.h"
#include "lexomo/core/line_file.h"
#include "lexomo/core/texts.h"
#include "lexomo/core/trainer_random.h"

#include <cstdint>
#include <string>

namespace lexomo {

// The file name of a set's settings value: the part before the first comma.
std::string FileNameOfSetValue(const std::string& value);

// Empties the list and fills it from the set's file for the chosen spelling, leaving out
// empty entries (blank lines, the one after a last line end); writes the longest entry's
// length to [Parameter] "Laenge". False, with the list empty and "Laenge" untouched, when the
// file cannot be opened or leaves no task in the set's layout ([BibTypen]).
bool LoadVocabularySet(LexomoSettings& settings, const std::string& setKey, WordList& list);

// Layout 0 and 1 are single entries (question = answer); any other value pairs entries.
inline bool IsPairsLayout(int layout) { return layout != 0 && layout != 1; }

// The tasks a list holds: every entry, or every whole pair in the pairs layout.
inline std::int64_t TasksInList(const WordList& list, int layout) {
    const auto count = static_cast<std::int64_t>(list.size());
    return IsPairsLayout(layout) ? count / 2 : count;
}

struct SelectionState {
    std::int32_t position = -1;  // last position taken in sequential order
    bool random = false;
    std::int32_t repetitions = 0;  // 0: every task at most once; 1: tasks may come again
    std::int32_t layout = 1;
    std::string question;
    std::string answer;
    std::int32_t tasksPresented = 0;
};

enum class TaskResult { TaskTaken, NoTaskLeft, NothingFound };

// The message box text of a failure result; empty for TaskTaken.
const char* TaskFailureMessage(TaskResult result);

// Takes the next task into state.question and state.answer. On a failure result, question,
// answer and list stay as they were.
TaskResult TakeNextTask(SelectionState& state, WordList& list, TrainerRandom& random);

}  // namespace lexomo
