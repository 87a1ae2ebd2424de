/*
 * Tests LoadVocabularySet on real files in a temporary folder, with a ProfileFile as the settings
 * file. Tests TakeNextTask on in-memory lists in sequential and random order, with and without
 * repetitions, in single and pair layouts. TakeTasks calls TakeNextTask until the first failure or
 * a maximum, collecting each question and answer. The load tests then run the loaded list through
 * TakeTasks, so each case also shows what an exercise on it would ask.
 */
#include "lexomo/core/profile_file.h"
#include "testing/harness/temp_folder.h"
#include "lexomo/core/vocabulary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace lexomo_test {
namespace {

using namespace lexomo;

using wt::TempFolder;

// Takes tasks until a failure; returns the questions and the failure.
struct TaskRun {
    std::vector<std::string> questions;
    std::vector<std::string> answers;
    // Stays TaskTaken when max tasks were taken without a failure.
    TaskResult end = TaskResult::TaskTaken;
};

// max bounds the run, since with repetitions set to 1 the tasks never run out.
TaskRun TakeTasks(SelectionState& state, WordList& list, TrainerRandom& random, int max) {
    TaskRun run;
    for (int i = 0; i < max; ++i) {
        TaskResult result = TakeNextTask(state, list, random);
        // A failure leaves question and answer from the previous task, so only successful takes
        // are recorded.
        if (result != TaskResult::TaskTaken) {
            run.end = result;
            break;
        }
        run.questions.push_back(state.question);
        run.answers.push_back(state.answer);
    }
    return run;
}

class LexomoVocabularySet : public ::testing::Test {
protected:
    // Members are built in declaration order: files_, then ini_ on its file, then settings_ over
    // ini_.
    LexomoVocabularySet() : ini_(files_.File("lexomo.ini")), settings_(ini_) {}

    TempFolder files_;
    ProfileFile ini_;
    LexomoSettings settings_;
};

TEST_F(LexomoVocabularySet, LoadsTheFileOfTheChosenSpelling) {
    // [Dateien] gives the file for spelling 0 and [ReformDateien] the one for any other spelling
    // value.
    ini_.Write("Dateien", "Men101", files_.Write("alt.txt", "Fluß\r\nSchloß\r\n"));
    ini_.Write("ReformDateien", "Men101", files_.Write("neu.txt", "Fluss\r\nSchloss\r\n"));
    // Pre-filled to show that a load replaces the old entries rather than adding to them.
    WordList list{"from the last exercise"};

    ASSERT_TRUE(LoadVocabularySet(settings_, "Men101", list));
    EXPECT_EQ(list, (WordList{"Flu\xDF", "Schlo\xDF"}));
    // The length is counted in bytes: "Schlo\xDF" is 6, and "Schloss" below is 7.
    EXPECT_EQ(settings_.LongestEntry(), 6);

    settings_.SetSpelling(1);
    ASSERT_TRUE(LoadVocabularySet(settings_, "Men101", list));
    EXPECT_EQ(list, (WordList{"Fluss", "Schloss"}));
    EXPECT_EQ(settings_.LongestEntry(), 7);

    settings_.SetSpelling(7);  // any value but 0 is the reformed spelling
    ASSERT_TRUE(LoadVocabularySet(settings_, "Men101", list));
    EXPECT_EQ(list.front(), "Fluss");
}

TEST_F(LexomoVocabularySet, FileNameEndsAtTheFirstComma) {
    const std::string path = files_.Write("tiere.txt", "Hund");
    // Everything from the first comma on is dropped, so a path holding a comma would be cut short.
    ini_.Write("Dateien", "Men105", path + ",Tiere, Haustiere");
    WordList list;
    ASSERT_TRUE(LoadVocabularySet(settings_, "Men105", list));
    EXPECT_EQ(list, WordList{"Hund"});
    EXPECT_EQ(FileNameOfSetValue("a.txt"), "a.txt");
    // A leading comma gives an empty file name.
    EXPECT_EQ(FileNameOfSetValue(",a.txt"), "");
}

TEST_F(LexomoVocabularySet, RelativeNamesResolveAgainstTheWorkingDirectory) {
    files_.Write("gws1.txt", "Ball\r\n");
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(files_.File("gws1.txt")).parent_path());
    ini_.Write("Dateien", "Men101", "gws1.txt,Grundwortschatz");
    WordList list;
    const bool loaded = LoadVocabularySet(settings_, "Men101", list);
    // The working directory is restored before any ASSERT can leave the test early, so later tests
    // keep the old directory.
    std::filesystem::current_path(before);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(list, WordList{"Ball"});
}

// A file ending with a line end, blank lines a parent left in their own file: no empty task
// reaches the exercise, and pairs after a blank line keep their partners. A set left with no
// task at all does not load, like a missing file: the list stays empty and "Laenge" alone.
TEST_F(LexomoVocabularySet, EmptyEntriesAreNeverTasks) {
    struct Case {
        const char* name;
        const char* file;
        int layout;
        bool loads;
        WordList loaded;
    } cases[] = {
        // clang-format off
        {"last line end", "Haus\r\nMaus\r\n", 1, true, {"Haus", "Maus"}},
        {"blank lines between", "\r\nHaus\r\n\r\n\r\nMaus", 0, true, {"Haus", "Maus"}},
        {"one word among blank lines", "\r\n\r\nHaus\r\n\r\n", 1, true, {"Haus"}},
        {"empty file", "", 1, false, {}},
        {"only line ends", "\r\n\r\n", 1, false, {}},
        {"only line ends, pairs", "\r\n\r\n\r\n", 2, false, {}},
        {"pairs, last line end", "Hund\r\nh\xFCndisch\r\nKatze\r\nkatzig\r\n", 2, true,
         {"Hund", "h\xFCndisch", "Katze", "katzig"}},
        {"pairs, a blank line between", "Hund\r\nh\xFCndisch\r\n\r\nKatze\r\nkatzig\r\n", 2, true,
         {"Hund", "h\xFCndisch", "Katze", "katzig"}},
        {"pairs, blank lines around", "\r\n\r\nHund\r\nh\xFCndisch\r\n\r\n\r\n\r\nKatze\r\nkatzig", 3, true,
         {"Hund", "h\xFCndisch", "Katze", "katzig"}},
        {"pairs, one whole pair", "Hund\r\n\r\nh\xFCndisch\r\n", 2, true, {"Hund", "h\xFCndisch"}},
        {"pairs, a question without answer", "Hund\r\n\r\n", 2, false, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The layout under [BibTypen] decides singles or pairs. Every value but 0 and 1 pairs, as
        // the layout 3 case shows.
        WriteSettingInt(ini_, "BibTypen", "Men101", c.layout);
        // 17 marks "Laenge", so a failed load can be shown to leave it untouched.
        WriteSettingInt(ini_, "Parameter", "Laenge", 17);
        ini_.Write("Dateien", "Men101", files_.Write("set.txt", c.file));
        WordList list{"from the last exercise"};
        ASSERT_EQ(LoadVocabularySet(settings_, "Men101", list), c.loads);
        EXPECT_EQ(list, c.loaded);
        if (!c.loads) {
            EXPECT_EQ(settings_.LongestEntry(), 17);
        }

        // Every task the exercise can take has a question and an answer.
        SelectionState state;
        state.layout = c.layout;
        TrainerRandom random;
        // Random order without repetitions erases each task taken, so every case ends in
        // NoTaskLeft. Ten takes are more than any case holds: two singles or two pairs at most.
        random.Seed(1);
        state.random = true;
        TaskRun run = TakeTasks(state, list, random, 10);
        // A set that failed to load is empty, so the first take already gives NoTaskLeft.
        EXPECT_EQ(run.end, TaskResult::NoTaskLeft);
        for (std::size_t i = 0; i < run.questions.size(); ++i) {
            EXPECT_FALSE(run.questions[i].empty());
            EXPECT_FALSE(run.answers[i].empty());
        }
    }
}

TEST_F(LexomoVocabularySet, UnreadableSetLeavesTheListEmptyAndLaengeAlone) {
    WriteSettingInt(ini_, "Parameter", "Laenge", 17);
    // missing.txt is never written, Men103's value is empty, and Men999 has no key at all: all
    // three fail alike.
    ini_.Write("Dateien", "Men102", files_.File("missing.txt"));
    ini_.Write("Dateien", "Men103", "");
    for (const char* key : {"Men102", "Men103", "Men999"}) {
        WordList list{"old"};
        EXPECT_FALSE(LoadVocabularySet(settings_, key, list)) << key;
        EXPECT_TRUE(list.empty()) << key;
    }
    EXPECT_EQ(settings_.LongestEntry(), 17);
}

TEST(LexomoTakeNextTask, SequentialWithRepetitionsCycles) {
    WordList list{"A", "B", "C"};
    SelectionState state;
    state.repetitions = 1;
    TrainerRandom random;
    TaskRun run = TakeTasks(state, list, random, 7);
    // position starts at -1 and steps 0, 1, 2. At 3 it is past last (2), and with repetitions 1 it
    // wraps to 0.
    EXPECT_EQ(run.questions, (std::vector<std::string>{"A", "B", "C", "A", "B", "C", "A"}));
    EXPECT_EQ(run.answers, run.questions);
    EXPECT_EQ(state.tasksPresented, 7);
    EXPECT_EQ(list.size(), 3u);
}

TEST(LexomoTakeNextTask, SequentialWithoutRepetitionsTakesEveryOtherEntry) {
    WordList list{"A", "B", "C", "D", "E"};
    SelectionState state;
    TrainerRandom random;
    TaskRun run = TakeTasks(state, list, random, 10);
    // Each take erases the entry and then steps the position. Position 0 takes A, leaving B C D E.
    // Position 1 takes C, leaving B D E. Position 2 takes E, leaving B D. Position 3 is past last
    // (1), so nothing is found.
    EXPECT_EQ(run.questions, (std::vector<std::string>{"A", "C", "E"}));
    EXPECT_EQ(run.end, TaskResult::NothingFound);
    EXPECT_STREQ(TaskFailureMessage(run.end), "Du hast schon alle Wörter geübt !!");
    // The failure keeps the last task and the list.
    EXPECT_EQ(state.question, "E");
    EXPECT_EQ(list, (WordList{"B", "D"}));
    EXPECT_EQ(state.tasksPresented, 3);
}

TEST(LexomoTakeNextTask, RepetitionValuesAboveOneNeitherRemoveNorRestart) {
    WordList list{"A", "B"};
    SelectionState state;
    state.repetitions = 2;
    TrainerRandom random;
    // Repetitions 2 is not 0, so nothing is erased, and not 1, so there is no wrap. After B the
    // position is 2, past last (1).
    TaskRun run = TakeTasks(state, list, random, 5);
    EXPECT_EQ(run.questions, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(run.end, TaskResult::NothingFound);
    EXPECT_EQ(list.size(), 2u);
    // The position stays past the end: every further request finds nothing.
    EXPECT_EQ(TakeNextTask(state, list, random), TaskResult::NothingFound);
}

TEST(LexomoTakeNextTask, RandomWithoutRepetitionsUsesUpTheList) {
    WordList list{"Hund", "Katze", "Maus"};
    SelectionState state;
    state.random = true;
    TrainerRandom random;
    random.Seed(42);
    // Each random take erases its entry, so the task count falls from 3 to 0 and the fourth take
    // gives NoTaskLeft.
    TaskRun run = TakeTasks(state, list, random, 5);
    std::vector<std::string> sorted = run.questions;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"Hund", "Katze", "Maus"}));
    EXPECT_EQ(run.end, TaskResult::NoTaskLeft);
    EXPECT_STREQ(TaskFailureMessage(run.end), "Alle Wörter schon geübt");
    EXPECT_EQ(state.question, run.questions.back());
}

TEST(LexomoTakeNextTask, RandomWithRepetitionsDrawsFromTheWholeList) {
    WordList list{"A", "B", "C"};
    SelectionState state;
    state.random = true;
    state.repetitions = 1;
    TrainerRandom random;
    random.Seed(7);
    // Nothing is erased with repetitions 1, so all 60 takes succeed. Seed 7 fixes the draws.
    TaskRun run = TakeTasks(state, list, random, 60);
    EXPECT_EQ(run.questions.size(), 60u);
    for (const char* word : {"A", "B", "C"})
        EXPECT_NE(std::find(run.questions.begin(), run.questions.end(), word), run.questions.end());
    EXPECT_EQ(list.size(), 3u);
}

TEST(LexomoTakeNextTask, PairsIgnoreTheOddLastEntry) {
    WordList list{"Hund", "h\xFCndisch", "Katze", "katzig", ""};
    SelectionState state;
    state.layout = 2;
    state.repetitions = 1;
    TrainerRandom random;
    // Five entries make 5 / 2 = 2 tasks, so last is 1. Task 0 asks index 0 and task 1 asks index
    // 2. Position 2 is past last and wraps to 0.
    TaskRun run = TakeTasks(state, list, random, 4);
    EXPECT_EQ(run.questions, (std::vector<std::string>{"Hund", "Katze", "Hund", "Katze"}));
    EXPECT_EQ(run.answers, (std::vector<std::string>{"h\xFCndisch", "katzig", "h\xFCndisch", "katzig"}));

    // Random order, no repetitions: the empty fifth entry is never asked.
    WordList again{"Hund", "h\xFCndisch", "Katze", "katzig", ""};
    SelectionState randomState;
    randomState.layout = 5;
    randomState.random = true;
    // The generator continues from the run above. Each take erases a question and its answer, so
    // after two takes only the odd entry remains and the task count is 0.
    TaskRun randomRun = TakeTasks(randomState, again, random, 5);
    EXPECT_EQ(randomRun.questions.size(), 2u);
    EXPECT_EQ(randomRun.end, TaskResult::NoTaskLeft);
    EXPECT_EQ(again, WordList{""});
}

TEST(LexomoTakeNextTask, SequentialPairsWithoutRepetitionsStopBeforeTheOddEntry) {
    // After the first pair is gone, position 1 points at the lone extra entry, which has no
    // answer: nothing is found instead of reading past the list.
    WordList list{"Hund", "h\xFCndisch", "Katze", "katzig", ""};
    SelectionState state;
    state.layout = 2;
    TrainerRandom random;
    // Position 0 takes the first pair, leaving 3 entries and last 0. The next take steps to
    // position 1, with no wrap since repetitions is 0. questionAt is 2 and 2 + 1 ≥ 3, so the take
    // stops. Katze is never asked.
    TaskRun run = TakeTasks(state, list, random, 4);
    EXPECT_EQ(run.questions, std::vector<std::string>{"Hund"});
    EXPECT_EQ(run.answers, std::vector<std::string>{"h\xFCndisch"});
    EXPECT_EQ(run.end, TaskResult::NothingFound);
    EXPECT_EQ(list, (WordList{"Katze", "katzig", ""}));
}

TEST(LexomoTakeNextTask, LayoutsZeroAndOneAreSingleEntries) {
    for (int layout : {0, 1}) {
        WordList list{"Frage", "Antwort"};
        SelectionState state;
        state.layout = layout;
        state.repetitions = 1;
        TrainerRandom random;
        ASSERT_EQ(TakeNextTask(state, list, random), TaskResult::TaskTaken);
        // Single layouts copy the question into the answer, so the second entry is never the
        // answer.
        EXPECT_EQ(state.answer, "Frage");
    }
    EXPECT_TRUE(IsPairsLayout(2));
    // Only 0 and 1 are single, so even a negative layout pairs.
    EXPECT_TRUE(IsPairsLayout(-1));
}

TEST(LexomoTakeNextTask, EmptyFileIsOneEmptyTask) {
    WordList list{""};
    SelectionState state;
    TrainerRandom random;
    // TakeNextTask itself does not skip empty entries; only LoadVocabularySet drops them. The one
    // entry is taken and erased, leaving no task.
    ASSERT_EQ(TakeNextTask(state, list, random), TaskResult::TaskTaken);
    EXPECT_EQ(state.question, "");
    EXPECT_EQ(state.answer, "");
    EXPECT_EQ(TakeNextTask(state, list, random), TaskResult::NoTaskLeft);

    WordList onlyOne{"Hund"};
    SelectionState pairs;
    pairs.layout = 2;
    pairs.question = "vorher";
    // One entry in pairs makes 1 / 2 = 0 tasks, so the call returns before touching the state or
    // the count.
    EXPECT_EQ(TakeNextTask(pairs, onlyOne, random), TaskResult::NoTaskLeft);
    EXPECT_EQ(pairs.question, "vorher");
    EXPECT_EQ(pairs.tasksPresented, 0);
}

}  // namespace
}  // namespace lexomo_test
