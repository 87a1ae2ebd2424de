// The installation without any window ("/S [/D=path]"): the same directories, copies and
// Program Manager commands as the dialog run, told by the exit code.
#include "setup/tests/setup_session.h"

#include <shellapi.h>

#include <functional>

namespace setup_test {
namespace {

class setupSilentRun : public ::testing::Test {
protected:
    void SetUp() override {
        KeepDesktop();
        RemoveGroups();
    }
    void TearDown() override { RemoveGroups(); }
};

TEST_F(setupSilentRun, InstallsTheFilesAndTheItemAndLeavesTheSystemLibraryAlone) {
    Disk disk;
    Destination destination("C:\\SILENT\\PROVIO");
    Destination parent("C:\\SILENT");
    SystemLibrary library;
    // One of this name is already there (Wine's own, or one a test put back): it stays as it is.
    const std::string marker = "an older 3D library";
    wt::WriteWholeFile(library.Path(), marker);
    // An older program in the destination is replaced.
    CreateDirectoryA("C:\\SILENT", nullptr);
    CreateDirectoryA(destination.Path().c_str(), nullptr);
    wt::WriteWholeFile(destination.File("PROVIO.EXE"), "an older provio");

    ASSERT_EQ(disk.RunSilent("C:\\SILENT\\PROVIO"), 0u);
    for (const char* name : kDestinationFiles) {
        EXPECT_TRUE(wt::ReadWholeFile(destination.File(name)) == Original(name)) << name;
    }
    EXPECT_EQ(wt::ReadWholeFile(library.Path()), marker);
    const std::string item = WaitForItem(kGroup, kItemLink);
    ASSERT_FALSE(item.empty());
    EXPECT_EQ(LinkTarget(item), "C:\\SILENT\\PROVIO\\PROVIO.EXE");
    EXPECT_EQ(LinkWorkingDirectory(item), "C:\\SILENT\\PROVIO");
}

// A damaged disk: whatever the LZ library makes of it, a file that is not what it must be
// fails the run. An older installation stays exactly as it was, and a new destination goes
// again with every directory the run created.
TEST_F(setupSilentRun, ADamagedDiskEndsWithOneAndLeavesNothingOfItsOwn) {
    struct Case {
        const char* name;
        const char* file;
        std::function<std::string(const std::string&)> damage;  // nothing: the file is removed
    };
    const Case cases[] = {
        {"help file missing", "PROVIO.HLP", nullptr},
        {"program missing", "PROVIO.EXE", nullptr},
        // A compressed file cut short expands to less than its header promises.
        {"data file cut short", "PROVIO.DAT",
         [](const std::string& whole) { return whole.substr(0, whole.size() / 2); }},
        // Too short for the compressed header: copied as it is.
        {"program cut to 10 bytes", "PROVIO.EXE",
         [](const std::string& whole) { return whole.substr(0, 10); }},
        // No longer recognised as compressed: the compressed bytes are copied as they are.
        {"program magic changed", "PROVIO.EXE",
         [](const std::string& whole) { return "SZDE" + whole.substr(4); }},
        {"data file empty", "PROVIO.DAT", [](const std::string&) { return std::string(); }},
        {"help file magic changed", "PROVIO.HLP",
         [](const std::string& whole) { return "SZDE" + whole.substr(4); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Disk disk;
        if (c.damage) {
            const std::string whole = wt::ReadWholeFile(disk.File(c.file));
            ASSERT_EQ(whole.compare(0, 4, "SZDD"), 0);
            wt::WriteWholeFile(disk.File(c.file), c.damage(whole));
        } else {
            disk.Remove(c.file);
        }
        const std::map<std::string, std::string> diskBefore = FolderContents(disk.Path());

        Destination fresh("C:\\BROKEN\\NEW");
        Destination freshParent("C:\\BROKEN");
        EXPECT_EQ(disk.RunSilent("C:\\BROKEN\\NEW"), 1u);
        EXPECT_FALSE(FolderExists("C:\\BROKEN"));

        Destination older("C:\\OLDER");
        CreateDirectoryA(older.Path().c_str(), nullptr);
        for (const char* name : kDestinationFiles) {
            wt::WriteWholeFile(older.File(name), std::string("an older ") + name);
        }
        const std::map<std::string, std::string> olderBefore = FolderContents(older.Path());
        EXPECT_EQ(disk.RunSilent("C:\\OLDER"), 1u);
        EXPECT_EQ(FolderContents(older.Path()), olderBefore);

        EXPECT_EQ(FolderContents(disk.Path()), diskBefore);
        EXPECT_TRUE(GroupFolder(kGroup).empty());
    }
}

// A destination that makes the target paths longer than the open call holds fails before
// anything is written, rather than writing to a path cut short; so does one longer than the
// field holds. No directory of the way to it is left.
TEST_F(setupSilentRun, ADestinationTooLongForItsFilesEndsWithOneAndCreatesNothing) {
    Disk disk;
    // Typed lengths: with the backslash and "PROVIO.EXE", 117 make a target path of 128.
    for (std::size_t length : {117u, 149u, 160u}) {
        SCOPED_TRACE(length);
        const std::string path = "C:\\LONG\\" + std::string(length - 8, 'L');
        Destination destination(path);
        Destination parent("C:\\LONG");
        EXPECT_EQ(disk.RunSilent(path), 1u);
        EXPECT_FALSE(FolderExists("C:\\LONG"));
        EXPECT_TRUE(GroupFolder(kGroup).empty());
    }
    // The longest that fits: 116 characters, the backslash and "PROVIO.EXE" make 127.
    const std::string fits = "C:\\LONG\\" + std::string(108, 'F');
    Destination destination(fits);
    Destination parent("C:\\LONG");
    EXPECT_EQ(disk.RunSilent(fits), 0u);
    EXPECT_TRUE(wt::ReadWholeFile(destination.File("PROVIO.EXE")) == Original("PROVIO.EXE"));
}

// The disk's own folder as destination, however it is named: the targets are the disk's own
// files, which the copy would destroy while it reads them. Nothing on the disk changes.
TEST_F(setupSilentRun, TheDisksOwnFolderIsRefusedAndTheDiskStaysWhole) {
    Disk disk("C:\\PROVIO");
    const std::map<std::string, std::string> before = FolderContents(disk.Path());
    ASSERT_EQ(before.size(), 5u);
    for (const char* arguments : {"/S", "/S /D=C:\\PROVIO\\", "/S /D=c:\\provio", "/S /D=."}) {
        SCOPED_TRACE(arguments);
        wt::Program setup = disk.Start(arguments);
        ASSERT_TRUE(setup.WaitExit(60000));
        EXPECT_EQ(setup.ExitCode(), 1u);
        EXPECT_EQ(FolderContents(disk.Path()), before);
    }

    // Another name of the same folder: its short name, and the same folder reached through
    // drive Z:, the host's root.
    Disk longNamed("C:\\Provio Distribution");
    char shortName[MAX_PATH] = {};
    ASSERT_NE(GetShortPathNameA(longNamed.Path().c_str(), shortName, MAX_PATH), 0u);
    std::vector<std::string> aliases = {shortName};
    if (const std::string host = wt::WindowsToHost(longNamed.Path()); !host.empty())
        aliases.push_back(wt::HostToWindows(host));
    const std::map<std::string, std::string> longBefore = FolderContents(longNamed.Path());
    for (const std::string& alias : aliases) {
        SCOPED_TRACE(alias);
        EXPECT_EQ(longNamed.RunSilent(alias), 1u);
        EXPECT_EQ(FolderContents(longNamed.Path()), longBefore);
    }
}

// The program running from the destination cannot be replaced: the run fails and leaves the
// folder as it was, with no file under another name.
TEST_F(setupSilentRun, ARunningProvioInTheDestinationEndsWithOneAndLeavesTheFolderAsItWas) {
    Disk disk;
    Destination destination("C:\\BUSY");
    ASSERT_EQ(disk.RunSilent("C:\\BUSY"), 0u);
    wt::Program provio = wt::Program::Start(destination.File("PROVIO.EXE"), "", destination.Path());
    ASSERT_NE(wt::WaitForWindow({"Provio f\xFCr Windows V1.0", "TorvaneClass", provio.Pid()}, 30000),
              nullptr);
    const std::map<std::string, std::string> before = FolderContents(destination.Path());
    EXPECT_EQ(disk.RunSilent("C:\\BUSY"), 1u);
    EXPECT_EQ(FolderContents(destination.Path()), before);
}

// Destinations that are no absolute path with a drive end with 1 and create nothing, neither
// in the current drive's root nor below the disk; blanks around a good one are dropped.
TEST_F(setupSilentRun, OnlyAnAbsolutePathWithADriveIsADestination) {
    Disk disk;
    const std::map<std::string, std::string> diskBefore = FolderContents(disk.Path());
    for (const char* refused : {"\\", "PROVIO", "SUB\\PROVIO", "C:PROVIO", "\\PROVIO"}) {
        SCOPED_TRACE(refused);
        EXPECT_EQ(disk.RunSilent(refused), 1u);
        EXPECT_EQ(FolderContents(disk.Path()), diskBefore);
        EXPECT_FALSE(wt::FileExists("C:\\PROVIO.EXE"));
        EXPECT_FALSE(FolderExists("C:\\PROVIO"));
        EXPECT_TRUE(GroupFolder(kGroup).empty());
    }

    Destination lead("C:\\LEAD");
    EXPECT_EQ(disk.RunSilent("  C:\\LEAD  "), 0u);
    EXPECT_TRUE(wt::ReadWholeFile(lead.File("PROVIO.EXE")) == Original("PROVIO.EXE"));
}

// With "/S" on the line the installer never shows a window: whatever it does not understand
// ends it at once with 1, and it installs nothing.
TEST_F(setupSilentRun, ALineWithSlashSNotUnderstoodEndsWithOne) {
    Disk disk;
    Destination unread("C:\\UNREAD");
    Destination spaced("C:\\a b");
    Destination standard("C:\\PROVIO");
    for (const char* arguments : {"/S /D=", "/S /X", "/D=C:\\UNREAD /S", "/SILENT",
                                  "/S \"/D=C:\\a b\"", "/S/D=C:\\UNREAD"}) {
        SCOPED_TRACE(arguments);
        wt::Program setup = disk.Start(arguments);
        ASSERT_TRUE(setup.WaitExit(20000));
        EXPECT_EQ(setup.ExitCode(), 1u);
        for (const Destination* destination : {&unread, &spaced, &standard}) {
            EXPECT_FALSE(destination->Exists()) << destination->Path();
        }
    }
}

// The item starts provio in its folder, where it finds its table: started from the Start
// menu, not from a folder that happens to hold one.
TEST_F(setupSilentRun, TheItemStartsProvioInItsFolder) {
    Disk disk;
    Destination destination("C:\\LINKED");
    ASSERT_EQ(disk.RunSilent("C:\\LINKED"), 0u);
    const std::string item = WaitForItem(kGroup, kItemLink);
    ASSERT_FALSE(item.empty());
    EXPECT_EQ(LinkWorkingDirectory(item), "C:\\LINKED");

    // The starter stands in a folder without a table.
    wt::TempDir elsewhere;
    char before[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, before);
    SetCurrentDirectoryA(elsewhere.Path().c_str());
    SHELLEXECUTEINFOA start = {};
    start.cbSize = sizeof start;
    start.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    start.lpFile = item.c_str();
    start.nShow = SW_SHOWNORMAL;
    const bool started = ShellExecuteExA(&start);
    SetCurrentDirectoryA(before);
    ASSERT_TRUE(started);

    std::vector<HWND> main;
    std::vector<HWND> failure;
    EXPECT_TRUE(wt::WaitUntil(
        [&] {
            main = wt::FindWindows({"Provio f\xFCr Windows V1.0", "TorvaneClass"});
            failure = wt::FindWindows({"Fehler", "#32770"});
            return !main.empty() || !failure.empty();
        },
        30000));
    for (HWND box : failure) ADD_FAILURE() << wt::MessageBoxText(box);
    EXPECT_EQ(main.size(), 1u);
    // Ends the provio the link started.
    for (HWND window : main.empty() ? failure : main) {
        DWORD pid = 0;
        GetWindowThreadProcessId(window, &pid);
        if (HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid)) {
            TerminateProcess(process, 0);
            WaitForSingleObject(process, 5000);
            CloseHandle(process);
        }
    }
    if (start.hProcess) CloseHandle(start.hProcess);
}

// Program Manager's command characters in the destination stay part of the one quoted path:
// no group of the path's making appears, and the item starts the program where it really is.
TEST_F(setupSilentRun, CommandCharactersInTheDestinationAddNoCommand) {
    Disk disk;
    const std::string path = "C:\\A)][CreateGroup(Boese)][AddItem(X,Y)],(Z)";
    Destination destination(path);
    for (const char* group : {"Boese", "Y"}) EXPECT_TRUE(GroupFolder(group).empty());
    ASSERT_EQ(disk.RunSilent(path), 0u);
    EXPECT_TRUE(wt::ReadWholeFile(destination.File("PROVIO.EXE")) == Original("PROVIO.EXE"));
    const std::string item = WaitForItem(kGroup, kItemLink);
    ASSERT_FALSE(item.empty());
    EXPECT_EQ(LinkTarget(item), path + "\\PROVIO.EXE");
    // Setup waited for the shell's answer to the line before it ended, and the shell answers
    // once it ran the whole line: a command slipped in would have run by now.
    EXPECT_TRUE(GroupFolder("Boese").empty());
    EXPECT_FALSE(wt::FileExists(GroupFolder(kGroup) + "\\Y.lnk"));
}

}  // namespace
}  // namespace setup_test
