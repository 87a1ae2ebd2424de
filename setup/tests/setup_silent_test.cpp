// The installation without any window ("/S [/D=path]"): the same directories, copies and
// Program Manager commands as the dialog run, told by the exit code.
#include "setup/tests/setup_session.h"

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
}

// Each of these ends with exit code 1, keeps what was copied before and registers nothing.
TEST_F(setupSilentRun, ACopyThatFailsEndsWithOneAndKeepsTheFilesBefore) {
    struct Case {
        const char* name;
        const char* damagedFile;
        bool truncate;  // else removed
        std::vector<std::string> kept;
    };
    const Case cases[] = {
        {"help file missing", "PROVIO.HLP", false, {"PROVIO.EXE", "PROVIO.DAT"}},
        {"program missing", "PROVIO.EXE", false, {}},
        // A compressed file cut short expands to less than its header promises.
        {"data file cut short", "PROVIO.DAT", true, {"PROVIO.EXE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Disk disk;
        if (c.truncate) {
            const std::string whole = wt::ReadWholeFile(disk.File(c.damagedFile));
            ASSERT_EQ(whole.compare(0, 4, "SZDD"), 0);
            wt::WriteWholeFile(disk.File(c.damagedFile), whole.substr(0, whole.size() / 2));
        } else {
            disk.Remove(c.damagedFile);
        }
        Destination destination("C:\\BROKEN");
        ASSERT_EQ(disk.RunSilent("C:\\BROKEN"), 1u);
        for (const std::string& name : c.kept) {
            EXPECT_TRUE(wt::ReadWholeFile(destination.File(name)) == Original(name)) << name;
        }
        // The file that failed is not left behind half written.
        EXPECT_FALSE(wt::FileExists(destination.File(c.damagedFile)));
        EXPECT_FALSE(wt::FileExists(destination.File("PROVIO.HLP")));
        EXPECT_TRUE(GroupFolder(kGroup).empty());
    }
}

// A destination that makes the target paths longer than the open call holds fails before any
// copy, rather than writing to a path cut short; so does one longer than the field holds.
TEST_F(setupSilentRun, ADestinationTooLongForItsFilesEndsWithOne) {
    Disk disk;
    for (std::size_t length : {118u, 160u}) {
        SCOPED_TRACE(length);
        const std::string path = "C:\\" + std::string(length - 3, 'L');
        Destination destination(path);
        EXPECT_EQ(disk.RunSilent(path), 1u);
        WIN32_FIND_DATAA data;
        HANDLE find = FindFirstFileA((path + "\\*").c_str(), &data);
        bool anyFile = false;
        if (find != INVALID_HANDLE_VALUE) {
            do {
                if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) anyFile = true;
            } while (FindNextFileA(find, &data));
            FindClose(find);
        }
        EXPECT_FALSE(anyFile);
        EXPECT_TRUE(GroupFolder(kGroup).empty());
    }
    // The longest that fits: 117 characters with the backslash and "PROVIO.EXE" make 127.
    const std::string fits = "C:\\" + std::string(113, 'F');
    Destination destination(fits);
    EXPECT_EQ(disk.RunSilent(fits), 0u);
    EXPECT_TRUE(wt::ReadWholeFile(destination.File("PROVIO.EXE")) == Original("PROVIO.EXE"));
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
    wt::Settle(1000);
    EXPECT_TRUE(GroupFolder("Boese").empty());
    EXPECT_FALSE(wt::FileExists(GroupFolder(kGroup) + "\\Y.lnk"));
}

}  // namespace
}  // namespace setup_test
