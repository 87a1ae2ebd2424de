/*
 * Checks that each TempFolder gets its own directory, that a file written in one reads back byte
 * for byte and is not seen in the other, that reading a missing file throws FileNotRead, that
 * Names lists the files, and that the directory is gone once its object leaves scope.
 */
#include "testing/harness/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(HarnessTempFolder, IsFreshPerObjectAndGoesWithIt) {
    std::filesystem::path first;
    {
        wt::TempFolder a, b;
        EXPECT_NE(a.Path(), b.Path());
        EXPECT_FALSE(a.Exists("x.bin"));
        // The three bytes hold a NUL in the middle, so a write or read that stopped at the first
        // NUL would give only "1".
        std::string path = a.Write("x.bin", std::string("1\0"
                                                        "2",
                                                        3));
        EXPECT_EQ(path, a.File("x.bin"));
        EXPECT_EQ(a.Read("x.bin"), std::string("1\0"
                                               "2",
                                               3));
        EXPECT_THROW(a.Read("missing"), wt::FileNotRead);
        EXPECT_FALSE(b.Exists("x.bin"));
        a.Write("a.txt", "");
        // Names gives a.txt before x.bin although a.txt was written last.
        EXPECT_EQ(a.Names(), (std::vector<std::string>{"a.txt", "x.bin"}));
        EXPECT_EQ(b.Names(), std::vector<std::string>{});
        first = a.Path();
    }
    EXPECT_FALSE(std::filesystem::exists(first));
}

}  // namespace
