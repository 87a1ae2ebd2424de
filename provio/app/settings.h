// The settings record "provio.set": 400 bytes stored byte for byte, little-endian numbers,
// zero-terminated Windows-1252 texts in fixed fields.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace provio {

constexpr size_t kSettingsSize = 400;

// Offsets of the record's fields.
namespace settings_field {
constexpr size_t kCopyMode = 0;
constexpr size_t kEditOnEnter = 4;
constexpr size_t kPrintEnglish = 8;
constexpr size_t kPrintGerman = 12;
constexpr size_t kPrintUnused = 16;
constexpr size_t kPrintBook = 20;
constexpr size_t kPrintFieldNames = 24;
constexpr size_t kPrintHeader = 28;
constexpr size_t kPrintToScreen = 32;
constexpr size_t kReserved = 36;
constexpr size_t kFooter = 40;
constexpr size_t kTaskTitle = 120;
constexpr size_t kBookmarkTitle = 200;
constexpr size_t kGroupNames = 280;
constexpr size_t kTextWidth = 80;
constexpr size_t kGroupNameWidth = 15;

// The values of kPrintToScreen: where the print dialog sends the proverb list.
constexpr int32_t kOutputToPrinter = 0;
constexpr int32_t kOutputToScreen = 1;
}  // namespace settings_field

// The default texts come from the program's string table (IDS_DEFAULT_FOOTER,
// IDS_DEFAULT_TASK_TITLE, IDS_DEFAULT_BOOKMARK_TITLE).
struct SettingsDefaults {
    std::string footer;         // the foot line of the bookmark sheet and the worksheet
    std::string taskTitle;      // the title of the worksheet
    std::string bookmarkTitle;  // the title of the bookmark sheet
};

class SettingsRecord {
public:
    SettingsRecord() { bytes_.fill(0); }

    int32_t Number(size_t offset) const;
    void SetNumber(size_t offset, int32_t value);
    // Text of a field up to its first zero byte (or its whole width).
    std::string Text(size_t offset, size_t width) const;
    // Copies at most width - 1 bytes and a terminating zero; the rest of the field keeps its
    // previous bytes.
    void SetText(size_t offset, size_t width, const std::string& text);

    int32_t CopyMode() const { return Number(settings_field::kCopyMode); }
    void SetCopyMode(int32_t mode) { SetNumber(settings_field::kCopyMode, mode); }
    bool EditOnEnter() const { return Number(settings_field::kEditOnEnter) == 1; }
    std::string Footer() const { return Text(settings_field::kFooter, settings_field::kTextWidth); }
    std::string TaskTitle() const {
        return Text(settings_field::kTaskTitle, settings_field::kTextWidth);
    }
    std::string BookmarkTitle() const {
        return Text(settings_field::kBookmarkTitle, settings_field::kTextWidth);
    }
    // Group index 0 ... 7.
    std::string GroupName(int index) const;
    void SetGroupName(int index, const std::string& name);

    const std::array<unsigned char, kSettingsSize>& Bytes() const { return bytes_; }
    std::string ByteString() const;
    // Takes a whole record; false (record unchanged) unless exactly 400 bytes or more are given.
    bool Assign(const std::string& bytes);

private:
    std::array<unsigned char, kSettingsSize> bytes_;
};

// Copy mode 0, edit on Enter, all print options on, output to the printer, the default texts
// (at most 79 characters) and the names "Gruppe1" ... "Gruppe8".
void DefaultSettings(SettingsRecord& record, const SettingsDefaults& defaults);

// Where the record is kept: whole files of bytes by name, not keyed values. Replace must
// leave the old file intact when it fails.
class SettingsFile {
public:
    virtual ~SettingsFile() = default;
    // Up to maxBytes of the file; no value when it cannot be opened.
    virtual std::optional<std::string> Read(const std::string& name, size_t maxBytes) = 0;
    virtual bool Replace(const std::string& name, const std::string& bytes) = 0;
};

// Defaults, then the file; a missing or short file leaves the defaults.
void LoadSettings(SettingsRecord& record, const SettingsDefaults& defaults, SettingsFile& file,
                  const std::string& name);
// Writes the whole record; false when it could not (the old file then stays as it was).
bool SaveSettings(const SettingsRecord& record, SettingsFile& file, const std::string& name);

// A store on standard C files: the record goes to a side file first, which then replaces the
// old one by rename, so a failed write never leaves half a record behind.
class StdioSettingsFile : public SettingsFile {
public:
    std::optional<std::string> Read(const std::string& name, size_t maxBytes) override;
    bool Replace(const std::string& name, const std::string& bytes) override;
};

// The side file a new record is written to before it replaces the old one.
std::string SettingsSideFile(const std::string& name);

}  // namespace provio
