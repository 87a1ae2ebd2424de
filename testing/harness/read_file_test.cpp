/*
 * Checks the readers in read_file.h against real files in a TempFolder: every byte of a binary
 * file, an empty file that exists, and a missing file and a folder that must both count as
 * unreadable.
 */
#include "testing/harness/read_file.h"

#include <gtest/gtest.h>

#include "testing/harness/temp_folder.h"

namespace {

TEST(HarnessReadFile, ReadsEveryByteOfAFileAndNamesThePathOfOneItCannotRead) {
    wt::TempFolder folder;
    // The length is given because the literal holds a null byte, which would otherwise end the
    // string after "a\r\n".
    const std::string bytes("a\r\n\0\x1A\xFF", 6);
    folder.Write("data.bin", bytes);
    folder.Write("empty.txt", "");
    std::filesystem::create_directory(folder.Path() / "sub");

    EXPECT_EQ(wt::FileContents(folder.File("data.bin")), bytes);
    EXPECT_EQ(wt::FileBytes(folder.File("data.bin")),
              std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    EXPECT_EQ(wt::FileContents(folder.File("empty.txt")), "");  // empty, but there
    EXPECT_EQ(wt::FileContentsIfAny(folder.File("empty.txt")), std::optional<std::string>(""));

    // A missing path and a folder must each give nullopt and a FileNotRead whose message names
    // that path.
    for (const std::string& unreadable : {folder.File("missing.txt"), folder.File("sub")}) {
        EXPECT_EQ(wt::FileContentsIfAny(unreadable), std::nullopt) << unreadable;
        try {
            wt::FileContents(unreadable);
            ADD_FAILURE() << "read " << unreadable;
        } catch (const wt::FileNotRead& e) {
            EXPECT_EQ(std::string(e.what()), "cannot read " + unreadable);
        }
    }
}

}  // namespace
