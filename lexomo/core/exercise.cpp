/*
 * Holds the checking, display and counting rules of one exercise over a WordList. Exercise copies
 * its options and seeds its SelectionState from them. Each NewTask is passed to TakeNextTask,
 * which fills the question, answer and tasksPresented read here. CheckAnswer and Solve settle a
 * task through answered_, which ResetAnswered must clear before the next task is taken.
 */
#include "lexomo/core/exercise.h"

#include <algorithm>

namespace lexomo {

bool IsRightAnswer(const std::string& typed, const std::string& answer) { return typed == answer; }

std::string Reversed(const std::string& text) { return std::string(text.rbegin(), text.rend()); }

int ExerciseFontHeight(int longestEntry, int bigHeight, int smallHeight) {
    return longestEntry <= kLongestForBigFont ? bigHeight : smallHeight;
}

int PraiseNumber(TrainerRandom& random, int praiseCount) {
    const int k = RandomUpTo(random, praiseCount);
    // Only a draw of 0 is changed, to 1; every other number is used as drawn.
    return k == 0 ? 1 : k;
}

ExerciseOptions ReadExerciseOptions(const LexomoSettings& settings, int layout) {
    ExerciseOptions options;
    options.sound = settings.Sound();
    options.random = settings.RandomSelection() != 0;
    options.method = settings.Method();
    options.repetitions = settings.Repetitions();
    options.praiseCount = settings.PraiseCount();
    options.taskCount = settings.TaskCount();
    options.centred = settings.CentredForExercise();
    options.displayTimeMs = settings.DisplayTimeMs();
    options.layout = layout;
    return options;
}

Exercise::Exercise(const ExerciseOptions& options, WordList& list, TrainerRandom& random)
    : options_(options), list_(list), random_(random) {
    state_.random = options.random;
    state_.repetitions = options.repetitions;
    state_.layout = options.layout;
}

TaskResult Exercise::NewTask() { return TakeNextTask(state_, list_, random_); }

std::string Exercise::ShownQuestion() const {
    return options_.method == kMethodBackwards ? Reversed(state_.question) : state_.question;
}

Exercise::Check Exercise::CheckAnswer(const std::string& typed) {
    // Once a task is settled, any text returns Advance without being checked, and nothing more is
    // counted.
    if (answered_) return Check::Advance;
    if (!IsRightAnswer(typed, state_.answer)) return Check::Wrong;
    answered_ = true;
    ++rightAnswers_;
    return Check::Right;
}

bool Exercise::MoreTasksDue() const {
    return static_cast<unsigned>(state_.tasksPresented) < static_cast<unsigned>(options_.taskCount);
}

int Exercise::Verdict() const {
    // Example: with taskCount 5, five right answers give 1 and four give 0. A count of 0 always
    // gives 0.
    return rightAnswers_ != 0 &&
                   static_cast<unsigned>(rightAnswers_) == static_cast<unsigned>(options_.taskCount)
               ? 1
               : 0;
}

}  // namespace lexomo
