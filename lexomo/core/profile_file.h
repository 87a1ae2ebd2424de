// A settings store on a real INI file, following the platform's private-profile rules:
// sections and keys match without regard to case, keys and values are trimmed, a value in
// matching quotes loses them, the first of duplicate keys wins, and every call reads or
// rewrites the file (nothing is cached).
#pragma once

#include "settings_store.h"

#include <optional>
#include <string>

namespace lexomo {

class ProfileFile : public SettingsStore {
public:
    explicit ProfileFile(std::string path);

    int ReadInt(const std::string& section, const std::string& key,
                int defaultValue) const override;
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const override;
    void WriteString(const std::string& section, const std::string& key,
                     const std::string& value) override;

    const std::string& Path() const { return path_; }

private:
    std::optional<std::string> Find(const std::string& section, const std::string& key) const;

    std::string path_;
};

// The integer rule of the profile interface: the value's leading decimal digits, 0 when it
// starts with anything else (digits past 32 bits wrap around, as the platform's do).
int ProfileIntFromText(const std::string& value);

}  // namespace lexomo
