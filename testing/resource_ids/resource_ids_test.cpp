// Every program's resource ids, checked the same way: the run for one program is named after it
// (`lexomo.ResourceIds.*`) and gets the program's name as its argument.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "testing/resource_ids/resource_check.h"

namespace {

namespace fs = std::filesystem;
using resource_check::Rules;

std::string g_program;

// How each program lays out its ids. A program missing here fails its checks.
const std::map<std::string, Rules> kPrograms = {
    // clang-format off
    //          controls repeat between dialogs, kinds in disjoint ranges,
    //          controls named after their dialog, first string id
    {"jabster", {false, true}},
    // The trainer's controls are IDC_<DIALOG>_<CONTROL>.
    {"lexomo",  {true,  false, true}},
    {"provio",  {true,  false}},
    // The laws are the string table's entries 1 to 334 (laws.rc); the named strings follow.
    {"quirkle", {false, true,  false, 335}},
    {"setup",   {false, true}},
    {"kv32",    {false, false}},
    // clang-format on
};

fs::path Resources() { return fs::path(SUITE_SOURCE_DIR) / g_program / "resources"; }

class ResourceIds : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(kPrograms.count(g_program)) << "no rules for the program \"" << g_program << "\"";
        header_ = resource_check::ReadHeader(Resources() / "resource.h", SUITE_SOURCE_DIR);
        ASSERT_FALSE(header_.ids.empty()) << "no id found in " << Resources() / "resource.h";
        script_ =
            resource_check::ReadScript(Resources() / (g_program + ".rc"), header_, SUITE_SOURCE_DIR);
    }

    resource_check::Header header_;
    resource_check::ScriptReport script_;
};

std::string Lines(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& fault : faults) text += "\n  " + fault;
    return text;
}

TEST_F(ResourceIds, HeaderDefinesEveryIdAsANumberInRange) {
    auto faults = resource_check::HeaderFaults(header_);
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

TEST_F(ResourceIds, NoTwoIdsOfOneKindShareAValue) {
    auto clashes = resource_check::KindClashes(header_, kPrograms.at(g_program));
    EXPECT_TRUE(clashes.empty()) << Lines(clashes);
}

// The script uses only names the header defines, each where its value fits, and every script
// beside it is read (directly or included), so nothing escapes the checks below.
TEST_F(ResourceIds, ScriptUsesOnlyDefinedIdsInRange) {
    EXPECT_TRUE(script_.undefinedNames.empty()) << Lines(script_.undefinedNames);
    EXPECT_TRUE(script_.outOfRange.empty()) << Lines(script_.outOfRange);
    EXPECT_TRUE(script_.unreadable.empty()) << Lines(script_.unreadable);
    EXPECT_GT(script_.resources, 0);
    for (const auto& entry : fs::directory_iterator(Resources())) {
        if (entry.path().extension() != ".rc") continue;
        std::string name = entry.path().filename().string();
        EXPECT_NE(std::find(script_.files.begin(), script_.files.end(), name), script_.files.end())
            << name << " is not part of " << g_program << ".rc";
    }
}

TEST_F(ResourceIds, NoTwoResourcesOfOneTypeShareAnId) {
    EXPECT_TRUE(script_.resourceClashes.empty()) << Lines(script_.resourceClashes);
}

TEST_F(ResourceIds, NoTwoControlsOfOneDialogShareAnId) {
    EXPECT_TRUE(script_.controlClashes.empty()) << Lines(script_.controlClashes);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc > 1) g_program = argv[1];
    return RUN_ALL_TESTS();
}
