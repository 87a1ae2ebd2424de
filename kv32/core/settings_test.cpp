/*
 * Tests the settings functions against MemoryStore, a store held in memory. Its operator[] reaches
 * a key of the table's section directly, so a test can seed values before a call and inspect them
 * afterwards. The tests expect writeLog to list the keys passed to Write, in order. They cover
 * exact matching of the delivery flag, defaults for absent keys, truncation, write order, and the
 * rule that an empty value is kept while only a missing one takes the fallback.
 */
#include "kv32/core/settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv32_test {
namespace {

using namespace kv32;

// The table's section in a store held in memory.
class MemoryStore : public suite::MemorySettingsStore {
public:
    std::string& operator[](const std::string& key) { return values[{kSettingsSection, key}]; }
};

TEST(kv32Settings, OnlyExactYesIsTrue) {
    struct Case {
        const char* text;
        bool rtfInfo;
    };
    // The cases cover letter case, an empty text, and a leading or trailing space. Only the first
    // case reads true.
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
    store["Facename"] = std::string(200, 'F');
    // A lowercase "yes" must switch rich text off, even though the default is on.
    store["RTF-Info"] = "yes";
    TableSettings settings = ReadTableSettings(store);
    // The 200 stored characters are cut to kMaxFaceNameLength, 127.
    EXPECT_EQ(settings.faceName, std::string(127, 'F'));
    EXPECT_FALSE(settings.rtfInfo);

    settings.faceName = "Arial";
    WriteTableSettings(store, settings);
    EXPECT_EQ(store.writeLog, (std::vector<std::string>{"RTF-Info", "Facename"}));
    // false goes back as "NO", not as an empty value.
    EXPECT_EQ(store["RTF-Info"], "NO");
    EXPECT_EQ(store["Facename"], "Arial");
}

TEST(kv32Settings, UserKeysHaveFictionalDefaultsAndAreAddedWhenMissing) {
    MemoryStore store;
    EXPECT_EQ(ReadF12CommandLine(store), "notepad.exe");
    EXPECT_EQ(ReadContactText(store, Contact::CtrlB),
              "Erika Mustermann\r\nMusterweg 1\r\n12345 Musterstadt\r\nTel. 01234 567890");
    // Ctrl+M uses its own first name ahead of the same tail, which starts after the CR of the
    // first line.
    EXPECT_EQ(ReadContactText(store, Contact::CtrlM).substr(0, 15), "Max Mustermann\r");

    store["Kontakt-Vorname-M"] = "Moritz";
    store["F12-Programm"] = "calc.exe";
    AddMissingUserKeys(store);
    EXPECT_EQ(store["Kontakt-Vorname-M"], "Moritz");
    EXPECT_EQ(store["Kontakt-Vorname-B"], "Erika");
    EXPECT_EQ(ReadF12CommandLine(store), "calc.exe");
    // The direct assignments above do not go through Write. The log therefore counts only the two
    // keys that AddMissingUserKeys added.
    EXPECT_EQ(store.writeLog.size(), 2u);
    EXPECT_EQ(ReadContactText(store, Contact::CtrlM).substr(0, 18), "Moritz Mustermann\r");
}

TEST(kv32Settings, AnEmptyValueIsKeptAndOnlyAMissingOneTakesTheDefault) {
    MemoryStore store;
    store["Facename"] = "";
    store["F12-Programm"] = "";
    store["Kontakt-Vorname-B"] = "";
    EXPECT_EQ(ReadTableSettings(store).faceName, "");
    EXPECT_EQ(ReadF12CommandLine(store), "");
    // An empty first name leaves the text starting with the space before the tail.
    EXPECT_EQ(ReadContactText(store, Contact::CtrlB).substr(0, 12), " Mustermann\r");
    AddMissingUserKeys(store);
    // The three empty keys count as present, so only the two absent keys are written.
    EXPECT_EQ(store.writeLog, (std::vector<std::string>{"Kontakt-Vorname-M", "Kontakt-Anschrift"}));
    EXPECT_EQ(store["F12-Programm"], "");
}

}  // namespace
}  // namespace kv32_test
