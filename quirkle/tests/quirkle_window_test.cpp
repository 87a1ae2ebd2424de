// The viewer window: its layouts in pixels, the stay-on-top mode, the About window, help, and
// the ways to close it.
#include <gtest/gtest.h>

#include <vector>

#include "testing/harness/help_window.h"
#include "quirkle/tests/quirkle_driver.h"
#include "quirkle/resources/resource.h"

namespace quirkle_test {
namespace {

class QuirkleWindowTest : public ::testing::Test {
protected:
    wt::TempDir dir;
    void SetUp() override { ClearSettings(); }
    void TearDown() override { ClearSettings(); }

    // A viewer that shows law number (stored one less before the start).
    Viewer StartAt(int number) {
        Store("Law Number", std::to_string(number - 1));
        return StartViewer(dir);
    }
};

struct LayoutCase {
    int law;
    int width, height;
    RECT name;  // left, top, right, bottom in the client area
    RECT text;
    POINT exit;
};

TEST_F(QuirkleWindowTest, TheWindowTakesTheLayoutItsLawCallsFor) {
    const LayoutCase cases[] = {
        // TextSize1 and NameSize1: a short law with a short name.
        {1, 364, 314, {128, 48, 128 + 217, 48 + 61}, {124, 128, 124 + 217, 128 + 81}, {284, 238}},
        // TextSize2 and NameSize1: 149 characters of display text, in seven lines of 16 pixels,
        // so the text label grows by 3 pixels toward the Exit button.
        {156, 364, 315, {128, 48, 128 + 217, 48 + 61}, {104, 120, 104 + 237, 120 + 112}, {294, 238}},
        // TextSize3 places the name itself.
        {154, 441, 359, {124, 32, 124 + 305, 32 + 69}, {104, 104, 104 + 317, 104 + 197}, {370, 286}},
        // TextSize1 and NameSize2: a name of 30 characters or more.
        {321, 364, 314, {132, 32, 132 + 217, 32 + 101}, {124, 128, 124 + 217, 128 + 81}, {284, 238}},
    };
    for (const LayoutCase& c : cases) {
        Viewer viewer = StartAt(c.law);
        ASSERT_NE(viewer.window, nullptr);
        EXPECT_EQ(LawOnScreen(viewer.window).name, LawFromProgram(c.law)->name);
        RECT window = wt::WindowRect(viewer.window);
        EXPECT_EQ(Width(window), c.width) << "law " << c.law;
        EXPECT_EQ(Height(window), c.height) << "law " << c.law;
        EXPECT_EQ(Describe(PlaceInClient(viewer.window, LawName(viewer.window))), Describe(c.name))
            << "law " << c.law;
        EXPECT_EQ(Describe(PlaceInClient(viewer.window, LawText(viewer.window))), Describe(c.text))
            << "law " << c.law;
        RECT exit = PlaceInClient(viewer.window, ExitButton(viewer.window));
        EXPECT_EQ(exit.left, c.exit.x) << "law " << c.law;
        EXPECT_EQ(exit.top, c.exit.y) << "law " << c.law;
        EXPECT_EQ(Width(exit), 57);  // 855 x 375 twips, never resized
        EXPECT_EQ(Height(exit), 25);
        EXPECT_TRUE(wt::IsVisible(LawName(viewer.window)));
        EXPECT_TRUE(wt::IsVisible(LawText(viewer.window)));
        wt::Screenshot("quirkle-viewer-law" + std::to_string(c.law));
        EXPECT_TRUE(CloseViewer(viewer));
    }
}

TEST_F(QuirkleWindowTest, NextAndPreviousKeepLeftAndTopWhileTheWidthChanges) {
    Store("Window Position", "1500,9000");  // room on the right for the wider layout
    Viewer viewer = StartAt(153);
    ASSERT_NE(viewer.window, nullptr);
    RECT before = wt::WindowRect(viewer.window);
    EXPECT_EQ(before.left, 600 - 364);
    EXPECT_EQ(before.top, 100);
    wt::Send(viewer.window, WM_COMMAND, IDM_FILE_NEXT_LAW);  // 154 takes the wide layout
    RECT after = wt::WindowRect(viewer.window);
    EXPECT_EQ(LawOnScreen(viewer.window).name, LawFromProgram(154)->name);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(Width(after), 441);
    wt::Send(viewer.window, WM_COMMAND, IDM_FILE_PREVIOUS);
    EXPECT_EQ(LawOnScreen(viewer.window).name, LawFromProgram(153)->name);
    // The keys of the hidden items work as well.
    wt::Activate(viewer.window);
    wt::PressKey(VK_F8);
    EXPECT_TRUE(wt::WaitUntil(
        [&] { return LawOnScreen(viewer.window).name == LawFromProgram(154)->name; }, 3000));
    // Neither step touches the stored number.
    EXPECT_EQ(Stored("Law Number"), "153");
    EXPECT_TRUE(CloseViewer(viewer));
}

RECT WorkArea() {
    RECT work = {};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

bool Inside(const RECT& window, const RECT& area) {
    return window.left >= area.left && window.top >= area.top && window.right <= area.right &&
           window.bottom <= area.bottom;
}

TEST_F(QuirkleWindowTest, FromTheTopRightCornerAWiderLawMovesBackOntoTheScreen) {
    Viewer viewer = StartAt(153);  // nothing stored: the top right corner
    ASSERT_NE(viewer.window, nullptr);
    const RECT work = WorkArea();
    RECT first = wt::WindowRect(viewer.window);
    EXPECT_EQ(first.right, work.right);
    EXPECT_EQ(first.top, 0);
    wt::Activate(viewer.window);
    wt::PressKey(VK_F8);  // 154 takes the wide layout
    ASSERT_TRUE(wt::WaitUntil([&] { return Width(wt::WindowRect(viewer.window)) == 441; }, 3000));
    // The new size shows before the same command moves the window back onto the screen.
    wt::Handled(viewer.window);
    RECT wide = wt::WindowRect(viewer.window);
    EXPECT_TRUE(Inside(wide, work)) << Describe(wide) << " in " << Describe(work);
    EXPECT_EQ(wide.right, work.right);
    EXPECT_EQ(wide.top, 0);
    wt::Screenshot("quirkle-viewer-wide-at-the-right-edge");
    // Back to the narrow law: the left edge stays where the wide window put it.
    wt::PressKey(VK_F7);
    ASSERT_TRUE(wt::WaitUntil([&] { return Width(wt::WindowRect(viewer.window)) == 364; }, 3000));
    wt::Handled(viewer.window);
    RECT narrow = wt::WindowRect(viewer.window);
    EXPECT_EQ(narrow.left, wide.left);
    EXPECT_EQ(narrow.top, 0);
    EXPECT_TRUE(CloseViewer(viewer));
    EXPECT_EQ(Stored("Window Position"), "0," + std::to_string((wide.left + 364) * 15));
}

TEST_F(QuirkleWindowTest, AnyStoredPositionKeepsTheWindowWhollyOnTheScreen) {
    const RECT work = WorkArea();
    // Top and right edge in twips, some from a larger screen or a damaged setting.
    for (const char* stored : {"99999,99999", "-3000,-2000", "11000,8000", "0,100", "-500,30000"}) {
        Store("Window Position", stored);
        Viewer viewer = StartAt(154);  // the widest layout of the shipped laws
        ASSERT_NE(viewer.window, nullptr);
        RECT window = wt::WindowRect(viewer.window);
        EXPECT_EQ(Width(window), 441) << stored;
        EXPECT_TRUE(Inside(window, work))
            << stored << ": " << Describe(window) << " in " << Describe(work);
        EXPECT_TRUE(CloseViewer(viewer));
    }
}

TEST_F(QuirkleWindowTest, AlwaysOnTopTogglesTheBandAndIsStored) {
    Viewer viewer = StartViewer(dir);
    ASSERT_NE(viewer.window, nullptr);
    ASSERT_TRUE(IsTopmost(viewer.window));
    wt::Send(viewer.window, WM_COMMAND, IDM_ALWAYS_ON_TOP);
    EXPECT_FALSE(IsTopmost(viewer.window));
    EXPECT_FALSE(AlwaysOnTopMarked(viewer.window));
    EXPECT_EQ(Stored("Always on Top"), "No");
    wt::Send(viewer.window, WM_COMMAND, IDM_ALWAYS_ON_TOP);
    EXPECT_TRUE(IsTopmost(viewer.window));
    EXPECT_TRUE(AlwaysOnTopMarked(viewer.window));
    EXPECT_EQ(Stored("Always on Top"), "Yes");
    EXPECT_TRUE(CloseViewer(viewer));
}

TEST_F(QuirkleWindowTest, OnlyYesInAnyCaseStartsOnTop) {
    struct Case {
        const char* stored;
        bool onTop;
    } cases[] = {{"Yes", true}, {"yes", true}, {"YES", true}, {"No", false}, {"maybe", false}};
    for (const Case& c : cases) {
        Store("Always on Top", c.stored);
        Viewer viewer = StartViewer(dir);
        ASSERT_NE(viewer.window, nullptr);
        EXPECT_EQ(IsTopmost(viewer.window), c.onTop) << c.stored;
        EXPECT_EQ(AlwaysOnTopMarked(viewer.window), c.onTop) << c.stored;
        EXPECT_TRUE(CloseViewer(viewer));
        EXPECT_EQ(Stored("Always on Top"), c.stored);  // reading it stores nothing
    }
}

TEST_F(QuirkleWindowTest, AboutIsModalCentredOnTopAndClosesWithOk) {
    Viewer viewer = StartViewer(dir);
    ASSERT_NE(viewer.window, nullptr);
    wt::Command(viewer.window, IDM_HELP_ABOUT);
    HWND about = nullptr;
    ASSERT_TRUE(wt::WaitUntil([&] {
        for (HWND w : wt::FindWindows({"", "#32770", viewer.program.Pid()})) about = w;
        return about != nullptr;
    }));
    wt::Handled(about);
    RECT r = wt::WindowRect(about);
    EXPECT_EQ(Width(r), 419);  // 6285 x 2505 twips
    EXPECT_EQ(Height(r), 167);
    EXPECT_EQ(r.left, (1024 - 419) / 2);
    EXPECT_EQ(r.top, (768 - 167) / 2);
    EXPECT_EQ(wt::StyleOf(about) & WS_CAPTION, static_cast<DWORD>(WS_DLGFRAME));  // no title bar
    EXPECT_TRUE(IsTopmost(about));
    EXPECT_FALSE(wt::IsEnabled(viewer.window));
    wt::Screenshot("quirkle-about");
    wt::Click(wt::Control(about, IDOK));
    EXPECT_TRUE(wt::WaitForWindowGone(about, 5000));
    EXPECT_TRUE(wt::WaitUntil([&] { return wt::IsEnabled(viewer.window); }, 3000));
    EXPECT_TRUE(CloseViewer(viewer));
}

TEST_F(QuirkleWindowTest, HelpOpensTheContentsOfItsFileAndTheViewerGoesOn) {
    Viewer viewer = StartViewer(dir);  // from bin/, where Quirkle96.hlp lies beside it
    ASSERT_NE(viewer.window, nullptr);
    wt::Command(viewer.window, IDM_HELP_QUIRKLE);
    // The contents page carries the title of the help file and lists the topics.
    wt::HelpView help = wt::WaitForHelpTopic("Quirkle 96");
    ASSERT_NE(help.window, nullptr) << wt::HelpWindowsNow();
    for (const char* topic :
         {"What Quirkle 96 does", "The menu", "The keys", "Always on top", "The window position"})
        EXPECT_NE(help.text.find(topic), std::string::npos) << help.text;

    wt::Painted(help.window);
    wt::Screenshot("quirkle-help-contents");

    ASSERT_TRUE(viewer.program.Running());
    wt::Send(viewer.window, WM_COMMAND, IDM_FILE_NEXT_LAW);
    EXPECT_EQ(LawOnScreen(viewer.window).name, "Quirkle's Law #2");
    WinHelpA(viewer.window, wt::BinPath("Quirkle96.hlp").c_str(), HELP_QUIT, 0);
    EXPECT_TRUE(wt::WaitForWindowGone(help.window));
    EXPECT_TRUE(CloseViewer(viewer));
}

// The contents page links to the topics by name: each name leads to its topic.
TEST_F(QuirkleWindowTest, EveryHelpTopicOpensByItsName) {
    EXPECT_EQ(wt::TopicsNotOpenedByName(wt::SourcePath("quirkle/help/quirkle.but"),
                                        wt::BinPath("Quirkle96.hlp")),
              "");
}

TEST_F(QuirkleWindowTest, HelpWithoutItsFileLeavesTheViewerWorking) {
    dir.Copy(wt::BinPath("quirkle.exe"), "quirkle.exe");  // a folder without the help file
    Viewer viewer = StartViewer(dir, dir.File("quirkle.exe"));
    ASSERT_NE(viewer.window, nullptr);
    wt::Activate(viewer.window);
    wt::PressKey(VK_F1);
    // The help program reports the missing file; once that is answered the viewer goes on.
    HWND report = wt::WaitForWindow("ERROR", 0, 15000);
    ASSERT_NE(report, nullptr);
    wt::Painted(report);
    wt::Screenshot("quirkle-help-missing");
    wt::Click(wt::Control(report, IDNO));
    EXPECT_TRUE(wt::WaitForWindowGone(report, 5000));
    ASSERT_TRUE(viewer.program.Running());
    wt::Send(viewer.window, WM_COMMAND, IDM_FILE_NEXT_LAW);
    EXPECT_EQ(LawOnScreen(viewer.window).name, "Quirkle's Law #2");
    EXPECT_TRUE(CloseViewer(viewer));
    EXPECT_EQ(viewer.program.ExitCode(), 0u);
}

TEST_F(QuirkleWindowTest, EscapeTheExitButtonAndTheMenuEndTheProgramAndStoreThePosition) {
    for (int way = 0; way < 4; ++way) {
        ClearSettings();
        Viewer viewer = StartViewer(dir);
        ASSERT_NE(viewer.window, nullptr);
        if (way == 0) {
            wt::Screenshot("quirkle-viewer");
            wt::Activate(viewer.window);
            wt::PressKey(VK_ESCAPE);
        } else if (way == 1) {
            EXPECT_EQ(wt::Text(ExitButton(viewer.window)), "E&xit");
            wt::Click(ExitButton(viewer.window));
        } else if (way == 2) {
            wt::Command(viewer.window, IDM_FILE_EXIT);
        } else {
            wt::Activate(viewer.window);
            wt::PressKey('X', false, false, true);  // the button's access key
        }
        EXPECT_TRUE(viewer.program.WaitExit(10000)) << "way " << way;
        EXPECT_EQ(Stored("Window Position"), "0,15360") << "way " << way;
    }
}

}  // namespace
}  // namespace quirkle_test

namespace quirkle_test {
namespace {

std::string VersionText(const std::vector<char>& info, const std::string& name) {
    void* value = nullptr;
    UINT length = 0;
    std::string path = "\\StringFileInfo\\040904E4\\" + name;
    if (!VerQueryValueA(info.data(), path.c_str(), &value, &length) || length == 0) return "";
    return std::string(static_cast<const char*>(value));
}

TEST(QuirkleProgramFileTest, CarriesItsVersionTitleAndIcon) {
    std::string exe = wt::BinPath("quirkle.exe");
    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeA(exe.c_str(), &ignored);
    ASSERT_GT(size, 0u);
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoA(exe.c_str(), 0, size, info.data()));
    EXPECT_EQ(VersionText(info, "ProductName"), "Quirkle 96");
    EXPECT_EQ(VersionText(info, "FileDescription"), "Quirkle's Laws for Windows");
    EXPECT_EQ(VersionText(info, "FileVersion"), "1.00");
    EXPECT_EQ(VersionText(info, "ProductVersion"), "1.00");

    HMODULE program = LoadLibraryExA(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(program, nullptr);
    for (int pixels : {16, 32, 48}) {
        HANDLE icon = LoadImageA(program, MAKEINTRESOURCEA(IDI_QUIRKLE), IMAGE_ICON, pixels, pixels, 0);
        EXPECT_NE(icon, nullptr) << pixels;
        if (icon) DestroyIcon(static_cast<HICON>(icon));
    }
    FreeLibrary(program);
}

}  // namespace
}  // namespace quirkle_test
