// The settings store on "lexomo.ini" through the platform's private-profile calls, which
// keep a file addressed by bare name in the Windows directory. Integers follow the same rule
// as ProfileFile's.
#pragma once

#include "settings_store.h"

#include <string>

namespace lexomo {

class PrivateProfileStore : public SettingsStore {
public:
    explicit PrivateProfileStore(std::string fileName = "lexomo.ini");

    int ReadInt(const std::string& section, const std::string& key,
                int defaultValue) const override;
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const override;
    void WriteString(const std::string& section, const std::string& key,
                     const std::string& value) override;

private:
    bool HasKey(const std::string& section, const std::string& key) const;

    std::string fileName_;
};

}  // namespace lexomo
