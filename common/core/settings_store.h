// A program's settings as the platform keeps them: string values by section and key, in a
// profile file, in WIN.INI or under a registry key. Every program reads and writes its settings
// through this one interface; what a value means (a number, a flag, a position) is the
// program's own rule on top of it.
//
// A missing key and a key stored empty are told apart here, once: the profile calls of the
// platform cannot say which one they saw, and they strip the blanks of the default they are
// given, so a program applies its defaults itself (ReadOr) rather than through the platform.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace suite {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The stored value; nothing when the key, its section or the whole store is missing.
    virtual std::optional<std::string> Read(const std::string& section,
                                            const std::string& key) const = 0;
    // Creates the key (and its section, and the store) when missing; false when the value
    // could not be written.
    virtual bool Write(const std::string& section, const std::string& key, const std::string& value) = 0;

    // The stored value, or fallback exactly as given (blanks kept) when the key is missing.
    std::string ReadOr(const std::string& section, const std::string& key,
                       const std::string& fallback) const {
        std::optional<std::string> value = Read(section, key);
        return value ? *value : fallback;
    }
};

// Settings held in memory, for native tests: a value comes back exactly as written.
class MemorySettingsStore : public SettingsStore {
public:
    std::optional<std::string> Read(const std::string& section, const std::string& key) const override {
        auto found = values.find({section, key});
        if (found == values.end()) return std::nullopt;
        return found->second;
    }
    bool Write(const std::string& section, const std::string& key, const std::string& value) override {
        if (refuseWrites) return false;
        values[{section, key}] = value;
        writeLog.push_back(key);
        return true;
    }

    std::map<std::pair<std::string, std::string>, std::string> values;
    // Keys in the order they were written, for checks of the store order.
    std::vector<std::string> writeLog;
    bool refuseWrites = false;
};

}  // namespace suite
