// Two ids of the same kind with the same value would make one command or control answer for
// another; the kinds are told apart by their prefix.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <string>

namespace {

TEST(QuirkleResourceIds, NoTwoIdsOfOneKindShareAValue) {
    std::ifstream in(std::string(SUITE_SOURCE_DIR) + "/quirkle/resources/resource.h");
    ASSERT_TRUE(in) << "resource.h not found";
    std::regex define(R"(#define\s+(ID[A-Z]?)_(\w+)\s+(\d+))");
    std::map<std::string, std::map<int, std::string>> byKind;
    std::string line;
    int ids = 0;
    while (std::getline(in, line)) {
        std::smatch m;
        if (!std::regex_search(line, m, define)) continue;
        ++ids;
        std::string kind = m[1];
        int value = std::stoi(m[3]);
        auto [it, fresh] = byKind[kind].emplace(value, m[2]);
        EXPECT_TRUE(fresh) << kind << "_" << m[2] << " and " << kind << "_" << it->second
                           << " both have the value " << value;
        // Strings share their ids with the law table, whose numbers 1 to 334 are taken.
        if (kind == "IDS") {
            EXPECT_GT(value, 334) << kind << "_" << m[2];
        }
    }
    EXPECT_GT(ids, 0);
}

}  // namespace
