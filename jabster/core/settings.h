// jabster's settings: the keys of section "Config" in "Jabster.ini", with the program's number
// rules, read and written through the suite's settings store (the profile file in the shell, a
// store in memory in the tests).
#pragma once

#include <optional>
#include <string>

#include "common/core/settings_store.h"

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

// A whole number, optionally signed, decimal or hexadecimal after "0x", "0X" or "$".
// Hexadecimal takes up to 32 bits (so "$FFFFFFFF" is -1); anything else has no value.
std::optional<int> ParseInteger(const std::string& text);

class Settings {
public:
    explicit Settings(suite::SettingsStore& store) : store_(store) {}

    // The stored value, or fallback exactly as given (its blanks kept) when the key is missing.
    std::string ReadString(const std::string& key, const std::string& fallback) const;
    // The stored number, or fallback when the key is missing or holds no number.
    int ReadInteger(const std::string& key, int fallback) const;

    // Both throw "Unable to write to Jabster.ini" when the store refuses the value.
    void WriteText(const std::string& key, const std::string& value);
    void WriteInteger(const std::string& key, int value);

private:
    suite::SettingsStore& store_;
};

}  // namespace jabster
