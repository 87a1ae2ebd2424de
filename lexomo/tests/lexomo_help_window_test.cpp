// lexomo.hlp through the platform's help program: the trainer opens it by its own path with
// HELP_FINDER and HELP_CONTEXT; the test makes those calls for the trainer's window and checks
// the topic the help window shows, and that the trainer goes on.
#include <gtest/gtest.h>

#include <optional>

#include "testing/harness/harness.h"
#include "testing/harness/help_window.h"
#include "lexomo/resources/resource.h"

namespace lexomo_test {
namespace {

constexpr const char* kTitle = "Lexomo f\xFCr Windows 95 V2.01";
// The trainer's help contexts: menu commands and dialogs by their resource ids.
constexpr DWORD kCommandContext = 0x10000;
constexpr DWORD kDialogContext = 0x20000;

class LexomoHelpWindow : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* file :
             {"lexomo.exe", "DIB_DLL.dll", "CONV_GIF.dll", "lexomo.hlp", "lexomo.cnt"})
            dir_.Copy(wt::BinPath(file));
        program_.emplace(wt::Program::Start(dir_.File("lexomo.exe"), "", dir_.Path()));
        frame_ = wt::WaitForWindow(kTitle, program_->Pid());
        ASSERT_NE(frame_, nullptr);
        wt::Handled(frame_);
    }
    void TearDown() override {
        if (HasFailure()) wt::Screenshot("lexomo-help-failure");
        wt::CloseHelp();
        program_.reset();
        wt::RemoveFile(wt::WindowsDir() + "\\lexomo.ini");
    }
    // The trainer's help call: its help file is its own path with the extension ".hlp".
    void Help(UINT command, DWORD data) {
        WinHelpA(frame_, dir_.File("lexomo.hlp").c_str(), command, data);
    }

    wt::TempDir dir_;
    std::optional<wt::Program> program_;
    HWND frame_ = nullptr;
};

TEST_F(LexomoHelpWindow, HelpTopicsAndContextsOpenTheirPagesAndTheTrainerGoesOn) {
    Help(HELP_FINDER, 0);  // "&Hilfethemen" and F1
    wt::HelpView contents = wt::WaitForHelpTopic("Lexomo f\xFCr Windows 95");
    ASSERT_NE(contents.window, nullptr) << wt::HelpWindowsNow();
    for (const char* topic : {"So wird geübt", "Das Menü ?", "Fragen und Probleme"})
        EXPECT_NE(contents.text.find(topic), std::string::npos) << contents.text;

    const struct {
        DWORD context;
        const char* title;
        const char* text;
    } cases[] = {
        // The exercise of "Grundwortschatz 1.Klasse"
        {kCommandContext + IDM_MEN101, "Unser Tag", "Grundwortschatz 1. bis 4. Klasse"},
        {kCommandContext + IDM_MEN806, "Eigene Wortsch\xE4tze", "eigen3.txt bis eigen8.txt"},
        {kDialogContext + IDD_CHOOSE_SPELLING, "Alte oder neue Schreibweise",
         "reformierten Schreibweise"},
        {kDialogContext + IDD_PAGE_METHOD, "Die drei Lernmethoden", "Anzeigedauer"},
        {kCommandContext + IDM_LETTER, "Ein ostfriesischer Brief", "ganz langsam"},
    };
    for (const auto& c : cases) {
        Help(HELP_CONTEXT, c.context);
        wt::HelpView view = wt::WaitForHelpTopic(c.title);
        ASSERT_NE(view.window, nullptr) << "context " << c.context << "\n" << wt::HelpWindowsNow();
        EXPECT_NE(view.text.find(c.text), std::string::npos) << view.text;
    }
    HWND topic = wt::WaitForHelpTopic("Ein ostfriesischer Brief").window;
    wt::Activate(topic);
    wt::Painted(topic);
    wt::Screenshot("lexomo-help-topic");

    // The trainer still answers and ends normally.
    EXPECT_TRUE(program_->Running());
    EXPECT_EQ(wt::Text(frame_), kTitle);
    Help(HELP_QUIT, 0);
    EXPECT_TRUE(wt::WaitForWindowGone(contents.window));
    wt::Post(frame_, WM_CLOSE);
    EXPECT_TRUE(program_->WaitExit());
}

// Links between topics and the contents page find the topics by name: each name leads to its
// topic.
TEST(LexomoHelpTopics, EveryTopicOpensByItsName) {
    EXPECT_EQ(
        wt::TopicsNotOpenedByName(wt::SourcePath("lexomo/help/lexomo.but"), wt::BinPath("lexomo.hlp")),
        "");
}

}  // namespace
}  // namespace lexomo_test
