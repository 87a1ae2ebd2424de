/*
 * Tests the exercise logic without a window. It covers the exact answer check, bytewise reversal,
 * font height chosen by the longest entry and the weighted praise draw. It also drives whole
 * exercises through NewTask, ResetAnswered and CheckAnswer to check the verdict, solved and
 * retried tasks, how the question is shown for each method and layout, and how ExerciseOptions are
 * read from the settings file. Each fixture test builds its Exercise over a word list and the
 * fixture's TrainerRandom.
 */
#include "lexomo/core/exercise.h"
#include "lexomo/core/profile_file.h"
#include "testing/harness/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace lexomo_test {
namespace {

using namespace lexomo;

// The comparison is byte for byte: a case difference, a trailing blank or a different spelling of
// the same letter all count as wrong, and two empty strings match.
TEST(LexomoAnswerCheck, ComparesExactly) {
    struct Case {
        const char* typed;
        const char* answer;
        bool right;
    } cases[] = {
        {"Haus", "Haus", true},    {"haus", "Haus", false},         {"Haus ", "Haus", false},
        {"Fu\xDF", "Fuss", false}, {"\xC4pfel", "\xE4pfel", false}, {"", "", true},
    };
    // The typed text is streamed with each failure so the failing case can be told apart.
    for (const Case& c : cases) EXPECT_EQ(IsRightAnswer(c.typed, c.answer), c.right) << c.typed;
}

TEST(LexomoAnswerCheck, ReversesBytewise) {
    EXPECT_EQ(Reversed("Hund"), "dnuH");
    EXPECT_EQ(Reversed("Bär"), "räB");
    EXPECT_EQ(Reversed(""), "");
}

// With big 30 and small 20, longest entries of 0 and 35 keep the big height and 36 switches to the
// small one; (58, 44, 12) gives the small height too.
TEST(LexomoAnswerCheck, FontHeightByLongestEntry) {
    EXPECT_EQ(ExerciseFontHeight(0, 30, 20), 30);
    EXPECT_EQ(ExerciseFontHeight(35, 30, 20), 30);
    EXPECT_EQ(ExerciseFontHeight(36, 30, 20), 20);
    EXPECT_EQ(ExerciseFontHeight(58, 44, 12), 12);
}

// The fixed seed makes the 8,000 draws repeatable. With three texts, number 0 never comes, number
// 1 comes about half the time and numbers 2 and 3 a quarter each, within 300 either way; a count
// of 0 still gives 1.
TEST(LexomoAnswerCheck, FirstPraiseTwiceAsLikely) {
    TrainerRandom random;
    random.Seed(7);
    int counts[4] = {};
    for (int i = 0; i < 8000; ++i) ++counts[PraiseNumber(random, 3)];
    EXPECT_EQ(counts[0], 0);
    EXPECT_NEAR(counts[1], 4000, 300);
    EXPECT_NEAR(counts[2], 2000, 300);
    EXPECT_NEAR(counts[3], 2000, 300);
    EXPECT_EQ(PraiseNumber(random, 0), 1);
}

// Repetitions is fixed at 1 and the method defaults to normal, so callers set only the task count
// and, optionally, the method.
ExerciseOptions Options(int tasks, int method = kMethodNormal) {
    ExerciseOptions options;
    options.taskCount = tasks;
    options.method = method;
    options.repetitions = 1;
    return options;
}

class LexomoExercise : public ::testing::Test {
protected:
    // Three words followed by an empty entry; the first test expects the words to be asked in this
    // order.
    WordList list_{"Hund", "Katze", "Maus", ""};
    TrainerRandom random_;
};

// Each round answers the same task twice: the first right answer gives Right, and a second check
// of the same task gives Advance. After three right answers out of three tasks, no task is due and
// the verdict is 1.
TEST_F(LexomoExercise, ThreeRightAnswersGiveTheVerdict) {
    Exercise exercise(Options(3), list_, random_);
    for (const char* word : {"Hund", "Katze", "Maus"}) {
        ASSERT_EQ(exercise.NewTask(), TaskResult::TaskTaken);
        exercise.ResetAnswered();
        EXPECT_EQ(exercise.CheckAnswer(word), Exercise::Check::Right);
        EXPECT_EQ(exercise.CheckAnswer(word), Exercise::Check::Advance);
    }
    EXPECT_FALSE(exercise.MoreTasksDue());
    EXPECT_EQ(exercise.Verdict(), 1);
}

TEST_F(LexomoExercise, SolvedOrRetriedTasks) {
    // Solved with LOESEN: settled, not counted.
    Exercise solved(Options(3), list_, random_);
    solved.NewTask();
    EXPECT_EQ(solved.CheckAnswer("hund"), Exercise::Check::Wrong);
    // After a wrong answer, Solve settles the task, so the next check gives Advance and the task
    // does not add to RightAnswers; two of three then leaves the verdict at 0.
    solved.Solve();
    EXPECT_EQ(solved.CheckAnswer("hund"), Exercise::Check::Advance);
    for (const char* word : {"Katze", "Maus"}) {
        solved.ResetAnswered();
        solved.NewTask();
        solved.CheckAnswer(word);
    }
    EXPECT_EQ(solved.RightAnswers(), 2);
    EXPECT_EQ(solved.Verdict(), 0);

    // NOCHMALS: the task stays open and a later right answer counts.
    Exercise retried(Options(1), list_, random_);
    // With one task, a wrong answer keeps the task open, and the later right answer still gives
    // Right and counts towards the verdict.
    retried.NewTask();
    EXPECT_EQ(retried.CheckAnswer("Hund "), Exercise::Check::Wrong);
    EXPECT_EQ(retried.CheckAnswer("Hund"), Exercise::Check::Right);
    EXPECT_EQ(retried.Verdict(), 1);
}

// Task count 0 asks one task and never earns the verdict, however that task ends: the verdict
// needs a non-zero number of right answers equal to the count.
TEST_F(LexomoExercise, TaskCountZeroGivesOneTaskAndNoVerdict) {
    enum class End { Right, Solved, RetriedThenRight };
    for (End end : {End::Right, End::Solved, End::RetriedThenRight}) {
        SCOPED_TRACE(static_cast<int>(end));
        // Each ending starts from its own copy of the fixture list.
        WordList list = list_;
        // A task count of 0 still lets one NewTask succeed, and afterwards MoreTasksDue is false.
        Exercise exercise(Options(0), list, random_);
        ASSERT_EQ(exercise.NewTask(), TaskResult::TaskTaken);
        if (end == End::Solved) {
            EXPECT_EQ(exercise.CheckAnswer("hund"), Exercise::Check::Wrong);
            exercise.Solve();
        } else {
            if (end == End::RetriedThenRight) {
                EXPECT_EQ(exercise.CheckAnswer("Hun"), Exercise::Check::Wrong);
            }
            EXPECT_EQ(exercise.CheckAnswer("Hund"), Exercise::Check::Right);
        }
        EXPECT_FALSE(exercise.MoreTasksDue());
        EXPECT_EQ(exercise.Verdict(), 0);
    }
}

// The method changes only how the question is shown, and only the backwards method reverses
// it; the layout decides what counts as right: the word itself, or the second entry of a pair.
TEST_F(LexomoExercise, QuestionShownByMethodAnswerByLayout) {
    const WordList word{"Hund"};
    const WordList pair{"Hund", "h\xFCndisch"};
    struct Case {
        const char* name;
        int method;
        int layout;
        const WordList& list;
        const char* shown;
        const char* right;
        const char* wrong;
    } cases[] = {
        {"normal", kMethodNormal, 1, word, "Hund", "Hund", "dnuH"},
        {"flash", kMethodFlash, 1, word, "Hund", "Hund", "dnuH"},
        {"backwards", kMethodBackwards, 1, word, "dnuH", "Hund", "dnuH"},
        {"another method value", 3, 0, word, "Hund", "Hund", "dnuH"},
        {"pairs", kMethodNormal, 2, pair, "Hund", "h\xFCndisch", "Hund"},
        {"pairs, flash", kMethodFlash, 2, pair, "Hund", "h\xFCndisch", "Hund"},
        {"pairs, backwards", kMethodBackwards, 2, pair, "dnuH", "h\xFCndisch", "dnuH"},
    };
    // Case holds only a reference to one of the two lists, so each case copies it before building
    // its exercise.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WordList list = c.list;
        ExerciseOptions options = Options(1, c.method);
        options.layout = c.layout;
        Exercise exercise(options, list, random_);
        ASSERT_EQ(exercise.NewTask(), TaskResult::TaskTaken);
        EXPECT_EQ(exercise.ShownQuestion(), c.shown);
        EXPECT_EQ(exercise.Answer(), c.right);
        // The wrong answer is checked first: once Right has been returned, a further check on the
        // same task gives Advance, not Wrong.
        EXPECT_EQ(exercise.CheckAnswer(c.wrong), Exercise::Check::Wrong);
        EXPECT_EQ(exercise.CheckAnswer(c.right), Exercise::Check::Right);
    }
}

// With one word, repetitions 0 and five tasks, the word cannot be asked again. NewTask reports
// NoTaskLeft even though MoreTasksDue is true, and the question and answer of the task before
// remain in place.
TEST_F(LexomoExercise, FailedNewTaskKeepsThePreviousAnswer) {
    WordList one{"Hund"};
    ExerciseOptions options = Options(5);
    options.repetitions = 0;
    Exercise exercise(options, one, random_);
    ASSERT_EQ(exercise.NewTask(), TaskResult::TaskTaken);
    EXPECT_EQ(exercise.CheckAnswer("Hund"), Exercise::Check::Right);
    ASSERT_TRUE(exercise.MoreTasksDue());
    exercise.ResetAnswered();
    EXPECT_EQ(exercise.NewTask(), TaskResult::NoTaskLeft);
    EXPECT_EQ(exercise.ShownQuestion(), "Hund");
    EXPECT_EQ(exercise.CheckAnswer("Hund"), Exercise::Check::Right);
}

// The layout comes from the second argument. On an empty file, centred takes the exercise reader's
// default of 1 and the display time takes 1000. Once "Zeittakt" is present but empty, it reads as
// 0, not 1000.
TEST(LexomoExerciseOptions, ReadWithTheExerciseDefaults) {
    wt::TempFolder files;
    ProfileFile ini(files.File("lexomo.ini"));
    LexomoSettings settings(ini);
    ExerciseOptions options = ReadExerciseOptions(settings, 2);
    EXPECT_EQ(options.centred, 1);
    EXPECT_EQ(options.displayTimeMs, 1000);
    EXPECT_EQ(options.taskCount, 0);
    EXPECT_EQ(options.layout, 2);
    ini.Write("Parameter", "Zentriere", "0");
    ini.Write("Parameter", "Zeittakt", "");
    ini.Write("Parameter", "Lernmethode", "1");
    options = ReadExerciseOptions(settings, 1);
    EXPECT_EQ(options.centred, 0);
    EXPECT_EQ(options.displayTimeMs, 0);
    EXPECT_EQ(options.method, kMethodFlash);
}

// "Zufällig" and "Wiederholungen" each reach their own field of the selection, the value of
// repetitions as stored (values above 1 differ from 1 at the end of the sequential order).
TEST(LexomoExerciseOptions, RandomAndRepetitionsReadIntoTheirOwnFields) {
    struct Case {
        const char* random;
        const char* repetitions;
        bool expectedRandom;
        int expectedRepetitions;
    } cases[] = {
        {"1", "0", true, 0}, {"0", "1", false, 1}, {"0", "2", false, 2},
        {"1", "1", true, 1}, {"0", "0", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.random) + "/" + c.repetitions);
        // Each case gets a fresh folder and file, so no value written by one case is seen by the
        // next.
        wt::TempFolder files;
        ProfileFile ini(files.File("lexomo.ini"));
        LexomoSettings settings(ini);
        ini.Write("Parameter", "Zuf\xE4llig", c.random);
        ini.Write("Parameter", "Wiederholungen", c.repetitions);
        const ExerciseOptions options = ReadExerciseOptions(settings, 1);
        EXPECT_EQ(options.random, c.expectedRandom);
        EXPECT_EQ(options.repetitions, c.expectedRepetitions);
    }
}

}  // namespace
}  // namespace lexomo_test
