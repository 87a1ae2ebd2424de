// jabster from its zip: its icon comes into the notification area, and its start composes an
// insult from the word lists beside it into its archive there.
#include <gtest/gtest.h>

#include "jabster/tests/jabster_driver.h"
#include "testing/downloads/downloads.h"

namespace downloads_test {
namespace {

TEST(JabsterDownload, ShowsItsIconAndComposesAnInsultIntoItsArchive) {
    const std::string folder = ProgramFolder("jabster");
    const std::string archive = folder + "\\insults.isl";
    EXPECT_EQ(WrongMachine(folder + "\\jabster.exe"), "");
    const int iconsBefore = jabster_test::JesterIcons();
    wt::Program jabster = wt::Program::Start(folder + "\\jabster.exe", "", folder);
    EXPECT_TRUE(
        wt::WaitUntil([&] { return jabster_test::JesterIcons() == iconsBefore + 1; }, Patience()))
        << "no icon in the notification area";
    std::vector<std::string> lines;
    EXPECT_TRUE(wt::WaitUntil(
        [&] {
            lines = jabster_test::Lines(wt::FileExists(archive) ? wt::ReadWholeFile(archive) : "");
            return !lines.empty();
        },
        Patience()));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("You are ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[0].substr(lines[0].size() - 2), " !") << lines[0];
    wt::Screenshot("downloads-" + Arch() + "-jabster");

    // Ended as its menu's "&Close" does, so that the icon leaves the notification area.
    wt::WindowQuery form;
    form.className = "TForm1";
    form.pid = jabster.Pid();
    form.visibleOnly = false;
    for (HWND window : wt::FindWindows(form)) wt::Post(window, WM_CLOSE);
    EXPECT_TRUE(jabster.WaitExit(Patience()));
}

}  // namespace
}  // namespace downloads_test
