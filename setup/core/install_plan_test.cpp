#include "setup/core/install_plan.h"

#include <gtest/gtest.h>

namespace setup {
namespace {

TEST(setupDestination, GetsOneFinalBackslashAndRefusesMoreThanTheFieldHolds) {
    struct Case {
        std::string typed;
        std::optional<std::string> accepted;
    };
    const std::string longest(kDestinationInputLimit - 1, 'A');
    const Case cases[] = {
        {"C:\\PROVIO", "C:\\PROVIO\\"},
        {"C:\\TEST\\DEEP\\", "C:\\TEST\\DEEP\\"},
        {"C:\\", "C:\\"},
        {"", "\\"},
        {longest + "\\", longest + "\\"},
        {longest + "B", longest + "B\\"},
        {longest + "BC", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(AcceptDestination(c.typed), c.accepted) << c.typed;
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
    // "PROVIO.EXE" is the longest destination name: 10 characters.
    const std::string fits = "C:\\" + std::string(kMaxOpenPath - 3 - 10 - 1, 'D') + "\\";
    ASSERT_EQ(fits.size() + 10, kMaxOpenPath);
    EXPECT_EQ(TargetPath(kFileTable[0], fits, "C:\\W")->size(), kMaxOpenPath);
    const std::string tooLong = "C:\\" + std::string(kMaxOpenPath - 3 - 10, 'D') + "\\";
    EXPECT_EQ(TargetPath(kFileTable[0], tooLong, "C:\\W"), std::nullopt);
    // The shorter names would still fit; each entry is judged on its own path.
    EXPECT_TRUE(TargetPath(kFileTable[1], tooLong.substr(1), "C:\\W").has_value());

    const std::string longSystem = "C:\\" + std::string(kMaxOpenPath, 'S');
    EXPECT_EQ(TargetPath(kFileTable[3], "C:\\PROVIO\\", longSystem), std::nullopt);
    // The longest destination the field allows cannot be installed.
    const std::string widest = *AcceptDestination(std::string(kDestinationInputLimit, 'W'));
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(TargetPath(kFileTable[i], widest, "C:\\W"), std::nullopt);
    }
}

TEST(setupItemCommandLine, IsTheDestinationFollowedByTheProgram) {
    EXPECT_EQ(ItemCommandLine("C:\\TEST\\DEEP\\"), "C:\\TEST\\DEEP\\PROVIO.EXE");
}

}  // namespace
}  // namespace setup
