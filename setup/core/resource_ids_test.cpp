// Two ids of the same kind with the same value would make one control answer for another;
// the kinds are told apart by their prefix.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <string>

namespace {

TEST(setupResourceIds, NoTwoIdsOfOneKindShareAValue) {
    std::ifstream in(std::string(SUITE_SOURCE_DIR) + "/setup/resources/resource.h");
    ASSERT_TRUE(in) << "resource.h not found";
    std::regex define(R"(#define\s+(ID[A-Z]?)_(\w+)\s+(\d+))");
    std::map<std::string, std::map<int, std::string>> byKind;
    std::string line;
    while (std::getline(in, line)) {
        std::smatch m;
        if (!std::regex_search(line, m, define)) continue;
        auto [it, fresh] = byKind[m[1]].emplace(std::stoi(m[3]), m[2]);
        EXPECT_TRUE(fresh) << m[1] << "_" << m[2] << " and " << m[1] << "_" << it->second
                           << " both have the value " << m[3];
    }
    EXPECT_FALSE(byKind.empty());
}

}  // namespace
