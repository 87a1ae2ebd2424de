#pragma once

#include <map>
#include <optional>
#include <string>

namespace jabster {

constexpr char kSettingsFile[] = "Jabster.ini";
constexpr char kSection[] = "Config";

namespace key {
constexpr char kGender[] = "Gender";
constexpr char kIntelligence[] = "Intelligence";
constexpr char kLooks[] = "Looks";
constexpr char kWeight[] = "Weight";
constexpr char kSubject[] = "Subject";
constexpr char kSubjectOption[] = "SubjectOption";
constexpr char kGenerate[] = "Generate";
}  // namespace key

// The settings file, section "Config". The shell backs it with the private-profile calls.
class Settings {
public:
    virtual ~Settings() = default;
    // The stored value; nothing when the key (or the file) is missing.
    virtual std::optional<std::string> Read(const std::string& key) = 0;
    // The stored value, or fallback exactly as given when the key is missing. The fallback is
    // applied here rather than handed to the profile call, which would strip its blanks.
    std::string ReadString(const std::string& key, const std::string& fallback);
    // False when the value could not be written.
    virtual bool WriteString(const std::string& key, const std::string& value) = 0;
};

// A whole number, optionally signed, decimal or hexadecimal after "0x", "0X" or "$".
// Hexadecimal takes up to 32 bits (so "$FFFFFFFF" is -1); anything else has no value.
std::optional<int> ParseInteger(const std::string& text);

int ReadInteger(Settings& settings, const std::string& key, int fallback);
// Throws "Unable to write to Jabster.ini" when the store refuses the value.
void WriteInteger(Settings& settings, const std::string& key, int value);
void WriteText(Settings& settings, const std::string& key, const std::string& value);

// Settings held in memory: for tests and measurements.
class MemorySettings : public Settings {
public:
    std::optional<std::string> Read(const std::string& key) override;
    bool WriteString(const std::string& key, const std::string& value) override;

    std::map<std::string, std::string> values;
    // Keys in the order they were written, to check the store order.
    std::string writeLog;
    bool refuseWrites = false;
};

}  // namespace jabster
