// The trainer's resource ids: two ids of one kind with the same value would make one command
// or control answer for another. Controls repeat between dialogs on purpose, so a control id
// is of the kind of its dialog (IDC_<DIALOG>_...). Menu commands are also the keys of the
// vocabulary command table, which must agree with the menu.
#include "lexomo/core/vocabulary_commands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <string>

namespace lexomo {
namespace {

std::map<std::string, int> ReadDefines() {
    std::ifstream in(std::string(SUITE_SOURCE_DIR) + "/lexomo/resources/resource.h");
    std::regex define(R"(#define\s+(\w+)\s+(\d+))");
    std::map<std::string, int> defines;
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
        if (std::regex_search(line, m, define)) defines[m[1]] = std::stoi(m[2]);
    }
    return defines;
}

std::string KindOf(const std::string& name) {
    if (name.rfind("IDC_", 0) == 0) return name.substr(0, name.find('_', 4));
    if (name.rfind("IDM_", 0) == 0 || name.rfind("ID_", 0) == 0) return "command";
    return name.substr(0, name.find('_'));
}

TEST(LexomoResourceIds, NoTwoIdsOfOneKindShareAValue) {
    const std::map<std::string, int> defines = ReadDefines();
    ASSERT_FALSE(defines.empty()) << "resource.h not found";
    std::map<std::string, std::map<int, std::string>> byKind;
    for (const auto& [name, value] : defines) {
        auto [it, fresh] = byKind[KindOf(name)].emplace(value, name);
        EXPECT_TRUE(fresh) << name << " and " << it->second << " both have the value " << value;
    }
}

TEST(LexomoResourceIds, MenuCommandsMatchTheVocabularyTable) {
    const std::map<std::string, int> defines = ReadDefines();
    for (auto* c = VocabularyCommandsBegin(); c != VocabularyCommandsEnd(); ++c) {
        std::string name = std::string("IDM_") + c->setKey;
        for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        auto found = defines.find(name);
        ASSERT_NE(found, defines.end()) << name;
        EXPECT_EQ(found->second, c->id) << name;
    }
}

}  // namespace
}  // namespace lexomo
