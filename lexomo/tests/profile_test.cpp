// The settings store on the platform's private-profile calls answers like the native
// ProfileFile on the same files (the cases are shared with its native test).
#include "common/win32/settings_stores.h"
#include "testing/harness/harness.h"
#include "lexomo/core/lexomo_settings.h"
#include "lexomo/core/profile_cases.h"
#include "lexomo/core/profile_file.h"

#include <gtest/gtest.h>

namespace lexomo_test {
namespace {

using lexomo::ProfileFile;
using lexomo::SettingInt;
using lexomo::SettingText;
using suite::win32::ProfileStore;

// Both stores read each shared case with the same defaults, 42 and "vorgabe", and must give the
// same expected values.
TEST(LexomoPrivateProfile, AnswersTheSharedCases) {
    wt::TempDir dir;
    int number = 0;
    for (const ProfileCase& c : kProfileCases) {
        SCOPED_TRACE(c.name);
        // A new name per case: the platform may keep a file it read a moment ago.
        const std::string name = "case" + std::to_string(++number) + ".ini";
        dir.Write(name, c.file);
        ProfileStore platform(dir.File(name));
        ProfileFile native(dir.File(name));
        EXPECT_EQ(SettingInt(platform, c.section, c.key, 42), c.expectedInt);
        EXPECT_EQ(SettingText(platform, c.section, c.key, "vorgabe"), c.expectedString);
        EXPECT_EQ(SettingInt(native, c.section, c.key, 42), c.expectedInt);
        EXPECT_EQ(SettingText(native, c.section, c.key, "vorgabe"), c.expectedString);
    }
}

// A value of 5000 characters reads back as 4095.
TEST(LexomoPrivateProfile, LongStringsAreCutAt4095) {
    wt::TempDir dir;
    dir.Write("long.ini", "[P]\r\nk=" + std::string(5000, 'x') + "\r\n");
    ProfileStore platform(dir.File("long.ini"));
    EXPECT_EQ(SettingText(platform, "P", "k", "").size(), 4095u);
}

// The same writes go through LexomoSettings into each store's own file. Both files are then read
// back through the platform store.
TEST(LexomoPrivateProfile, WritesOfBothStoresReadBackAlike) {
    wt::TempDir dir;
    ProfileStore platform(dir.File("platform.ini"));
    ProfileFile native(dir.File("native.ini"));
    for (suite::SettingsStore* store :
         {static_cast<suite::SettingsStore*>(&platform), static_cast<suite::SettingsStore*>(&native)}) {
        lexomo::LexomoSettings settings(*store);
        settings.SetVerdict(1);
        settings.SetTaskCountText("12");
        settings.SetPraiseText(1, "Großartig!");
        // A blue of 300 reads back below as 44, that is 300 - 256.
        settings.SetCustomColour(15, {1, 2, 300});
        settings.SetSpelling(1);
    }
    // With every argument but the file null, the call flushes the platform's cached copy of that
    // file to disk.
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, dir.File("platform.ini").c_str());  // flush
    for (const char* file : {"platform.ini", "native.ini"}) {
        SCOPED_TRACE(file);
        ProfileStore reader(dir.File(file));
        lexomo::LexomoSettings settings(reader);
        EXPECT_EQ(settings.Verdict(), 1);
        EXPECT_EQ(settings.TaskCount(), 12);
        EXPECT_EQ(settings.PraiseText(1), "Großartig!");
        EXPECT_EQ(settings.CustomColour(15).blue, 44);
        EXPECT_EQ(SettingText(reader, "CustomColors", "Blau15", ""), "44");
        EXPECT_EQ(settings.Spelling(), 1);
    }
}

}  // namespace
}  // namespace lexomo_test
