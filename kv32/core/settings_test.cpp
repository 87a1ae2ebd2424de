#include "settings.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace kv32 {
namespace {

class MemoryStore : public ProfileStore {
public:
    std::map<std::string, std::string> values;
    std::vector<std::pair<std::string, std::string>> writes;

    bool Read(const std::string& key, std::string& value) const override {
        auto it = values.find(key);
        if (it == values.end()) return false;
        value = it->second;
        return true;
    }
    void Write(const std::string& key, const std::string& value) override {
        values[key] = value;
        writes.emplace_back(key, value);
    }
};

TEST(kv32Settings, OnlyExactYesIsTrue) {
    struct Case {
        const char* text;
        bool rtfInfo;
    };
    for (Case c : {Case{"YES", true}, Case{"yes", false}, Case{"Yes", false}, Case{"NO", false},
                   Case{"", false}, Case{" YES", false}, Case{"YES ", false}})
        EXPECT_EQ(RtfInfoFromText(c.text), c.rtfInfo) << c.text;
    EXPECT_STREQ(RtfInfoText(true), "YES");
    EXPECT_STREQ(RtfInfoText(false), "NO");
}

TEST(kv32Settings, MissingSectionGivesTheDefaults) {
    MemoryStore store;
    TableSettings settings = ReadTableSettings(store);
    EXPECT_EQ(settings.faceName, "System");
    EXPECT_TRUE(settings.rtfInfo);
}

TEST(kv32Settings, StoredValuesAreReadAndWrittenBackRtfInfoFirst) {
    MemoryStore store;
    store.values = {{"Facename", std::string(200, 'F')}, {"RTF-Info", "yes"}};
    TableSettings settings = ReadTableSettings(store);
    EXPECT_EQ(settings.faceName, std::string(127, 'F'));
    EXPECT_FALSE(settings.rtfInfo);

    settings.faceName = "Arial";
    WriteTableSettings(store, settings);
    EXPECT_EQ(store.writes, (std::vector<std::pair<std::string, std::string>>{
                                {"RTF-Info", "NO"}, {"Facename", "Arial"}}));
}

TEST(kv32Settings, UserKeysHaveFictionalDefaultsAndAreAddedWhenMissing) {
    MemoryStore store;
    EXPECT_EQ(ReadF12CommandLine(store), "notepad.exe");
    EXPECT_EQ(ReadContactText(store, Contact::CtrlB),
              "Erika Mustermann\r\nMusterweg 1\r\n12345 Musterstadt\r\nTel. 01234 567890");
    EXPECT_EQ(ReadContactText(store, Contact::CtrlM).substr(0, 15), "Max Mustermann\r");

    store.values["Kontakt-Vorname-M"] = "Moritz";
    store.values["F12-Programm"] = "calc.exe";
    AddMissingUserKeys(store);
    EXPECT_EQ(store.values["Kontakt-Vorname-M"], "Moritz");
    EXPECT_EQ(store.values["Kontakt-Vorname-B"], "Erika");
    EXPECT_EQ(ReadF12CommandLine(store), "calc.exe");
    EXPECT_EQ(store.writes.size(), 2u);
    EXPECT_EQ(ReadContactText(store, Contact::CtrlM).substr(0, 18), "Moritz Mustermann\r");
}

}  // namespace
}  // namespace kv32
