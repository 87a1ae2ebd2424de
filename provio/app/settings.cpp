/*
 * Reads and writes the 400-byte settings record. SettingsRecord packs numbers and texts at fixed
 * offsets into one byte array. LoadSettings puts the defaults in first and copies a file's bytes
 * over them only when a whole record was read. StdioSettingsFile writes into a side file and
 * renames it over the target, removing the side file on any failure.
 */
#include "provio/app/settings.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "provio/app/texts.h"

namespace provio {

using namespace settings_field;

int32_t SettingsRecord::Number(size_t offset) const {
    uint32_t value = 0;
    // Reads the highest byte first and shifts it up, so the byte at offset is the lowest: 01 00 00
    // 00 reads as 1.
    for (int i = 3; i >= 0; --i) value = (value << 8) | bytes_[offset + i];
    return static_cast<int32_t>(value);
}

void SettingsRecord::SetNumber(size_t offset, int32_t value) {
    uint32_t bits = static_cast<uint32_t>(value);
    // Writes the lowest byte first; a negative value is stored as its two's complement bits.
    for (int i = 0; i < 4; ++i) bytes_[offset + i] = static_cast<unsigned char>(bits >> (8 * i));
}

std::string SettingsRecord::Text(size_t offset, size_t width) const {
    const char* start = reinterpret_cast<const char*>(bytes_.data() + offset);
    // Stops at the first zero or after width bytes, so a field filled to its width without a zero
    // gives width characters.
    size_t length = 0;
    while (length < width && start[length] != '\0') ++length;
    return std::string(start, length);
}

void SettingsRecord::SetText(size_t offset, size_t width, const std::string& text) {
    // Keeps one byte for the terminator: 100 'x' into width 80 stores 79 and a zero; later bytes
    // are not cleared.
    const size_t length = std::min(text.size(), width - 1);
    std::memcpy(bytes_.data() + offset, text.data(), length);
    bytes_[offset + length] = 0;
}

std::string SettingsRecord::GroupName(int index) const {
    // Group i starts at 280 + 15 * i, so group 7 occupies 385 ... 399, the record's last bytes.
    return Text(kGroupNames + kGroupNameWidth * index, kGroupNameWidth);
}

void SettingsRecord::SetGroupName(int index, const std::string& name) {
    SetText(kGroupNames + kGroupNameWidth * index, kGroupNameWidth, name);
}

std::string SettingsRecord::ByteString() const {
    return std::string(reinterpret_cast<const char*>(bytes_.data()), bytes_.size());
}

bool SettingsRecord::Assign(const std::string& bytes) {
    // Fewer than 400 bytes are refused; beyond 400, only the first 400 are taken.
    if (bytes.size() < kSettingsSize) return false;
    std::memcpy(bytes_.data(), bytes.data(), kSettingsSize);
    return true;
}

void DefaultSettings(SettingsRecord& record, const SettingsDefaults& defaults) {
    record.SetNumber(kCopyMode, 0);
    record.SetNumber(kEditOnEnter, 1);
    for (size_t option :
         {kPrintEnglish, kPrintGerman, kPrintUnused, kPrintBook, kPrintFieldNames, kPrintHeader}) {
        record.SetNumber(option, 1);
    }
    record.SetNumber(kPrintToScreen, kOutputToPrinter);
    record.SetNumber(kReserved, 0);
    record.SetText(kFooter, kTextWidth, defaults.footer);
    record.SetText(kTaskTitle, kTextWidth, defaults.taskTitle);
    record.SetText(kBookmarkTitle, kTextWidth, defaults.bookmarkTitle);
    for (int i = 0; i < 8; ++i) record.SetGroupName(i, kDefaultGroupName + std::to_string(i + 1));
}

void LoadSettings(SettingsRecord& record, const SettingsDefaults& defaults, SettingsFile& file,
                  const std::string& name) {
    DefaultSettings(record, defaults);
    // At most one record's worth is read; no value (missing file) leaves the defaults as they are.
    std::optional<std::string> bytes = file.Read(name, kSettingsSize);
    if (bytes && !record.Assign(*bytes)) DefaultSettings(record, defaults);
}

bool SaveSettings(const SettingsRecord& record, SettingsFile& file, const std::string& name) {
    return file.Replace(name, record.ByteString());
}

std::string SettingsSideFile(const std::string& name) { return name + ".neu"; }

std::optional<std::string> StdioSettingsFile::Read(const std::string& name, size_t maxBytes) {
    std::FILE* file = std::fopen(name.c_str(), "rb");
    if (!file) return std::nullopt;
    std::string bytes(maxBytes, '\0');
    // Shrinks to the bytes actually read, so a short file yields a short string that Assign
    // refuses.
    bytes.resize(std::fread(bytes.data(), 1, maxBytes, file));
    std::fclose(file);
    return bytes;
}

bool StdioSettingsFile::Replace(const std::string& name, const std::string& bytes) {
    const std::string side = SettingsSideFile(name);
    std::FILE* file = std::fopen(side.c_str(), "wb");
    if (!file) return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Flush and close are each checked, and each still runs after an earlier failure, so the file
    // is always closed.
    written = std::fflush(file) == 0 && written;
    written = std::fclose(file) == 0 && written;
    // The named file is touched only by the rename; on any failure the side file is deleted.
    if (!written || std::rename(side.c_str(), name.c_str()) != 0) {
        std::remove(side.c_str());
        return false;
    }
    return true;
}

}  // namespace provio
