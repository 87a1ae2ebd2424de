// The resource ids of jabster: no two names share a value, so no control, menu command or
// picture is mistaken for another.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <string>

TEST(jabsterResourceIds, EveryIdHasAValueOfItsOwn) {
    std::ifstream header(std::string(SUITE_SOURCE_DIR) + "/jabster/resources/resource.h");
    ASSERT_TRUE(header) << "resource.h not found";
    std::regex define(R"(^#define\s+(ID\w+)\s+(-?\d+))");
    std::map<long, std::string> names;
    std::string line;
    int count = 0;
    while (std::getline(header, line)) {
        std::smatch match;
        if (!std::regex_search(line, match, define)) continue;
        if (match[1] == "IDC_STATIC") continue;
        ++count;
        long value = std::stol(match[2]);
        auto [at, inserted] = names.emplace(value, match[1]);
        EXPECT_TRUE(inserted) << match[1] << " and " << at->second << " are both " << value;
    }
    EXPECT_GT(count, 20);
}
