#include "lexomo/core/exercise.h"
#include "lexomo/core/profile_file.h"
#include "testing/harness/temp_folder.h"

#include <gtest/gtest.h>

namespace lexomo {
namespace {

TEST(LexomoAnswerCheck, ComparesExactly) {
    struct Case {
        const char* typed;
        const char* answer;
        bool right;
    } cases[] = {
        {"Haus", "Haus", true},    {"haus", "Haus", false},         {"Haus ", "Haus", false},
        {"Fu\xDF", "Fuss", false}, {"\xC4pfel", "\xE4pfel", false}, {"", "", true},
    };
    for (const Case& c : cases) EXPECT_EQ(IsRightAnswer(c.typed, c.answer), c.right) << c.typed;
}

TEST(LexomoAnswerCheck, ReversesBytewise) {
    EXPECT_EQ(Reversed("Hund"), "dnuH");
    EXPECT_EQ(Reversed("Bär"), "räB");
    EXPECT_EQ(Reversed(""), "");
}

TEST(LexomoAnswerCheck, FontHeightByLongestEntry) {
    EXPECT_EQ(ExerciseFontHeight(0, 30, 20), 30);
    EXPECT_EQ(ExerciseFontHeight(35, 30, 20), 30);
    EXPECT_EQ(ExerciseFontHeight(36, 30, 20), 20);
    EXPECT_EQ(ExerciseFontHeight(58, 44, 12), 12);
}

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

ExerciseOptions Options(int tasks, int method = kMethodNormal) {
    ExerciseOptions options;
    options.taskCount = tasks;
    options.method = method;
    options.repetitions = 1;
    return options;
}

class LexomoExercise : public ::testing::Test {
protected:
    WordList list_{"Hund", "Katze", "Maus", ""};
    TrainerRandom random_;
};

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
    retried.NewTask();
    EXPECT_EQ(retried.CheckAnswer("Hund "), Exercise::Check::Wrong);
    EXPECT_EQ(retried.CheckAnswer("Hund"), Exercise::Check::Right);
    EXPECT_EQ(retried.Verdict(), 1);
}

TEST_F(LexomoExercise, TaskCountZeroGivesOneTaskAndNoVerdict) {
    Exercise exercise(Options(0), list_, random_);
    ASSERT_EQ(exercise.NewTask(), TaskResult::TaskTaken);
    EXPECT_EQ(exercise.CheckAnswer("Hund"), Exercise::Check::Right);
    EXPECT_FALSE(exercise.MoreTasksDue());
    EXPECT_EQ(exercise.Verdict(), 0);
}

TEST_F(LexomoExercise, BackwardsShowsReversedAndAcceptsForwards) {
    Exercise exercise(Options(1, kMethodBackwards), list_, random_);
    exercise.NewTask();
    EXPECT_EQ(exercise.ShownQuestion(), "dnuH");
    EXPECT_EQ(exercise.CheckAnswer("dnuH"), Exercise::Check::Wrong);
    EXPECT_EQ(exercise.CheckAnswer("Hund"), Exercise::Check::Right);
}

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

}  // namespace
}  // namespace lexomo
