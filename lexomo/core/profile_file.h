// A settings store on a real INI file, following the platform's private-profile rules:
// sections and keys match without regard to case, keys and values are trimmed of blanks and
// tabs, a value in matching quotes loses them, the first of duplicate keys and sections wins,
// and every call reads or rewrites the file (nothing is cached). The native tests' stand-in for
// the profile file the Windows shell reads through the platform.
#pragma once

#include "common/core/settings_store.h"

#include <optional>
#include <string>

namespace lexomo {

class ProfileFile : public suite::SettingsStore {
public:
    explicit ProfileFile(std::string path);

    std::optional<std::string> Read(const std::string& section, const std::string& key) const override;
    // False when the file could not be written.
    bool Write(const std::string& section, const std::string& key, const std::string& value) override;

    const std::string& Path() const { return path_; }

private:
    std::optional<std::string> Find(const std::string& section, const std::string& key) const;

    std::string path_;
};

}  // namespace lexomo
