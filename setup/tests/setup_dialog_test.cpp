// The installer as a user runs it: the main window and its chain of dialogs, from the greeting
// to the success or failure message, and the installed program starting from its new folder.
#include "setup/tests/setup_session.h"

#include "build_key.h"
#include "provio/engine/lumbra.h"
#include "provio/resources/resource.h"
#include "setup/resources/resource.h"
#include "testing/harness/image_exports.h"

namespace setup_test {
namespace {

const char kWelcome[] = "Willkommen beim Installationsprogramm";
const char kDestinationTitle[] = "Setup Benutzerparameter";

class setupDialogRun : public ::testing::Test {
protected:
    void SetUp() override {
        KeepDesktop();
        RemoveGroups();
    }
    void TearDown() override { RemoveGroups(); }

    static HWND MainWindow(const wt::Program& setup) {
        return wt::WaitForWindow({"Installationsprogramm", "GenericWClass", setup.Pid()}, 20000);
    }
    static HWND Welcome(const wt::Program& setup) {
        return WaitForDialogShowing(setup, "Setup Meldung", kWelcome);
    }
    static HWND DestinationDialog(const wt::Program& setup) {
        return wt::WaitForDialog(kDestinationTitle, setup.Pid(), 20000);
    }
    // Confirms the greeting and types the destination.
    static void ChooseDestination(const wt::Program& setup, const std::string& typed) {
        HWND welcome = Welcome(setup);
        ASSERT_NE(welcome, nullptr);
        Press(welcome, IDOK);
        HWND dialog = DestinationDialog(setup);
        ASSERT_NE(dialog, nullptr);
        wt::SetText(wt::Control(dialog, IDC_DESTPATH_PATH), typed);
        Press(dialog, IDOK);
    }
    static void ExpectEndsWithFailure(const wt::Program& setup) {
        HWND failure = WaitForDialogShowing(setup, "Setup Meldung", kFailureText);
        ASSERT_NE(failure, nullptr);
        Press(failure, IDOK);
        ASSERT_TRUE(setup.WaitExit(20000));
        EXPECT_EQ(setup.ExitCode(), 0u);
    }
};

TEST_F(setupDialogRun, OkOkInstallsIntoBothNewLevelsAndRegistersTheItem) {
    Disk disk;
    Destination deep("C:\\TEST\\DEEP");
    Destination top("C:\\TEST");
    SystemLibrary library;
    library.TakeAway();

    wt::Program setup = disk.Start();
    HWND main = MainWindow(setup);
    ASSERT_NE(main, nullptr);
    const RECT rect = wt::WindowRect(main);
    EXPECT_EQ(rect.right - rect.left, 600);
    EXPECT_EQ(rect.bottom - rect.top, 214);

    HWND welcome = Welcome(setup);
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(wt::Owner(welcome), main);
    EXPECT_EQ(wt::Text(wt::Control(welcome, IDC_WELCOME_TEXT)),
              "Dieses Installationsprogramm kopiert alle ben\xF6tigten Dateien Ihres Programms auf Ihre "
              "Festplatte oder Ihr Netzwerk.");
    EXPECT_EQ(wt::Text(wt::Control(welcome, IDCANCEL)), "&Abbruch");
    Press(welcome, IDOK);

    HWND dialog = DestinationDialog(setup);
    ASSERT_NE(dialog, nullptr);
    HWND path = wt::Control(dialog, IDC_DESTPATH_PATH);
    EXPECT_EQ(wt::Text(path), "C:\\PROVIO");
    EXPECT_EQ(wt::Send(path, EM_GETLIMITTEXT), 149);
    EXPECT_TRUE(wt::StyleOf(path) & ES_UPPERCASE);
    EXPECT_TRUE(wt::StyleOf(path) & ES_OEMCONVERT);
    wt::SetText(path, "C:\\TEST\\DEEP");
    Press(dialog, IDOK);

    HWND success = WaitForDialogShowing(setup, "Setup Meldung", kSuccessText, 60000);
    ASSERT_NE(success, nullptr);
    // The group and its item exist before the success message shows.
    const std::string item = WaitForItem(kGroup, kItemLink, 5000);
    ASSERT_FALSE(item.empty());
    EXPECT_EQ(LinkTarget(item), "C:\\TEST\\DEEP\\PROVIO.EXE");
    EXPECT_EQ(LinkWorkingDirectory(item), "C:\\TEST\\DEEP");
    for (const char* name : kDestinationFiles) {
        EXPECT_TRUE(wt::ReadWholeFile(deep.File(name)) == Original(name)) << name;
    }
    EXPECT_TRUE(wt::ReadWholeFile(library.Path()) == Original("CTL3D32.DLL"));
    Press(success, IDOK);
    ASSERT_TRUE(setup.WaitExit(20000));
    EXPECT_EQ(setup.ExitCode(), 0u);

    // The installed program starts from its folder and shows the shipped proverbs: the first
    // page of the installed table.
    std::vector<std::string> firstPage;
    {
        provio::LumbraEngine engine;
        ASSERT_TRUE(engine.DbOpen(deep.File("PROVIO.DAT")));
        engine.DbSetKey(provio::kBuildScrambleKey);
        ASSERT_GE(engine.DbCount(), 8);
        for (int32_t n = 0; n < 8; ++n) {
            const bool flagged = engine.DbRead(n) == provio::kRecordDeleted;
            firstPage.push_back(std::string(flagged ? "*" : " ") + "\t" + engine.DbGetField("ENGLISCH"));
        }
        engine.DbClose();
    }
    wt::Program provio = wt::Program::Start(deep.File("PROVIO.EXE"), "", deep.Path());
    HWND provioMain =
        wt::WaitForWindow({"Provio f\xFCr Windows V1.0", "TorvaneClass", provio.Pid()}, 30000);
    ASSERT_NE(provioMain, nullptr);
    HWND list = wt::Control(provioMain, IDC_LIST_ENGLISH);
    EXPECT_TRUE(wt::WaitUntil([&] { return wt::ListItems(list) == firstPage; }, 10000))
        << ::testing::PrintToString(wt::ListItems(list));
    wt::ScreenshotOf(provio, "installed-provio");
}

// Every way out of the first two dialogs ends with the failure message and installs nothing.
TEST_F(setupDialogRun, AbbruchOrCloseInTheFirstDialogsEndsWithTheFailureMessage) {
    Disk disk;
    Destination destination("C:\\PROVIO");
    struct Case {
        const char* name;
        bool inDestination;  // else in the greeting
        bool close;          // the close command instead of Abbruch
    };
    const Case cases[] = {
        {"welcome Abbruch", false, false},
        {"welcome close", false, true},
        {"destination Abbruch", true, false},
        {"destination close", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wt::Program setup = disk.Start();
        HWND dialog = Welcome(setup);
        ASSERT_NE(dialog, nullptr);
        if (c.inDestination) {
            Press(dialog, IDOK);
            dialog = DestinationDialog(setup);
            ASSERT_NE(dialog, nullptr);
        }
        if (c.close) {
            wt::Post(dialog, WM_SYSCOMMAND, SC_CLOSE);
            EXPECT_TRUE(wt::WaitForWindowGone(dialog, 20000));
        } else {
            Press(dialog, IDCANCEL);
        }
        ExpectEndsWithFailure(setup);
        EXPECT_FALSE(destination.Exists());
    }
    EXPECT_TRUE(GroupFolder(kGroup).empty());
}

// All or nothing: the files expanded before the missing one do not stay, and the folder the
// run created goes again.
TEST_F(setupDialogRun, AMissingFileOnTheDiskEndsWithTheFailureMessageAndInstallsNothing) {
    Disk disk;
    disk.Remove("PROVIO.HLP");
    Destination destination("C:\\MISSING");
    wt::Program setup = disk.Start();
    ChooseDestination(setup, "C:\\MISSING");
    ExpectEndsWithFailure(setup);
    EXPECT_FALSE(destination.Exists());
    EXPECT_TRUE(GroupFolder(kGroup).empty());
}

// OK on a field that names no absolute path with a drive ends with the failure message and
// creates nothing: not in the current drive's root, not below the disk. The disk's own
// folder, the default destination here, is refused before anything is written. Blanks
// around a good path are dropped.
TEST_F(setupDialogRun, OnlyAnAbsolutePathWithADriveOutsideTheDiskIsInstalledInto) {
    Disk disk("C:\\PROVIO");
    const std::map<std::string, std::string> diskBefore = FolderContents(disk.Path());
    for (const char* typed : {"", "\\", ".", "PROVIO", "C:\\PROVIO"}) {
        SCOPED_TRACE(typed);
        wt::Program setup = disk.Start();
        ChooseDestination(setup, typed);
        ExpectEndsWithFailure(setup);
        EXPECT_EQ(FolderContents(disk.Path()), diskBefore);
        EXPECT_FALSE(wt::FileExists("C:\\PROVIO.EXE"));
    }
    EXPECT_TRUE(GroupFolder(kGroup).empty());

    Destination lead("C:\\LEAD");
    wt::Program setup = disk.Start();
    ChooseDestination(setup, "  C:\\LEAD");
    HWND success = WaitForDialogShowing(setup, "Setup Meldung", kSuccessText, 60000);
    ASSERT_NE(success, nullptr);
    EXPECT_TRUE(wt::ReadWholeFile(lead.File("PROVIO.EXE")) == Original("PROVIO.EXE"));
    Press(success, IDOK);
    ASSERT_TRUE(setup.WaitExit(20000));
}

// The look of every window, saved for review. A large plain help file keeps the copy dialog on
// the screen long enough; it is copied unchanged, and starts as a help file must.
TEST_F(setupDialogRun, ScreenshotsOfEveryWindow) {
    Disk disk;
    const std::string bigHelp = std::string("\x3F\x5F\x03\x00", 4) + std::string(48 << 20, 'h');
    wt::WriteWholeFile(disk.File("PROVIO.HLP"), bigHelp);
    Destination destination("C:\\LOOK");
    wt::Program setup = disk.Start();
    HWND welcome = Welcome(setup);
    ASSERT_NE(welcome, nullptr);
    wt::ScreenshotOf(setup, "welcome");
    Press(welcome, IDOK);
    HWND dialog = DestinationDialog(setup);
    ASSERT_NE(dialog, nullptr);
    wt::SetText(wt::Control(dialog, IDC_DESTPATH_PATH), "C:\\LOOK");
    wt::ScreenshotOf(setup, "destination");
    // OK without the pause that Press makes after its click: the copy starts at once, and the
    // small files before the large one are done within that pause.
    const DWORD thread = GetWindowThreadProcessId(dialog, nullptr);
    wt::Post(wt::Control(dialog, IDOK), BM_CLICK);

    // The dialog answers no message while it copies: its windows are found by the texts the
    // system keeps for windows of another process, which are read without one. The large file
    // takes a few dozen milliseconds: only the installer's own windows are looked at, without
    // the usual pause between looks, or its moment passes unseen.
    auto copyingHelp = [thread] {
        bool found = false;
        EnumThreadWindows(
            thread,
            [](HWND window, LPARAM lParam) -> BOOL {
                char title[64] = {};
                char shown[32] = {};
                GetWindowTextA(window, title, sizeof title);
                GetWindowTextA(GetDlgItem(window, IDC_COPY_FILE), shown, sizeof shown);
                *reinterpret_cast<bool*>(lParam) =
                    std::string(title) == "Setup - Kopieren" && std::string(shown) == "PROVIO.HLP";
                return !*reinterpret_cast<bool*>(lParam);
            },
            reinterpret_cast<LPARAM>(&found));
        return found;
    };
    const DWORD start = GetTickCount();
    bool sawHelp = false;
    while (!(sawHelp = copyingHelp()) && GetTickCount() - start < 30000) ::Sleep(1);
    ASSERT_TRUE(sawHelp);
    EXPECT_FALSE(IsWindow(dialog));
    wt::Screenshot("setup-" + wt::CurrentTestName() + "-copy");  // at once: the copy goes on

    HWND success = WaitForDialogShowing(setup, "Setup Meldung", kSuccessText, 60000);
    ASSERT_NE(success, nullptr);
    wt::ScreenshotOf(setup, "success");
    EXPECT_EQ(wt::ReadWholeFile(destination.File("PROVIO.HLP")).size(), bigHelp.size());
    Press(success, IDOK);
    ASSERT_TRUE(setup.WaitExit(20000));

    wt::Program failing = disk.Start();
    welcome = Welcome(failing);
    ASSERT_NE(welcome, nullptr);
    Press(welcome, IDCANCEL);
    HWND failure = WaitForDialogShowing(failing, "Setup Meldung", kFailureText);
    ASSERT_NE(failure, nullptr);
    wt::ScreenshotOf(failing, "failure");
    Press(failure, IDOK);
    // The main window alone, with its lettering.
    RemoveGroups();
    wt::Program alone = disk.Start();
    HWND main = MainWindow(alone);
    ASSERT_NE(main, nullptr);
    welcome = Welcome(alone);
    ASSERT_NE(welcome, nullptr);
    ShowWindow(welcome, SW_HIDE);
    wt::Activate(main);
    InvalidateRect(main, nullptr, TRUE);
    wt::ScreenshotOf(alone, "main-window");
}

// The dialog procedures of the chain and the DDE callback are known by name in the image.
TEST(setupImage, ExportsItsDialogProceduresAndTheDdeCallbackByName) {
    const std::string image = wt::BinPath("setup.exe");
    for (const char* name : {"DLGWillkommen", "DLGDestpath", "DLGFehlerexit", "DLGOkexit", "DDECallback"})
        EXPECT_TRUE(wt::ImageExports(image, name)) << name;
}

}  // namespace
}  // namespace setup_test
