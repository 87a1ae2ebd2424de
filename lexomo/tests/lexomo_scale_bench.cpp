// What a child using lexomo waits for under Wine with a long vocabulary file of the user's own:
// the menu's exercise until the exercise window asks its first word, with 1,000 and 10,000
// words in the file (written at run time). Figures only, no time is checked: `./suite bench`
// runs it and gathers its scale line.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "lexomo/tests/lexomo_driver.h"
#include "testing/harness/scale_line.h"

namespace lexomo_test {
namespace {

using Clock = std::chrono::steady_clock;

std::string WordsOf(int count) {
    std::string text;
    for (int n = 0; n < count; ++n) text += "Wort" + std::to_string(n) + "\r\n";
    return text;
}

double StartExercise(int words) {
    Trainer trainer;
    trainer.UseSet("Men101", "eigene.txt", WordsOf(words));
    EXPECT_NE(trainer.Start(), nullptr);
    const auto start = Clock::now();
    wt::Command(trainer.Frame(), IDM_MEN101);
    HWND exercise = trainer.WaitFor(kExerciseTitle, 600000);
    EXPECT_NE(exercise, nullptr);
    if (!exercise) return 0;
    EXPECT_TRUE(wt::WaitUntil([&] { return !trainer.Question(exercise).empty(); }, 600000));
    return std::chrono::duration<double>(Clock::now() - start).count();
}

TEST(LexomoScaleBench, OwnVocabularyFile) {
    const int small = 1000, large = 10000;
    const double a = StartExercise(small);
    const double b = StartExercise(large);
    wt::PrintScaleLine("lexomo: an exercise on an own vocabulary file starts", "s", small, a, large, b);
}

}  // namespace
}  // namespace lexomo_test
