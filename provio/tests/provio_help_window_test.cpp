// provio's help calls reach the platform's help program, which shows the topic meant for each,
// and the program goes on working.
#include <windows.h>

#include "testing/harness/help_window.h"
#include "provio/tests/provio_fixture.h"
#include "provio/resources/resource.h"

namespace provio_test {
namespace {

class ProvioHelpTest : public ProvioTest {
protected:
    void SetUp() override {
        UseTable(NumberedProverbs(20));
        dir.Copy(wt::BinPath("provio.hlp"), "provio.hlp");
    }
    void TearDown() override {
        wt::CloseHelp();
        ProvioTest::TearDown();
    }
    // The program still answers: the search dialog opens and closes.
    void ExpectProgramWorks() {
        Command(IDM_SEARCH);
        HWND search = WaitDialog("Suchen");
        ASSERT_NE(search, nullptr) << "the program no longer answers";
        Press(search, IDCANCEL);
    }
};

TEST_F(ProvioHelpTest, HelpMenuOpensTheContentsAndQuitClosesTheHelp) {
    Start();
    Command(IDM_HELP);
    // The contents page carries the title of the help file.
    wt::HelpView view = wt::WaitForHelpTopic("Provio f\xFCr Windows");
    ASSERT_NE(view.window, nullptr) << wt::HelpWindowsNow();
    EXPECT_NE(view.text.find("Die Sprichwortliste"), std::string::npos) << view.text;
    for (const char* topic :
         {"Bestimmen der Frage", "Die Werkzeugleiste", "Die Seitenansicht", "Die Menüs Info und Hilfe"})
        EXPECT_NE(view.text.find(topic), std::string::npos) << view.text;
    ExpectProgramWorks();

    // A topic of the file for the eye: the print dialog's help.
    WinHelpA(main, "provio.hlp", HELP_CONTEXT, 15);
    HWND topic = wt::WaitForHelpTopic("Drucken").window;
    ASSERT_NE(topic, nullptr) << wt::HelpWindowsNow();
    wt::Activate(topic);
    wt::Painted(topic);
    Screenshot("topic");

    Quit();  // the program tells the help program to quit
    EXPECT_TRUE(wt::WaitForWindowGone(view.window)) << wt::HelpWindowsNow();
}

// The print dialog calls context 15 for its "&Hilfe" and the pop-ups 1, 5, 6, 10 and 11 for
// the small buttons of its areas; the test makes the same calls on the same file.
TEST_F(ProvioHelpTest, PrintDialogContextsOpenTheirTopics) {
    Start();
    const std::string file = dir.File("provio.hlp");
    const struct {
        DWORD context;
        const char* title;
        const char* text;
    } cases[] = {
        {15, "Drucken", "Das kleine Muster"}, {1, "Felder", "welche Teile jedes Sprichworts"},
        {10, "Attribute", "Buchdruck"},       {11, "Ausgabe an", "Seitenansicht"},
        {5, "Seitennummer", "von 1 bis 99"},  {6, "Selektion", "angekreuzten"},
    };
    for (const auto& c : cases) {
        WinHelpA(main, file.c_str(), HELP_CONTEXT, c.context);
        wt::HelpView view = wt::WaitForHelpTopic(c.title);
        ASSERT_NE(view.window, nullptr) << "context " << c.context << "\n" << wt::HelpWindowsNow();
        EXPECT_NE(view.text.find(c.text), std::string::npos) << view.text;
    }

    WinHelpA(main, file.c_str(), HELP_CONTEXTPOPUP, 1);
    if (wt::HelpProgramShowsKeywordsAndPopups()) {
        wt::HelpView popup = wt::WaitForHelpTopic("Felder");
        ASSERT_NE(popup.window, nullptr) << wt::HelpWindowsNow();
        EXPECT_TRUE(popup.popup);
    }
    ExpectProgramWorks();
}

// The help program already runs for another program's file, in a folder without provio.hlp (the
// help program looks for a bare name there and in its own folder): F1 still opens provio's own
// file, named by its path.
TEST_F(ProvioHelpTest, F1OpensProvioHelpWhileAnotherProgramsHelpIsOpen) {
    wt::TempDir otherFolder;
    otherFolder.Copy(wt::BinPath("Quirkle96.hlp"), "Quirkle96.hlp");
    wt::Program other = wt::StartHelpProgram(otherFolder.File("Quirkle96.hlp"));
    ASSERT_NE(wt::WaitForHelpTopic("Quirkle 96").window, nullptr) << wt::HelpWindowsNow();
    Start();
    wt::Activate(main);
    wt::PressKey(VK_F1);
    wt::HelpView view = wt::WaitForHelpTopic("Provio f\xFCr Windows");
    ASSERT_NE(view.window, nullptr) << wt::HelpWindowsNow();
    EXPECT_NE(view.text.find("Die Sprichwortliste"), std::string::npos) << view.text;
    ExpectProgramWorks();
}

TEST_F(ProvioHelpTest, AboutProvioOpensTheForeword) {
    Start();
    Command(IDM_HELP_ABOUT);  // keyword "Vorwort"
    if (!wt::HelpProgramShowsKeywordsAndPopups()) {
        ExpectProgramWorks();
        GTEST_SKIP() << "this help program ignores keyword calls; the keyword table is checked natively";
    }
    wt::HelpView view = wt::WaitForHelpTopic("Vorwort");
    ASSERT_NE(view.window, nullptr) << wt::HelpWindowsNow();
    EXPECT_NE(view.text.find("Civility costs nothing"), std::string::npos) << view.text;
    ExpectProgramWorks();
}

// Links between topics and the contents page find the topics by name: each name leads to its
// topic.
TEST(ProvioHelpTopics, EveryTopicOpensByItsName) {
    EXPECT_EQ(
        wt::TopicsNotOpenedByName(wt::SourcePath("provio/help/provio.but"), wt::BinPath("provio.hlp")),
        "");
}

}  // namespace
}  // namespace provio_test
