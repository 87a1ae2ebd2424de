#include "lexomo/core/vocabulary.h"

#include <algorithm>

namespace lexomo {
namespace {

// An empty entry would be a task the child "answers" by typing nothing. Nearly every file
// ends with a line end, which the line rules turn into an empty last entry, and a parent's
// own file may hold blank lines between its words or pairs: all of them are left out here,
// so the pairs after a blank line keep their partners.
void DropEmptyEntries(WordList& list) {
    list.erase(
        std::remove_if(list.begin(), list.end(), [](const std::string& entry) { return entry.empty(); }),
        list.end());
}

}  // namespace

std::string FileNameOfSetValue(const std::string& value) { return value.substr(0, value.find(',')); }

bool LoadVocabularySet(LexomoSettings& settings, const std::string& setKey, WordList& list) {
    list.clear();
    const bool reformed = settings.Spelling() != 0;
    const std::string fileName = FileNameOfSetValue(settings.SetFileValue(setKey, reformed));
    std::size_t longest = 0;
    if (!ReadLineFile(fileName, list, &longest)) return false;
    DropEmptyEntries(list);
    // An exercise on a set with nothing to ask would open on an empty question and praise an
    // empty answer: such a set is as unreadable as a missing file.
    if (TasksInList(list, settings.SetLayout(setKey)) == 0) {
        list.clear();
        return false;
    }
    settings.SetLongestEntry(static_cast<int>(longest));
    return true;
}

const char* TaskFailureMessage(TaskResult result) {
    switch (result) {
    case TaskResult::NoTaskLeft: return kNoTaskLeftMessage;
    case TaskResult::NothingFound: return kNothingFoundMessage;
    case TaskResult::TaskTaken: break;
    }
    return "";
}

TaskResult TakeNextTask(SelectionState& state, WordList& list, TrainerRandom& random) {
    const bool pairs = IsPairsLayout(state.layout);
    const std::int64_t count = static_cast<std::int64_t>(list.size());
    const std::int64_t tasks = TasksInList(list, state.layout);
    if (tasks <= 0) return TaskResult::NoTaskLeft;
    const std::int64_t last = tasks - 1;

    std::int64_t task = 0;
    if (state.random) {
        // Sets hold far fewer than 32,768 tasks; a larger one draws from its first 32,768.
        task = RandomUpTo(random,
                          static_cast<int>(last < TrainerRandom::kMax ? last : TrainerRandom::kMax));
    } else {
        if (state.position > last) return TaskResult::NothingFound;
        ++state.position;
        task = state.position;
        if (task > last && state.repetitions == 1) {
            state.position = 0;
            task = 0;
        }
    }

    const std::int64_t questionAt = pairs ? 2 * task : task;
    if (questionAt >= count) return TaskResult::NothingFound;
    // Past the last whole pair, the odd entry at the end has no answer: no task there either.
    if (pairs && questionAt + 1 >= count) return TaskResult::NothingFound;
    const auto at = [&list](std::int64_t p) { return list.begin() + static_cast<std::ptrdiff_t>(p); };

    ++state.tasksPresented;
    state.question = list[static_cast<std::size_t>(questionAt)];
    if (state.repetitions == 0) list.erase(at(questionAt));
    if (pairs) {
        const std::int64_t answerAt = state.repetitions != 0 ? questionAt + 1 : questionAt;
        state.answer = list[static_cast<std::size_t>(answerAt)];
        if (state.repetitions == 0) list.erase(at(answerAt));
    } else {
        state.answer = state.question;
    }
    return TaskResult::TaskTaken;
}

}  // namespace lexomo
