// Start-up, the notification-area icon, the insult window, the menu and shut-down, driven as
// the shell and the user would drive them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "jabster/tests/jabster_driver.h"
#include "testing/harness/class_style.h"

namespace jabster_test {
namespace {

int CountOf(const std::vector<std::string>& texts, const std::string& text) {
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

TEST(JabsterTray, StartUpComposesOneInsultAddsTheIconShowsTheSplashAndNoTaskbarButton) {
    JabsterRun run;
    run.Dir().Write("insults.isl", "older one\r\nolder two\r\n");
    int iconsBefore = JesterIcons();
    int buttonsBefore = VisibleTaskbarButtons();
    ASSERT_TRUE(run.Start());

    HWND splash = run.Window("", "TAboutBox1", 2000);
    ASSERT_NE(splash, nullptr) << "no splash";
    DWORD seen = GetTickCount();  // the splash's timer started before this
    // Every form is redrawn whole when it changes size.
    const wt::ClassStyle form{CS_HREDRAW | CS_VREDRAW, 0};
    EXPECT_EQ(wt::ClassStyleOf(splash), form);
    wt::Screenshot("jabster-splash");
    std::vector<std::string> archive = run.Archive();
    ASSERT_EQ(archive.size(), 3u);
    EXPECT_EQ(archive[1], "older two");
    EXPECT_EQ(archive[2].rfind("You are ", 0), 0u) << archive[2];
    EXPECT_EQ(archive[2].substr(archive[2].size() - 2), " !");

    EXPECT_TRUE(wt::WaitUntil([&] { return JesterIcons() == iconsBefore + 1; }, 3000));
    EXPECT_GE(CountOf(NotificationToolTips(), "Jabbo!!!"), 1);  // Wine keeps old tips
    EXPECT_EQ(VisibleTaskbarButtons(), buttonsBefore);

    // Three seconds from its creation, with a little room for a busy machine.
    EXPECT_TRUE(wt::WaitForWindowGone(splash, 3500 - static_cast<int>(GetTickCount() - seen)))
        << "the splash outlived 3 seconds";
    wt::LetTimePass(3200);  // the timer keeps ticking; the splash stays hidden
    EXPECT_FALSE(wt::IsVisible(splash));
    EXPECT_EQ(run.Archive().size(), 3u);

    // The main window stays hidden and off screen.
    HWND form1 = FindWindowA("TForm1", "Jabbo Generator");
    ASSERT_NE(form1, nullptr);
    EXPECT_FALSE(wt::IsVisible(form1));
    EXPECT_EQ(wt::WindowRect(form1).left, -5000);
    EXPECT_EQ(wt::ClassStyleOf(form1), form);
}

// The custom subject read through the real profile calls: a missing name takes the default
// with its trailing blank, a name stored empty stays empty, and a string value is read up to
// 1,023 characters.
TEST(JabsterTray, TheCustomSubjectsDefaultKeepsItsBlankAndAnEmptyNameStaysEmpty) {
    const std::string longest(1023, 'B'), tooLong = longest + "C";
    struct Case {
        const char* storedName;  // nullptr: no key
        std::string opening;
    } cases[] = {{nullptr, "You  is "},
                 {"", " is "},
                 {"Bob", "Bob is "},
                 {longest.c_str(), longest + " is "},
                 {tooLong.c_str(), longest + " is "}};
    for (const Case& c : cases) {
        JabsterRun run;
        wt::IniWrite(SettingsPath(), "Config", "Subject", "3");
        if (c.storedName) wt::IniWrite(SettingsPath(), "Config", "SubjectOption", c.storedName);
        ASSERT_TRUE(run.Start());
        ASSERT_TRUE(wt::WaitUntil([&] { return !run.Archive().empty(); }, 5000));
        std::string insult = run.Archive()[0];
        EXPECT_EQ(insult.substr(0, c.opening.size()), c.opening) << '"' << insult << '"';
        EXPECT_NE(insult.substr(c.opening.size(), 1), " ") << '"' << insult << '"';
    }
}

TEST(JabsterTray, LeftClickShowsAFreshInsultThatIsAlsoTheLastArchiveLine) {
    JabsterRun run;
    ASSERT_TRUE(run.Start());
    int buttonsBefore = VisibleTaskbarButtons();
    // The start-up insult lands in the archive a little after the icon.
    ASSERT_TRUE(wt::WaitUntil([&] { return run.Archive().size() == 1; }, 5000)) << run.Archive().size();

    run.LeftClick();
    HWND insult = run.Window("Insult", "TForm2");
    ASSERT_NE(insult, nullptr);
    HWND label = wt::Control(insult, IDC_INSULT_TEXT);
    std::vector<std::string> archive = run.Archive();
    ASSERT_EQ(archive.size(), 2u);
    EXPECT_EQ(wt::Text(label), archive.back());
    EXPECT_TRUE(wt::ExStyleOf(insult) & WS_EX_TOPMOST);
    EXPECT_FALSE(wt::StyleOf(insult) & WS_SYSMENU);
    RECT client = wt::ClientRect(insult);
    EXPECT_EQ(client.right, 337);
    EXPECT_EQ(client.bottom, 113);
    EXPECT_EQ(VisibleTaskbarButtons(), buttonsBefore);
    wt::Screenshot("jabster-insult");

    // The label keeps its width and grows with the wrapped text.
    RECT labelRect = wt::WindowRect(label);
    EXPECT_EQ(labelRect.right - labelRect.left, 188);
    EXPECT_GE(labelRect.bottom - labelRect.top, 13);

    std::string shown = wt::Text(label);
    run.LeftClick();
    EXPECT_EQ(wt::Text(label), shown);
    EXPECT_EQ(run.Archive().size(), 2u) << "a click on an open window composed again";

    wt::Click(wt::Control(insult, IDC_INSULT_OK));
    EXPECT_TRUE(wt::WaitForWindowGone(insult, 3000));
    run.LeftClick();
    ASSERT_TRUE(wt::WaitUntil([&] { return wt::IsVisible(insult); }, 3000));
    archive = run.Archive();
    ASSERT_EQ(archive.size(), 3u);
    EXPECT_EQ(wt::Text(label), archive.back());

    // OK has the focus: Enter closes the window.
    wt::PressKey(VK_RETURN);
    ASSERT_TRUE(wt::WaitForWindowGone(insult, 3000));

    // Presses, moves and double clicks that end in no release fire nothing.
    for (LPARAM mouse : {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MOUSEMOVE, WM_MBUTTONUP})
        wt::Deliver(run.TrayWindow(), kTrayCallback, 0, mouse);
    EXPECT_FALSE(wt::IsVisible(insult));
    EXPECT_EQ(run.Archive().size(), 3u);
}

TEST(JabsterTray, MenuOpensTheAboutBoxAndCloseRemovesTheIconAndEnds) {
    JabsterRun run;
    int iconsBefore = JesterIcons();
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(wt::WaitUntil([&] { return JesterIcons() == iconsBefore + 1; }, 3000));
    int buttonsBefore = VisibleTaskbarButtons();

    run.RightClick();
    HWND menu = run.Window("", "#32768");
    ASSERT_NE(menu, nullptr) << "no menu on a right click";
    wt::Screenshot("jabster-menu");
    wt::PressKey('A');
    HWND about = run.Window("About", "TAboutBox");
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(wt::WaitForWindowGone(menu, 2000));
    EXPECT_EQ(wt::Text(wt::Control(about, IDC_ABOUT_PRODUCTNAME)), "The Jabster");
    EXPECT_EQ(wt::Text(wt::Control(about, IDC_ABOUT_VERSION)), "Beta Version 0.5");
    EXPECT_NE(wt::Text(wt::Control(about, IDC_ABOUT_CREDIT1)).find("1996"), std::string::npos);
    RECT client = wt::ClientRect(about);
    EXPECT_EQ(client.right, 298);
    EXPECT_EQ(client.bottom, 241);
    EXPECT_EQ(VisibleTaskbarButtons(), buttonsBefore);
    wt::Screenshot("jabster-about");
    wt::Click(wt::Control(about, IDOK));
    EXPECT_TRUE(wt::WaitForWindowGone(about, 3000));
    EXPECT_TRUE(run.Process().Running());

    run.RightClick();
    ASSERT_NE(run.Window("", "#32768"), nullptr);
    wt::PressKey('C');
    ASSERT_TRUE(run.Process().WaitExit(5000)) << "&Close did not end the program";
    EXPECT_EQ(run.Process().ExitCode(), 0u);
    EXPECT_TRUE(wt::WaitUntil([&] { return JesterIcons() == iconsBefore; }, 2000))
        << "the icon stayed in the notification area";
}

TEST(JabsterTray, AMissingWordListShowsTheErrorBoxAndLeavesTheArchiveAlone) {
    JabsterRun run;
    wt::RemoveFile(run.Dir().File("male.isl"));
    run.Dir().Write("insults.isl", "kept\r\n");
    ASSERT_TRUE(run.Start());

    // The insult composed at creation fails first.
    HWND box = run.ErrorBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(wt::MessageBoxText(box), "Cannot open file male.isl.");
    wt::Screenshot("jabster-error");
    wt::Click(wt::Control(box, IDOK));
    ASSERT_TRUE(wt::WaitForWindowGone(box, 3000));

    run.LeftClick();
    box = run.ErrorBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(wt::MessageBoxText(box), "Cannot open file male.isl.");
    wt::Click(wt::Control(box, IDOK));
    // The window still shows, with what its label held before.
    HWND insult = run.Window("Insult", "TForm2");
    ASSERT_NE(insult, nullptr);
    EXPECT_EQ(wt::Text(wt::Control(insult, IDC_INSULT_TEXT)), "You will be insulted in a bif way");
    EXPECT_EQ(run.Dir().Read("insults.isl"), "kept\r\n");
}

TEST(JabsterTray, AnArchiveThatCannotBeWrittenShowsTheSystemsErrorText) {
    JabsterRun run;
    // A folder in the archive's place: it can be neither opened for appending nor created.
    ASSERT_TRUE(CreateDirectoryA(run.Dir().File("insults.isl").c_str(), nullptr));
    ASSERT_TRUE(run.Start());
    HWND box = run.ErrorBox();
    ASSERT_NE(box, nullptr);
    std::string message = wt::MessageBoxText(box);
    char expected[256] = {};
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   ERROR_ACCESS_DENIED, 0, expected, sizeof expected, nullptr);
    std::string text = expected;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == '.'))
        text.pop_back();
    EXPECT_EQ(message, text + ".");
    wt::Click(wt::Control(box, IDOK));
    ASSERT_TRUE(wt::WaitForWindowGone(box, 3000));
    EXPECT_FALSE(wt::FileExists(run.Dir().File("insults.isl")));
}

}  // namespace
}  // namespace jabster_test
