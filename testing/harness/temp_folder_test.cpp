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
        std::string path = a.Write("x.bin", std::string("1\0"
                                                        "2",
                                                        3));
        EXPECT_EQ(path, a.File("x.bin"));
        EXPECT_EQ(a.Read("x.bin"), std::string("1\0"
                                               "2",
                                               3));
        EXPECT_EQ(a.Read("missing"), "");
        EXPECT_FALSE(b.Exists("x.bin"));
        first = a.Path();
    }
    EXPECT_FALSE(std::filesystem::exists(first));
}

}  // namespace
