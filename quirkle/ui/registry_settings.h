// The settings store in the registry: string values under
// HKEY_CURRENT_USER\Software\Quirkle\Last Session.
#pragma once

#include "settings_store.h"

namespace quirkle {

constexpr char kSettingsKey[] = "Software\\Quirkle\\Last Session";

class RegistrySettings : public SettingsStore {
public:
    std::string Read(const std::string& key, const std::string& fallback) override;
    void Write(const std::string& key, const std::string& value) override;
};

}  // namespace quirkle
