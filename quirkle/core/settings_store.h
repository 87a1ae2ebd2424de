// The per-user settings store of the laws viewer: string values by key, in the section
// "Last Session" of the application "Quirkle". The shell backs it with the registry.
#pragma once

#include <string>

namespace quirkle {

constexpr char kKeyLawNumber[] = "Law Number";
constexpr char kKeyAlwaysOnTop[] = "Always on Top";
constexpr char kKeyWindowPosition[] = "Window Position";

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual std::string Read(const std::string& key, const std::string& fallback) = 0;
    virtual void Write(const std::string& key, const std::string& value) = 0;
};

}  // namespace quirkle
