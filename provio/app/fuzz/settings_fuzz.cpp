// Any bytes found as provio.set: loading them and saving writes a record of exactly 400 bytes,
// which loads back to the same record; a whole record is kept byte for byte, anything shorter
// gives the defaults. Every text the program reads from it fits its field, and setting any
// field to any text changes that field alone and reads back as the text, cut to the field.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "provio/app/settings.h"

namespace {

using namespace provio::settings_field;

void Require(bool holds) {
    if (!holds) __builtin_trap();
}

class MemoryFile : public provio::SettingsFile {
public:
    std::optional<std::string> Read(const std::string& name, size_t maxBytes) override {
        auto found = files.find(name);
        if (found == files.end()) return std::nullopt;
        return found->second.substr(0, maxBytes);
    }
    bool Replace(const std::string& name, const std::string& bytes) override {
        files[name] = bytes;
        return true;
    }
    std::map<std::string, std::string> files;
};

const provio::SettingsDefaults kDefaults{"Fuß", "Aufgaben", "Lesezeichen"};

struct Field {
    size_t offset;
    size_t width;
};

// The text fields and the eight group names.
std::vector<Field> TextFields() {
    std::vector<Field> fields{
        {kFooter, kTextWidth}, {kTaskTitle, kTextWidth}, {kBookmarkTitle, kTextWidth}};
    for (size_t i = 0; i < 8; ++i)
        fields.push_back({kGroupNames + kGroupNameWidth * i, kGroupNameWidth});
    return fields;
}

void CheckRoundTrip(const std::string& bytes) {
    MemoryFile file;
    file.files["provio.set"] = bytes;
    provio::SettingsRecord record;
    provio::LoadSettings(record, kDefaults, file, "provio.set");
    Require(provio::SaveSettings(record, file, "provio.set"));
    const std::string saved = file.files["provio.set"];
    Require(saved.size() == provio::kSettingsSize);
    if (bytes.size() >= provio::kSettingsSize) {
        Require(saved == bytes.substr(0, provio::kSettingsSize));
    } else {
        provio::SettingsRecord defaults;
        provio::DefaultSettings(defaults, kDefaults);
        Require(saved == defaults.ByteString());
    }

    provio::SettingsRecord again;
    provio::LoadSettings(again, kDefaults, file, "provio.set");
    Require(again.ByteString() == saved);

    Require(record.Footer().size() <= kTextWidth && record.TaskTitle().size() <= kTextWidth &&
            record.BookmarkTitle().size() <= kTextWidth);
    for (int i = 0; i < 8; ++i) Require(record.GroupName(i).size() <= kGroupNameWidth);
}

void CheckSetText(const std::string& bytes, const std::string& text) {
    provio::SettingsRecord record;
    std::string whole = bytes;
    whole.resize(provio::kSettingsSize, '\x5a');
    Require(record.Assign(whole));
    for (const Field& field : TextFields()) {
        provio::SettingsRecord changed = record;
        changed.SetText(field.offset, field.width, text);
        const std::string before = record.ByteString();
        const std::string after = changed.ByteString();
        Require(after.size() == provio::kSettingsSize);
        Require(before.substr(0, field.offset) == after.substr(0, field.offset));
        Require(before.substr(field.offset + field.width) == after.substr(field.offset + field.width));
        const std::string expected = text.substr(0, field.width - 1);
        Require(changed.Text(field.offset, field.width) == expected.substr(0, expected.find('\0')));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CheckRoundTrip(bytes);
    CheckSetText(bytes, bytes.substr(bytes.size() / 2));
    return 0;
}
