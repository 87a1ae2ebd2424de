// The exercise window and the reward check behind it, driven through the menus of the running
// trainer: what the child sees and what lands in the settings file.
#include "lexomo/tests/lexomo_driver.h"

#include <gtest/gtest.h>

namespace lexomo_test {
namespace {

// Tests the exercise window by running the real trainer through Trainer: each test writes a
// vocabulary set and settings into the test's own lexomo.ini, starts the program, opens the
// exercise with the Men101 (or Men102) menu command, and then types answers and presses buttons as
// a child would. The results are read from window texts, from screen pixels and from [Parameter]
// keys the program writes, above all Lobe: "1" after a perfect exercise, "0" after a reset or an
// imperfect one, and "<missing>" when it was never written. Most settings are written before
// Start; some tests change a set or a key while the program runs and expect the next exercise to
// use it.
constexpr const char* kThreeWords = "Hund\r\nKatze\r\nMaus\r\n";

// Holds one Trainer per test; its destructor closes the program and deletes lexomo.ini, so each
// test begins from the driver's defaults.
class LexomoExerciseWindow : public ::testing::Test {
protected:
    // A set of three single words, asked in order, three tasks, praise "Prima!".
    void SetUpThreeTasks() {
        trainer_.UseSet("Men101", "tiere.txt", kThreeWords);
        trainer_.Set("Aufgaben", "3");
        // With a praise count of 1 and Lob1 as the only praise text, every right answer must show
        // exactly "Prima!", so AnswerRight can compare the text exactly.
        trainer_.Ini("Lobe", "Anzahl", "1");
        trainer_.Ini("Lobe", "Lob1", "Prima!");
    }

    // Returns nullptr if no window titled kExerciseTitle appears within WaitFor's default 10 s;
    // the Trainer constructor gives Men101 that menu entry.
    HWND StartExercise() {
        wt::Command(trainer_.Frame(), IDM_MEN101);
        return trainer_.WaitFor(kExerciseTitle);
    }

    // Answers the current task right and goes on with button 1.
    void AnswerRight(HWND exercise) {
        trainer_.Answer(exercise, trainer_.Question(exercise));
        // The praise appears only after a right answer, so this also shows the answer was accepted
        // before NEXT is pressed.
        EXPECT_EQ(wt::Text(wt::Control(exercise, IDC_EXERCISE_COMMENT)), "Prima!");
        trainer_.PressButton(exercise, IDOK);
    }

    Trainer trainer_;
};

// Both reward kinds run in one program: Belohnungsart 0 expects the picture dialog and 1 the joke
// dialog, and Lobe must return to 0 between them.
TEST_F(LexomoExerciseWindow, PerfectExerciseEarnsTheRewardOfItsKind) {
    struct Case {
        const char* kind;
        const char* dialog;
    } cases[] = {{"0", kPictureRewardTitle}, {"1", kJokeRewardTitle}};
    SetUpThreeTasks();
    trainer_.Set("Witze", "1");
    // Witze is 1 and a joke file is written beside the program, so the joke reward has something
    // to show.
    trainer_.Dir().Write("witz1.txt", "Was ist gelb und kann schießen?\r\nEine Banone.\r\n");
    ASSERT_TRUE(trainer_.Start());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // This is changed while the trainer runs; the next exercise is expected to use the new
        // kind.
        trainer_.Set("Belohnungsart", c.kind);
        HWND exercise = StartExercise();
        ASSERT_TRUE(exercise);
        // Aufgaben 3 with Zufällig 0 from the driver asks the three file words in file order.
        for (const char* word : {"Hund", "Katze", "Maus"}) {
            ASSERT_EQ(trainer_.Question(exercise), word);
            AnswerRight(exercise);
        }
        HWND reward = trainer_.WaitFor(c.dialog);
        ASSERT_TRUE(reward);
        // Only hidden: the exercise window still exists while the reward is shown.
        EXPECT_FALSE(wt::IsVisible(exercise));
        EXPECT_EQ(trainer_.Get("Lobe"), "1");  // written by the exercise, not yet reset
        ASSERT_TRUE(trainer_.Close(reward, IDOK));
        // The reset comes after the reward dialog ends, so the key is polled rather than read
        // once.
        EXPECT_TRUE(wt::WaitUntil([&] { return trainer_.Get("Lobe") == "0"; }));
    }
}

// A task solved through the wrong-answer box counts as not right, so two right tasks out of three
// still earn no reward and leave Lobe at 0.
TEST_F(LexomoExerciseWindow, SolvedTaskCountsAsNotRight) {
    SetUpThreeTasks();
    trainer_.Set("Belohnungsart", "0");
    ASSERT_TRUE(trainer_.Start());
    HWND exercise = StartExercise();
    ASSERT_TRUE(exercise);
    // Lower case is wrong because the comparison is case-sensitive.
    trainer_.Answer(exercise, "hund");  // case counts
    HWND wrong = trainer_.WaitFor(kWrongAnswerTitle);
    ASSERT_TRUE(wrong);
    ASSERT_TRUE(trainer_.Close(wrong, IDOK));  // LOESEN
    // Solving writes the right word into the answer field; the child still goes on with NEXT.
    EXPECT_EQ(wt::Text(wt::Control(exercise, IDC_EXERCISE_ANSWER)), "Hund");
    trainer_.PressButton(exercise, IDOK);
    AnswerRight(exercise);
    AnswerRight(exercise);
    ASSERT_TRUE(wt::WaitForWindowGone(exercise));
    // Waits 1.5 s to confirm that no picture reward follows the end of the exercise.
    EXPECT_FALSE(trainer_.Appears(kPictureRewardTitle, 1500));
    EXPECT_EQ(trainer_.Get("Lobe"), "0");
}

// NOCHMALS clears the field for another try, and a trailing space is also wrong; a right answer
// after two retries still counts as right.
TEST_F(LexomoExerciseWindow, TryAgainThenRightCountsAsRight) {
    trainer_.UseSet("Men101", "haus.txt", "Haus\r\n");
    trainer_.Set("Aufgaben", "1");
    trainer_.Set("Belohnungsart", "0");
    ASSERT_TRUE(trainer_.Start());
    HWND exercise = StartExercise();
    ASSERT_TRUE(exercise);
    for (const char* wrongAnswer : {"haus", "Haus "}) {
        trainer_.Answer(exercise, wrongAnswer);
        HWND wrong = trainer_.WaitFor(kWrongAnswerTitle);
        ASSERT_TRUE(wrong) << wrongAnswer;
        ASSERT_TRUE(trainer_.Close(wrong, IDCANCEL));  // NOCHMALS
        EXPECT_EQ(wt::Text(wt::Control(exercise, IDC_EXERCISE_ANSWER)), "");
    }
    trainer_.Answer(exercise, "Haus");
    // With one task, NEXT after the right answer ends the exercise and opens the reward.
    trainer_.PressButton(exercise, IDOK);
    HWND reward = trainer_.WaitFor(kPictureRewardTitle);
    ASSERT_TRUE(reward);
    EXPECT_EQ(trainer_.Get("Lobe"), "1");
}

// Lernmethode 2 shows "Hund" as "dnuH", but the answer must be the word as written in the file.
TEST_F(LexomoExerciseWindow, BackwardsShowsTheWordReversed) {
    trainer_.UseSet("Men101", "hund.txt", "Hund\r\n");
    trainer_.Set("Aufgaben", "1");
    trainer_.Set("Lernmethode", "2");
    trainer_.Ini("Lobe", "Anzahl", "1");
    trainer_.Ini("Lobe", "Lob1", "Prima!");
    ASSERT_TRUE(trainer_.Start());
    HWND exercise = StartExercise();
    ASSERT_TRUE(exercise);
    EXPECT_EQ(trainer_.Question(exercise), "dnuH");
    trainer_.Answer(exercise, "Hund");
    EXPECT_EQ(wt::Text(wt::Control(exercise, IDC_EXERCISE_COMMENT)), "Prima!");
    EXPECT_FALSE(trainer_.Appears(kWrongAnswerTitle, 300));
}

// Lernmethode 1 shows the word for Zeittakt ms (1500 here) with input and both buttons disabled,
// then clears it and enables them; the 5000 ms wait leaves room beyond the display time.
TEST_F(LexomoExerciseWindow, FlashHidesTheQuestionAfterTheDisplayTime) {
    trainer_.UseSet("Men101", "hund.txt", "Hund\r\n");
    trainer_.Set("Aufgaben", "1");
    trainer_.Set("Lernmethode", "1");
    trainer_.Set("Zeittakt", "1500");
    ASSERT_TRUE(trainer_.Start());
    HWND exercise = StartExercise();
    ASSERT_TRUE(exercise);
    HWND answer = wt::Control(exercise, IDC_EXERCISE_ANSWER);
    EXPECT_EQ(trainer_.Question(exercise), "Hund");
    EXPECT_FALSE(wt::IsEnabled(answer));
    EXPECT_FALSE(wt::IsEnabled(wt::Control(exercise, IDOK)));
    EXPECT_FALSE(wt::IsEnabled(wt::Control(exercise, IDCANCEL)));
    ASSERT_TRUE(wt::WaitUntil([&] { return wt::IsEnabled(answer); }, 5000));
    EXPECT_EQ(trainer_.Question(exercise), "");
    EXPECT_TRUE(wt::IsEnabled(wt::Control(exercise, IDOK)));
    EXPECT_TRUE(wt::IsEnabled(wt::Control(exercise, IDCANCEL)));
    trainer_.Answer(exercise, "Hund");
    EXPECT_FALSE(trainer_.Appears(kWrongAnswerTitle, 300));
}

// Rows of the question field that hold text pixels (white on the blue field).
int TextRows(HWND exercise) {
    // Counts each row once, at its first white pixel, so the result measures the height of the
    // text in pixels; it does not count pixels.
    wt::Painted(exercise);
    RECT field = wt::WindowRect(wt::Control(exercise, IDC_EXERCISE_QUESTION));
    std::vector<uint32_t> pixels = wt::CapturePixels(field);
    const int width = field.right - field.left;
    int rows = 0;
    for (int y = 0; y < field.bottom - field.top; ++y) {
        for (int x = 0; x < width; ++x) {
            // The capture is read as consecutive rows of width pixels each.
            if (pixels[static_cast<std::size_t>(y * width + x)] == 0xFFFFFFu) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

// FontBig 36 and FontSmall 12: an entry of 35 characters must get the big font and one of 36 the
// small one, so the switch lies between those lengths.
TEST_F(LexomoExerciseWindow, LongestEntryChoosesTheFontSize) {
    trainer_.Ini("Fonts", "FontBig", "36");
    trainer_.Ini("Fonts", "FontSmall", "12");
    for (const char* colour : {"Rot", "Gruen", "Blau"}) trainer_.Ini("Farben", colour, "255");
    trainer_.Set("Aufgaben", "1");
    ASSERT_TRUE(trainer_.Start());
    struct Case {
        int length;
        bool big;
    } cases[] = {{35, true}, {36, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        // The set is rewritten while the program runs; the exercise then records the longest
        // entry's length in Laenge.
        trainer_.UseSet("Men101", "lang.txt",
                        std::string(static_cast<std::size_t>(c.length), 'I') + "\r\n");
        HWND exercise = StartExercise();
        ASSERT_TRUE(exercise);
        EXPECT_EQ(trainer_.Get("Laenge"), std::to_string(c.length));
        trainer_.Screenshot("font-" + std::to_string(c.length));
        int rows = 0;
        EXPECT_TRUE(wt::WaitUntil([&] {
            rows = TextRows(exercise);
            // More than 4 rows excludes a blank capture; more than 20 or fewer than 14 tells the
            // two font heights apart.
            return rows > 4 && (c.big ? rows > 20 : rows < 14);
        })) << rows
            << " rows of text";
        // Each case closes its exercise before the next case opens a new one.
        ASSERT_TRUE(trainer_.Close(exercise, IDCANCEL));
    }
}

// ReformDateien names the reformed-spelling file for Men101; Wortschatz chooses between the two
// files.
TEST_F(LexomoExerciseWindow, SpellingChoiceAndMissingFile) {
    trainer_.UseSet("Men101", "alt.txt", "Flu\xDF\r\n");
    trainer_.Dir().Write("neu.txt", "Fluss\r\n");
    trainer_.Ini("ReformDateien", "Men101", "neu.txt");
    trainer_.Set("Wortschatz", "0");
    trainer_.Set("Aufgaben", "1");
    ASSERT_TRUE(trainer_.Start());

    wt::Command(trainer_.Frame(), IDM_CHOOSE_SPELLING);
    HWND choice = trainer_.WaitFor("Auswahl des Wortschatzes");
    ASSERT_TRUE(choice);
    // With Wortschatz 0 the dialog opens with control 1000 checked.
    EXPECT_TRUE(wt::IsChecked(wt::Control(choice, 1000)));
    wt::Click(wt::Control(choice, IDC_SPELLING_REFORMED));
    ASSERT_TRUE(trainer_.Close(choice, IDOK));
    EXPECT_EQ(trainer_.Get("Wortschatz"), "1");

    HWND exercise = StartExercise();
    ASSERT_TRUE(exercise);
    // After the choice, the exercise reads neu.txt instead of alt.txt.
    EXPECT_EQ(trainer_.Question(exercise), "Fluss");
    ASSERT_TRUE(trainer_.Close(exercise, IDCANCEL));

    // Men102 names no file in either spelling.
    wt::Command(trainer_.Frame(), IDM_MEN102);
    // A set without a readable file shows a message box titled "Lexomo", and no exercise follows.
    HWND box = trainer_.WaitFor("Lexomo");
    ASSERT_TRUE(box);
    EXPECT_EQ(wt::MessageBoxText(box), "Kann Vokabeldatei nicht einlesen !");
    EXPECT_FALSE(trainer_.Appears(kExerciseTitle, 300));
    trainer_.PressButton(box, IDOK);
    EXPECT_TRUE(wt::WaitForWindowGone(box));
}

// A set whose file leaves nothing to ask (an empty file, only blank lines, a question without
// its answer) is as unreadable as a missing file: the message, and no exercise behind it.
TEST_F(LexomoExerciseWindow, ASetWithNoTaskIsUnreadable) {
    // BibTypen 2 reads a question line followed by its answer line, so "Hund" followed by a blank
    // line leaves no complete task.
    struct Case {
        const char* name;
        const char* file;
        const char* layout;
    } cases[] = {
        {"empty file", "", "1"},
        {"only blank lines", "\r\n\r\n\r\n", "1"},
        {"a question without its answer", "Hund\r\n\r\n", "2"},
    };
    trainer_.Set("Aufgaben", "3");
    ASSERT_TRUE(trainer_.Start());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trainer_.UseSet("Men101", "leer.txt", c.file);
        // Must follow UseSet, which always writes BibTypen 1.
        trainer_.Ini("BibTypen", "Men101", c.layout);
        wt::Command(trainer_.Frame(), IDM_MEN101);
        HWND box = trainer_.WaitFor("Lexomo");
        ASSERT_TRUE(box);
        EXPECT_EQ(wt::MessageBoxText(box), "Kann Vokabeldatei nicht einlesen !");
        // The message comes before any exercise would open, and closes the command.
        EXPECT_FALSE(trainer_.Appears(kExerciseTitle, 0));
        ASSERT_TRUE(trainer_.Close(box, IDOK));
        EXPECT_FALSE(trainer_.Appears(kExerciseTitle, 0));
    }
}

// Escape leaves an exercise without a verdict, while the close box after the last right answer
// still gives one.
TEST_F(LexomoExerciseWindow, LeavingByCloseBoxOrEscape) {
    trainer_.UseSet("Men101", "hund.txt", "Hund\r\n");
    trainer_.Set("Aufgaben", "1");
    trainer_.Set("Belohnungsart", "0");
    trainer_.Set("Zentriere", "0");
    ASSERT_TRUE(trainer_.Start());

    // Not centred: the left-aligned field takes the answer; Escape leaves without a verdict.
    HWND exercise = StartExercise();
    ASSERT_TRUE(exercise);
    EXPECT_TRUE(wt::IsVisible(wt::Control(exercise, IDC_EXERCISE_ANSWER_LEFT)));
    EXPECT_FALSE(wt::IsVisible(wt::Control(exercise, IDC_EXERCISE_ANSWER)));
    wt::Activate(exercise);
    wt::PressKey(VK_ESCAPE);
    ASSERT_TRUE(wt::WaitForWindowGone(exercise));
    // Lobe was never written, so Get returns its default.
    EXPECT_EQ(trainer_.Get("Lobe"), "<missing>");

    // Centred by default; the close box after the last right answer, before NEXT, still
    // writes the verdict. Escape in the centred field leaves like the Escape key elsewhere.
    WritePrivateProfileStringA("Parameter", "Zentriere", nullptr, "lexomo.ini");
    exercise = StartExercise();
    ASSERT_TRUE(exercise);
    EXPECT_TRUE(wt::IsVisible(wt::Control(exercise, IDC_EXERCISE_ANSWER)));
    wt::Activate(exercise);
    wt::PressKey(VK_ESCAPE);
    ASSERT_TRUE(wt::WaitForWindowGone(exercise));
    EXPECT_EQ(trainer_.Get("Lobe"), "<missing>");

    exercise = StartExercise();
    ASSERT_TRUE(exercise);
    trainer_.Answer(exercise, "Hund");
    // The close box is posted after the right answer and before NEXT; the test expects the reward
    // and Lobe 1 all the same.
    wt::Post(exercise, WM_CLOSE);
    HWND reward = trainer_.WaitFor(kPictureRewardTitle);
    ASSERT_TRUE(reward);
    EXPECT_EQ(trainer_.Get("Lobe"), "1");
}

}  // namespace
}  // namespace lexomo_test
