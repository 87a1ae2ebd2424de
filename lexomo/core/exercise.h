// One exercise as the exercise window runs it: the task on the screen, the check of the typed
// answer, the praise drawn for a right one and the verdict at the end. The window only shows
// what this returns and plays the sounds.
#pragma once

#include "lexomo/core/lexomo_settings.h"
#include "lexomo/core/vocabulary.h"

#include <string>

namespace lexomo {

// Exact, byte for byte: no folding of case, umlauts, ß or blanks.
bool IsRightAnswer(const std::string& typed, const std::string& answer);

// The question of the backwards method, reversed byte by byte.
std::string Reversed(const std::string& text);

// Question and answer fields use the big font while the longest entry of the set has at most
// this many bytes, else the small one.
inline constexpr int kLongestForBigFont = 35;
inline constexpr int kPraiseFontHeight = 30;
int ExerciseFontHeight(int longestEntry, int bigHeight, int smallHeight);

// The number of the praise text to show: k = RandomUpTo(count), 0 counting as 1, so the first
// text comes up twice as often as each other one.
int PraiseNumber(TrainerRandom& random, int praiseCount);

struct ExerciseOptions {
    int method = kMethodNormal;
    int taskCount = 0;
    int praiseCount = 0;
    bool random = false;
    int repetitions = 0;
    int layout = 1;
    int sound = 0;
    int centred = 1;
    int displayTimeMs = 1000;
};

// The options as the exercise reads them when it starts.
ExerciseOptions ReadExerciseOptions(const LexomoSettings& settings, int layout);

class Exercise {
public:
    Exercise(const ExerciseOptions& options, WordList& list, TrainerRandom& random);

    // Takes the next task. On a failure the previous task stays (the caller shows the message).
    TaskResult NewTask();
    // The question as shown: reversed in the backwards method.
    std::string ShownQuestion() const;
    const std::string& Answer() const { return state_.answer; }
    bool Answered() const { return answered_; }
    int RightAnswers() const { return rightAnswers_; }
    int TasksPresented() const { return state_.tasksPresented; }

    enum class Check { Advance, Right, Wrong };
    // Button 1: a settled task goes on; otherwise the typed text is checked, and a right answer
    // settles the task and counts.
    Check CheckAnswer(const std::string& typed);
    // LOESEN: the task is settled without counting.
    void Solve() { answered_ = true; }
    // After a settled task: true when another task is due (the counts compare unsigned, so a
    // count of 0 gives one task).
    bool MoreTasksDue() const;
    // Back to waiting for an answer, before the next task is taken.
    void ResetAnswered() { answered_ = false; }
    // [Parameter] "Lobe": 1 only when every one of a non-zero number of tasks was right.
    int Verdict() const;

private:
    ExerciseOptions options_;
    WordList& list_;
    TrainerRandom& random_;
    SelectionState state_;
    int rightAnswers_ = 0;
    bool answered_ = false;
};

}  // namespace lexomo
