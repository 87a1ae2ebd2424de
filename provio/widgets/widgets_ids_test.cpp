// The picture resources: every id the toolbar and the windows use is in pictures.rc, and each
// file is what the program draws with (25 x 22 bitmaps in 16 colours, icons of 16 and 32).
#include "provio/widgets/widgets_core.h"
#include "provio/widgets/widgets_ids.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <sstream>
#include <string>

#include "testing/harness/read_file.h"

using namespace provio;

namespace provio_test {
namespace {

// The resource script and the picture files are read from the source tree, under the root the
// build passes in as SUITE_SOURCE_DIR.
const std::string kResources = std::string(SUITE_SOURCE_DIR) + "/provio/resources/";

// Reads a little-endian unsigned value of size bytes (1, 2 or 4) at offset at, shifting byte i
// left by 8 * i; bytes 0x19 0x00 give 25. Each byte goes through unsigned char first so values
// above 0x7f do not sign-extend, and bytes.at throws std::out_of_range past the end.
uint32_t Le(const std::string& bytes, size_t at, int size) {
    uint32_t v = 0;
    for (int i = 0; i < size; ++i)
        v |= static_cast<uint32_t>(static_cast<unsigned char>(bytes.at(at + i))) << (8 * i);
    return v;
}

// One picture line: its type word (BITMAP or ICON) and the file name without its quotes.
struct Entry {
    std::string type;
    std::string file;
};

// "NAME TYPE "file"" lines of pictures.rc, by the value of NAME in widgets_ids.h.
std::map<int, Entry> PictureEntries() {
    // clang-format off
    const std::map<std::string, int> ids = {
        {"IDI_PROVIO_MAIN", IDI_PROVIO_MAIN}, {"IDI_PROVIO_COPY", IDI_PROVIO_COPY},
        {"IDI_PROVIO_CLEANUP", IDI_PROVIO_CLEANUP}, {"IDI_PROVIO_PREVIEW", IDI_PROVIO_PREVIEW},
        {"IDB_TOOL_OPTIONS", IDB_TOOL_OPTIONS}, {"IDB_TOOL_OPTIONS_DOWN", IDB_TOOL_OPTIONS_DOWN},
        {"IDB_TOOL_COPY", IDB_TOOL_COPY}, {"IDB_TOOL_COPY_DOWN", IDB_TOOL_COPY_DOWN},
        {"IDB_TOOL_NEW", IDB_TOOL_NEW}, {"IDB_TOOL_NEW_DOWN", IDB_TOOL_NEW_DOWN},
        {"IDB_TOOL_EDIT", IDB_TOOL_EDIT}, {"IDB_TOOL_EDIT_DOWN", IDB_TOOL_EDIT_DOWN},
        {"IDB_TOOL_DELETE", IDB_TOOL_DELETE}, {"IDB_TOOL_DELETE_DOWN", IDB_TOOL_DELETE_DOWN},
        {"IDB_TOOL_ACTIVATE", IDB_TOOL_ACTIVATE}, {"IDB_TOOL_ACTIVATE_DOWN", IDB_TOOL_ACTIVATE_DOWN},
        {"IDB_TOOL_SEARCH", IDB_TOOL_SEARCH}, {"IDB_TOOL_SEARCH_DOWN", IDB_TOOL_SEARCH_DOWN},
        {"IDB_TOOL_FINDNEXT", IDB_TOOL_FINDNEXT}, {"IDB_TOOL_FINDNEXT_DOWN", IDB_TOOL_FINDNEXT_DOWN},
        {"IDB_TOOL_FINDNEXT_DISABLED", IDB_TOOL_FINDNEXT_DISABLED},
        {"IDB_TOOL_BOOKMARK", IDB_TOOL_BOOKMARK}, {"IDB_TOOL_BOOKMARK_DOWN", IDB_TOOL_BOOKMARK_DOWN},
        {"IDB_TOOL_PRINT", IDB_TOOL_PRINT}, {"IDB_TOOL_PRINT_DOWN", IDB_TOOL_PRINT_DOWN},
        {"IDB_TOOL_COPYRIGHT", IDB_TOOL_COPYRIGHT}, {"IDB_TOOL_COPYRIGHT_DOWN", IDB_TOOL_COPYRIGHT_DOWN},
        {"IDB_TOOL_HELP", IDB_TOOL_HELP}, {"IDB_TOOL_HELP_DOWN", IDB_TOOL_HELP_DOWN},
    };
    // clang-format on
    std::map<int, Entry> entries;
    // The whole script is read at once and scanned line by line; only lines of at least three
    // words count.
    std::istringstream script(wt::FileContents(kResources + "pictures.rc"));
    std::string line;
    while (std::getline(script, line)) {
        std::istringstream words(line);
        std::string name, type, file;
        // The comment check looks only at the first word, so a line beginning with // is skipped
        // whatever follows.
        if (!(words >> name >> type >> file) || name.rfind("//", 0) == 0) continue;
        // An unknown name fails the test but reading goes on with the next line.
        EXPECT_TRUE(ids.count(name)) << "unknown id " << name;
        if (!ids.count(name)) continue;
        // A duplicate fails the test; the later line then overwrites the earlier entry.
        EXPECT_FALSE(entries.count(ids.at(name))) << "twice: " << name;
        entries[ids.at(name)] = {type, file.substr(1, file.size() - 2)};
    }
    return entries;
}

TEST(WidgetsPictures, EveryButtonStateHasA16ColourBitmapOfTheButtonsSize) {
    std::map<int, Entry> entries = PictureEntries();
    auto check = [&](int id) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(entries.count(id));
        EXPECT_EQ(entries[id].type, "BITMAP");
        std::string bmp = wt::FileContents(kResources + entries[id].file);
        // 54 bytes is the 14-byte BMP file header plus the 40-byte info header, the last field
        // read below.
        ASSERT_GE(bmp.size(), 54u) << entries[id].file;
        EXPECT_EQ(bmp.substr(0, 2), "BM");
        // Width sits at offset 18 and height at offset 22 of the BMP headers.
        EXPECT_EQ(Le(bmp, 18, 4), static_cast<uint32_t>(widgets::kToolButtonWidth));
        EXPECT_EQ(Le(bmp, 22, 4), static_cast<uint32_t>(widgets::kToolButtonHeight));
        // Offset 28 holds bits per pixel (4 means 16 colours) and offset 30 the compression, where
        // 0 is uncompressed RGB.
        EXPECT_EQ(Le(bmp, 28, 2), 4u) << "bits per pixel";
        EXPECT_EQ(Le(bmp, 30, 4), 0u) << "uncompressed";
    };
    // Every button needs both the picture of (false, false) and that of (false, true).
    for (const auto& button : widgets::kToolButtons) {
        check(widgets::ToolButtonBitmap(button.command, false, false));
        check(widgets::ToolButtonBitmap(button.command, false, true));
    }
    // Command 1031 is the one command checked for a picture with the first flag set.
    check(widgets::ToolButtonBitmap(1031, true, false));
    // Only find next has a disabled picture.
    for (const auto& button : widgets::kToolButtons) {
        if (button.command == 1031) continue;
        // For every other command, the id that combination yields must not appear in pictures.rc.
        EXPECT_FALSE(entries.count(widgets::ToolButtonBitmap(button.command, true, false)));
    }
}

TEST(WidgetsPictures, IconsHold16And32PixelImagesIn16Colours) {
    std::map<int, Entry> entries = PictureEntries();
    for (int id : {IDI_PROVIO_MAIN, IDI_PROVIO_COPY, IDI_PROVIO_CLEANUP, IDI_PROVIO_PREVIEW}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(entries.count(id));
        EXPECT_EQ(entries[id].type, "ICON");
        std::string ico = wt::FileContents(kResources + entries[id].file);
        ASSERT_GE(ico.size(), 6u);
        // An ICO file starts with a reserved 0, then type 1 for icons, then the number of images
        // at offset 4.
        EXPECT_EQ(Le(ico, 0, 2), 0u);
        EXPECT_EQ(Le(ico, 2, 2), 1u) << "icon file";
        int count = static_cast<int>(Le(ico, 4, 2));
        std::map<int, int> sizes;
        for (int i = 0; i < count; ++i) {
            // Directory entries of 16 bytes follow the 6-byte header; byte 0 is the width, offset
            // 6 the bit count.
            size_t entry = 6 + 16 * static_cast<size_t>(i);
            // Keyed by width, so a second image of the same width replaces the bit count of the
            // first.
            sizes[static_cast<int>(Le(ico, entry, 1))] = static_cast<int>(Le(ico, entry + 6, 2));
            size_t image = Le(ico, entry + 12, 4);
            // Offset 12 gives where the image starts and offset 8 its length; it must end inside
            // the file.
            EXPECT_LE(image + Le(ico, entry + 8, 4), ico.size()) << "entry " << i;
        }
        // operator[] yields 0 for a missing width, so an icon without a 16 or 32 pixel image fails
        // here.
        EXPECT_EQ(sizes[16], 4);
        EXPECT_EQ(sizes[32], 4);
    }
}

}  // namespace
}  // namespace provio_test
