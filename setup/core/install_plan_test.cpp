#include "setup/core/install_plan.h"

#include <gtest/gtest.h>

namespace setup_test {
namespace {

using namespace setup;

TEST(setupDestination, GetsOneFinalBackslashAndRefusesMoreThanTheFieldHolds) {
    struct Case {
        std::string typed;
        std::optional<std::string> accepted;
    };
    // "C:\" and a folder name: the field holds 149 characters.
    const std::string name145(145, 'A');
    const std::string name146(146, 'A');
    const std::string name147(147, 'A');
    const Case cases[] = {
        {"C:\\PROVIO", "C:\\PROVIO\\"},
        {"C:\\TEST\\DEEP\\", "C:\\TEST\\DEEP\\"},
        {"C:\\", "C:\\"},
        {"d:\\tools", "d:\\tools\\"},
        {"C:\\" + name146, "C:\\" + name146 + "\\"},    // 149 characters
        {"C:\\" + name145 + "\\", "C:\\" + name145 + "\\"},
        {"C:\\" + name147, std::nullopt},                   // 150 characters
        {"C:\\" + name146 + "\\", std::nullopt},
        // Blanks around the path are no part of it, and do not count.
        {"  C:\\LEAD", "C:\\LEAD\\"},
        {"\tC:\\LEAD \r\n", "C:\\LEAD\\"},
        {"  C:\\" + name146 + "  ", "C:\\" + name146 + "\\"},
        {"C:\\My Programs\\Provio f\xFCr Windows", "C:\\My Programs\\Provio f\xFCr Windows\\"},
        {"C:\\A)][CreateGroup(B),X", "C:\\A)][CreateGroup(B),X\\"},
    };
    for (const Case& c : cases) EXPECT_EQ(AcceptDestination(c.typed), c.accepted) << c.typed;
}

// Anything but an absolute path with a drive letter would install wherever the disk or the
// current drive happens to be, or into a folder other than the one named.
TEST(setupDestination, RefusesWhatIsNoAbsolutePathWithADrive) {
    const char* const refused[] = {
        "", "   ", "\\", "\\APPS\\PROVIO", "\\\\SERVER\\SHARE\\PROVIO", ".", "..", "PROVIO",
        "APPS\\PROVIO", ".\\PROVIO", "C:", "C:PROVIO", "1:\\PROVIO", ":\\PROVIO", "CC:\\PROVIO",
        "C:/PROVIO", "C:\\A/B", "C:\\A\\\\B", "C:\\\\", "C:\\.", "C:\\PROVIO\\.", "C:\\A\\..\\PROVIO",
        "C:\\PROVIO.", "C:\\PROVIO \\X", "C:\\A:B", "C:\\A*", "C:\\A?", "C:\\A\"B", "C:\\A<B>",
        "C:\\A|B", "C:\\A\tB", "C:\\A /S",
    };
    for (const char* typed : refused) EXPECT_EQ(AcceptDestination(typed), std::nullopt) << typed;
}

TEST(setupDirectoryWalk, CreatesEveryLevelOutermostFirst) {
    struct Case {
        std::string destination;
        std::vector<std::string> directories;
    };
    const Case cases[] = {
        {"C:\\PROVIO\\", {"C:", "C:\\PROVIO"}},
        {"C:\\TEST\\DEEP\\", {"C:", "C:\\TEST", "C:\\TEST\\DEEP"}},
        // A leading backslash names the root of the current drive, which is never created.
        {"\\APPS\\PROVIO\\", {"\\APPS", "\\APPS\\PROVIO"}},
        {"\\", {}},
        {"PROVIO\\", {"PROVIO"}},
        // Tabs and line feeds are spaces; spaces at both ends go.
        {"  C:\\MY DIR\\ \t\n", {"C:", "C:\\MY DIR"}},
        {"\tC:\\A\\", {"C:", "C:\\A"}},
        {" \t ", {}},
        {"", {}},
        {"C:\\A\\\\B\\", {"C:", "C:\\A", "C:\\A\\", "C:\\A\\\\B"}},
    };
    for (const Case& c : cases) EXPECT_EQ(DirectoryWalk(c.destination), c.directories) << c.destination;
}

TEST(setupFileTable, ThreeFilesIntoTheDestinationAndTheLibraryIntoTheSystemLast) {
    ASSERT_EQ(std::size(kFileTable), 4u);
    const char* sources[] = {"PROVIO.EXE", "PROVIO.DAT", "PROVIO.HLP", "CTL3D32.DLL"};
    const FileKind kinds[] = {FileKind::PeImage, FileKind::DbaseTable, FileKind::WinHelp,
                              FileKind::PeImage};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_STREQ(kFileTable[i].source, sources[i]);
        EXPECT_EQ(kFileTable[i].kind, kinds[i]) << sources[i];
        EXPECT_EQ(IsSystemTarget(kFileTable[i]), i == 3);
    }
    EXPECT_STREQ(ShownName(kFileTable[3]), ":CTL3D32.DLL");
}

TEST(setupTargetPath, JoinsTheDestinationOrTheSystemDirectory) {
    EXPECT_EQ(TargetPath(kFileTable[0], "C:\\PROVIO\\", "C:\\WINDOWS\\SYSTEM32"),
              "C:\\PROVIO\\PROVIO.EXE");
    EXPECT_EQ(TargetPath(kFileTable[2], "C:\\TEST\\DEEP\\", "C:\\WINDOWS\\SYSTEM32"),
              "C:\\TEST\\DEEP\\PROVIO.HLP");
    EXPECT_EQ(TargetPath(kFileTable[3], "C:\\PROVIO\\", "C:\\WINDOWS\\SYSTEM32"),
              "C:\\WINDOWS\\SYSTEM32\\CTL3D32.DLL");
}

TEST(setupTargetPath, APathTheOpenCallCannotHoldIsRefusedNotCut) {
    // Destinations ending with a backslash, for "PROVIO.EXE" (10 characters).
    const std::string fits = "C:\\" + std::string(113, 'D') + "\\";     // 117 + 10 = 127
    const std::string tooLong = "C:\\" + std::string(114, 'D') + "\\";  // 118 + 10 = 128
    EXPECT_EQ(TargetPath(kFileTable[0], fits, "C:\\W")->size(), 127u);
    EXPECT_EQ(TargetPath(kFileTable[0], tooLong, "C:\\W"), std::nullopt);
    // The shorter names would still fit; each entry is judged on its own path.
    EXPECT_EQ(TargetPath(kFileTable[1], tooLong.substr(1), "C:\\W")->size(), 127u);

    // "\\CTL3D32.DLL" is 12 characters.
    const std::string systemFits = "C:\\" + std::string(112, 'S');  // 115 + 12 = 127
    EXPECT_EQ(TargetPath(kFileTable[3], "C:\\PROVIO\\", systemFits)->size(), 127u);
    EXPECT_EQ(TargetPath(kFileTable[3], "C:\\PROVIO\\", systemFits + "S"), std::nullopt);
    // The longest destination the field allows cannot be installed.
    const std::string widest = *AcceptDestination("C:\\" + std::string(146, 'W'));
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(TargetPath(kFileTable[i], widest, "C:\\W"), std::nullopt);
    }
}

TEST(setupItemCommandLine, IsTheDestinationFollowedByTheProgram) {
    EXPECT_EQ(ItemCommandLine("C:\\TEST\\DEEP\\"), "C:\\TEST\\DEEP\\PROVIO.EXE");
}

TEST(setupItemDirectory, IsTheDestinationWithoutItsBackslashButADrivesRoot) {
    EXPECT_EQ(ItemDirectory("C:\\TEST\\DEEP\\"), "C:\\TEST\\DEEP");
    EXPECT_EQ(ItemDirectory("C:\\P\\"), "C:\\P");
    // "D:" alone would be the current directory of drive D:, not its root.
    EXPECT_EQ(ItemDirectory("D:\\"), "D:\\");
}

}  // namespace
}  // namespace setup_test
