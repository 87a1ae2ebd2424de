// Start-up and shut-down: the missing data file, the first page of a small table, and the
// settings file written at the end of the run.
#include "provio/tests/provio_fixture.h"

#include "provio/app/settings.h"
#include "testing/harness/image_exports.h"

namespace provio_test {
namespace {

class StartupTest : public ProvioTest {};

TEST_F(StartupTest, WithoutItsDataFileTheProgramSaysSoAndEndsWithZero) {
    program.emplace(wt::Program::Start(wt::BinPath("provio.exe"), "", dir.Path()));
    HWND box = WaitDialog("Fehler");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(BoxText(box),
              "Die Datendatei kann nicht ge\xF6"
              "ffnet werden !");
    EXPECT_EQ(wt::Owner(box), nullptr);
    // The error icon: the box's icon control shows the red stop sign.
    HWND icon = nullptr;
    for (HWND child : wt::Children(box, "Static")) {
        if ((wt::StyleOf(child) & SS_TYPEMASK) == SS_ICON) icon = child;
    }
    ASSERT_NE(icon, nullptr);
    const auto red = [](const std::vector<uint32_t>& pixels) {
        int n = 0;
        for (uint32_t pixel : pixels) {
            if (((pixel >> 16) & 0xFF) > 160 && ((pixel >> 8) & 0xFF) < 90 && (pixel & 0xFF) < 90) ++n;
        }
        return n;
    };
    EXPECT_GT(red(wt::WaitForPixels(wt::WindowRect(icon),
                                    [&](const std::vector<uint32_t>& p) { return red(p) > 100; })),
              100);
    EXPECT_TRUE(wt::FindWindows({kMainTitle, "TorvaneClass", program->Pid(), false}).empty());
    Screenshot("message");
    Press(box, IDOK);
    ASSERT_TRUE(program->WaitExit());
    EXPECT_EQ(program->ExitCode(), 0u);
}

TEST_F(StartupTest, ASmallTableShowsRecordIOnLineIAndNeverScrolls) {
    std::vector<Proverb> rows = NumberedProverbs(5);
    rows[2].flagged = true;
    UseTable(rows);
    Start();
    EXPECT_EQ(EnglishLines(),
              (std::vector<std::string>{Line("English 0"), Line("English 1"), Line("English 2", true),
                                        Line("English 3"), Line("English 4")}));
    EXPECT_EQ(GermanLines()[2], Line("Deutsch 2", true));
    EXPECT_EQ(GermanLines()[4], Line("Deutsch 4"));
    EXPECT_EQ(Counter(), "5");
    EXPECT_EQ(Selection(), 0);
    EXPECT_EQ(wt::ListSelection(GermanList()), 0);
    const std::vector<std::string> first = EnglishLines();
    for (int code : {SB_LINEDOWN, SB_PAGEDOWN, SB_BOTTOM, SB_LINEUP, SB_PAGEUP, SB_TOP}) {
        wt::Send(main, WM_VSCROLL, code, reinterpret_cast<LPARAM>(wt::Control(main, IDC_SCROLLBAR)));
        EXPECT_EQ(EnglishLines(), first) << code;
    }
    wt::Send(main, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 3), 0);
    EXPECT_EQ(EnglishLines(), first);
    // End goes to the last record, which lies on line 4 here; Home back to line 0.
    SelectLine(2);
    ListKey(VK_END);
    EXPECT_EQ(EnglishLines(), first);
    EXPECT_EQ(Selection(), 4);
    EXPECT_EQ(wt::ListSelection(GermanList()), 4);
    ListKey(VK_HOME);
    EXPECT_EQ(Selection(), 0);
    EXPECT_EQ(wt::ListSelection(GermanList()), 0);
}

TEST_F(StartupTest, LeavingTheProgramWritesTheSettingsFile) {
    UseTable(NumberedProverbs(3));
    Start();
    Quit();
    ASSERT_TRUE(dir.Exists("provio.set"));
    const std::string record = dir.Read("provio.set");
    ASSERT_EQ(record.size(), 400u);
    provio::SettingsRecord settings;
    ASSERT_TRUE(settings.Assign(record));
    EXPECT_EQ(settings.CopyMode(), 0);
    EXPECT_TRUE(settings.EditOnEnter());
    EXPECT_EQ(settings.GroupName(0), "Gruppe1");
    EXPECT_EQ(settings.TaskTitle(), "Arbeitsblatt Provio");
    EXPECT_EQ(settings.BookmarkTitle(), "Provio <-> Sprichw\xF6rter");
    EXPECT_FALSE(dir.Exists("provio.set.neu"));
    EXPECT_EQ(program->ExitCode(), 0u);
}

// The window system's callbacks of printing and of the 3D frame are known by name in the image.
TEST(ProvioImage, ExportsItsCallbacksByName) {
    const std::string image = wt::BinPath("provio.exe");
    for (const char* name : {"AbortProc", "AbbruchDlgProc", "BlattWndProc", "QX_3DBorderWndFn"})
        EXPECT_TRUE(wt::ImageExports(image, name)) << name;
}

}  // namespace
}  // namespace provio_test
