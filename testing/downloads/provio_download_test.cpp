// provio from its zip and from its disk: it starts in its folder, shows the shipped proverbs
// and finds one; the disk installs silently into a given folder.
#include <gtest/gtest.h>

#include "provio/resources/resource.h"
#include "setup/tests/setup_session.h"
#include "testing/downloads/downloads.h"
#include "testing/harness/harness.h"

namespace downloads_test {
namespace {

const char kProvioTitle[] = "Provio f\xFCr Windows V1.0";

// A list line is " \t<text>", with a mark before the tab for a flagged proverb.
std::string LineText(const std::string& line) { return line.substr(line.find('\t') + 1); }

// The main window of provio started from exe, once its English list shows proverbs.
HWND StartedProvio(const wt::Program& provio) {
    HWND main = wt::WaitForWindow({kProvioTitle, "TorvaneClass", provio.Pid()}, Patience());
    if (!main) return nullptr;
    wt::WaitUntil([&] { return wt::ListCount(wt::Control(main, IDC_LIST_ENGLISH)) > 0; }, Patience());
    return main;
}

TEST(ProvioDownload, ShowsItsProverbsAndFindsOne) {
    const std::string folder = ProgramFolder("provio");
    for (const char* file : {"provio.exe", "CTL3D32.DLL"})
        EXPECT_EQ(WrongMachine(folder + "\\" + file), "");
    wt::Program provio = wt::Program::Start(folder + "\\provio.exe", "", folder);
    HWND main = StartedProvio(provio);
    ASSERT_NE(main, nullptr);
    HWND english = wt::Control(main, IDC_LIST_ENGLISH);
    const std::vector<std::string> firstPage = wt::ListItems(english);
    ASSERT_GE(firstPage.size(), 6u) << "the shipped table shows less than a page";
    EXPECT_EQ(wt::ListCount(wt::Control(main, IDC_LIST_GERMAN)), static_cast<int>(firstPage.size()));
    wt::Screenshot("downloads-" + Arch() + "-provio");

    // A proverb further down, found by its whole English text, comes to the top line.
    const std::string wanted = LineText(firstPage[5]);
    wt::Command(main, IDM_SEARCH);
    HWND search = wt::WaitForDialog("Suchen", provio.Pid(), Patience());
    ASSERT_NE(search, nullptr);
    wt::SetText(wt::Control(search, IDC_SEARCH_ENGLISH), wanted);
    wt::Click(wt::Control(search, IDOK));
    ASSERT_TRUE(wt::WaitForWindowGone(search, Patience()));
    EXPECT_TRUE(wt::WaitUntil(
        [&] {
            const std::vector<std::string> lines = wt::ListItems(english);
            return !lines.empty() && LineText(lines[0]) == wanted && wt::ListSelection(english) == 0;
        },
        Patience()))
        << "looked for \"" << wanted << "\", the top line is \"" << wt::ListItems(english)[0] << '"';
    wt::Command(main, IDM_EXIT);
    EXPECT_TRUE(provio.WaitExit(Patience()));
}

TEST(ProvioDiskDownload, SilentSetupInstallsAProvioThatShowsItsProverbs) {
    const std::string disk = DiskFolder();
    const std::string destination = "C:\\PROVIO";
    EXPECT_EQ(WrongMachine(disk + "\\SETUP.EXE"), "");
    setup_test::KeepDesktop();
    wt::Program setup = wt::Program::Start(disk + "\\SETUP.EXE", "/S /D=" + destination, disk);
    ASSERT_TRUE(setup.WaitExit(3 * Patience()));
    EXPECT_EQ(setup.ExitCode(), 0u);
    EXPECT_FALSE(setup_test::WaitForItem(setup_test::kGroup, setup_test::kItemLink, Patience()).empty());

    EXPECT_EQ(WrongMachine(destination + "\\PROVIO.EXE"), "");
    wt::Program provio = wt::Program::Start(destination + "\\PROVIO.EXE", "", destination);
    HWND main = StartedProvio(provio);
    ASSERT_NE(main, nullptr);
    EXPECT_GE(wt::ListCount(wt::Control(main, IDC_LIST_ENGLISH)), 6);
    wt::Command(main, IDM_EXIT);
    EXPECT_TRUE(provio.WaitExit(Patience()));
    // The shell's window on the new group would keep the desktop, and this run's output, open.
    setup_test::RemoveGroups();
}

}  // namespace
}  // namespace downloads_test
