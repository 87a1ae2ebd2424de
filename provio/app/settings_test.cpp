/*
 * Tests the settings record's byte layout, how texts are cut to their fields, when a load keeps
 * the defaults, and file replacement. An in-memory SettingsFile checks load and save without a
 * disk. The fixture tests run StdioSettingsFile on a file in a folder from the test harness.
 */
#include "provio/app/settings.h"

#include <gtest/gtest.h>

#include "testing/harness/read_file.h"
#include "testing/harness/temp_folder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

namespace provio_test {
namespace {

using namespace provio;

namespace fs = std::filesystem;

// Footer, task title and bookmark title, in the order of SettingsDefaults.
const SettingsDefaults kDefaults{"(c) Provio", "Arbeitsblatt Provio", "Provio <-> Sprichw\xF6rter"};

class MemorySettingsFile : public SettingsFile {
public:
    std::map<std::string, std::string> files;
    std::optional<std::string> Read(const std::string& name, size_t maxBytes) override {
        auto it = files.find(name);
        if (it == files.end()) return std::nullopt;
        // Like a file read, it returns at most maxBytes of the stored bytes.
        return it->second.substr(0, maxBytes);
    }
    bool Replace(const std::string& name, const std::string& bytes) override {
        // Replace always succeeds and overwrites any earlier bytes.
        files[name] = bytes;
        return true;
    }
};

TEST(Settings, DefaultsFillTheRecordAsLaidOut) {
    SettingsRecord r;
    DefaultSettings(r, kDefaults);
    const std::string b = r.ByteString();
    ASSERT_EQ(b.size(), 400u);
    // The ten numbers at offsets 0 ... 36 in steps of 4: copy mode, edit on Enter, six print
    // options, printer output and the reserved field.
    const int32_t numbers[] = {0, 1, 1, 1, 1, 1, 1, 1, 0, 0};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(r.Number(4 * i), numbers[i]) << i;
    // Edit on Enter is stored little-endian as 01 00 00 00.
    EXPECT_EQ(b.substr(4, 4), std::string("\x01\0\0\0", 4));
    EXPECT_EQ(r.Footer(), "(c) Provio");
    // The 19-character title is followed directly by its terminator.
    EXPECT_EQ(b.substr(120, 20), std::string("Arbeitsblatt Provio\0", 20));
    EXPECT_EQ(r.BookmarkTitle(), "Provio <-> Sprichw\xF6rter");
    EXPECT_EQ(b.substr(280, 15), std::string("Gruppe1\0\0\0\0\0\0\0\0", 15));
    EXPECT_EQ(r.GroupName(7), "Gruppe8");
    // Group 8 lies at 280 + 7 * 15 = 385: seven letters and a zero.
    EXPECT_EQ(b.substr(385, 8), std::string("Gruppe8\0", 8));
    EXPECT_TRUE(r.EditOnEnter());
}

TEST(Settings, TextsAreCutToTheirFieldAndKeepTheRestOfIt) {
    SettingsRecord r;
    r.SetGroupName(2, "Sehr langer Gruppenname");
    // A 15-byte field holds 14 characters and its zero.
    EXPECT_EQ(r.GroupName(2), "Sehr langer Gr");
    r.SetGroupName(2, "Tiere");
    EXPECT_EQ(r.GroupName(2), "Tiere");
    // The bytes after the terminator stay as they were.
    EXPECT_EQ(r.ByteString().substr(310 + 6, 8), "anger Gr");
    r.SetText(settings_field::kFooter, 80, std::string(100, 'x'));
    EXPECT_EQ(r.Footer(), std::string(79, 'x'));
}

TEST(Settings, LoadTakesAWholeRecordAndIgnoresAShortOne) {
    MemorySettingsFile store;
    SettingsRecord saved;
    DefaultSettings(saved, kDefaults);
    saved.SetCopyMode(2);
    saved.SetGroupName(2, "Tiere");
    ASSERT_TRUE(SaveSettings(saved, store, "provio.set"));
    EXPECT_EQ(store.files["provio.set"].size(), 400u);

    SettingsRecord loaded;
    LoadSettings(loaded, kDefaults, store, "provio.set");
    EXPECT_EQ(loaded.Bytes(), saved.Bytes());

    // At 399 bytes Assign refuses the data, so copy mode and group 3 come back as their defaults.
    store.files["provio.set"].resize(399);
    LoadSettings(loaded, kDefaults, store, "provio.set");
    EXPECT_EQ(loaded.CopyMode(), 0);
    EXPECT_EQ(loaded.GroupName(2), "Gruppe3");

    // With no file at all, the defaults stay.
    store.files.clear();
    LoadSettings(loaded, kDefaults, store, "provio.set");
    EXPECT_EQ(loaded.CopyMode(), 0);
}

class StdioSettingsFileTest : public ::testing::Test {
protected:
    wt::TempFolder folder;
    std::string file = folder.File("provio.set");
};

TEST_F(StdioSettingsFileTest, ReplaceWritesTheWholeRecordAndLeavesNoSideFile) {
    StdioSettingsFile store;
    SettingsRecord r;
    DefaultSettings(r, kDefaults);
    ASSERT_TRUE(SaveSettings(r, store, file));
    EXPECT_EQ(wt::FileContents(file), r.ByteString());
    EXPECT_FALSE(fs::exists(SettingsSideFile(file)));
    SettingsRecord back;
    // Empty defaults suffice here, because the file's 400 bytes overwrite the whole record.
    LoadSettings(back, {}, store, file);
    EXPECT_EQ(back.Bytes(), r.Bytes());
}

TEST_F(StdioSettingsFileTest, AFailedWriteKeepsTheOldFile) {
    StdioSettingsFile store;
    const std::string old(400, 'o');
    { std::ofstream(file, std::ios::binary) << old; }
    // A directory in the side file's place makes the write fail before anything is replaced.
    fs::create_directory(SettingsSideFile(file));
    SettingsRecord r;
    DefaultSettings(r, kDefaults);
    // Opening the side file fails, so Save reports false and the old content is left byte for
    // byte.
    EXPECT_FALSE(SaveSettings(r, store, file));
    EXPECT_EQ(wt::FileContents(file), old);
}

}  // namespace
}  // namespace provio_test
