// Fakes of the platform for the core's tests: settings and files in memory and a clock that
// stands still.
#pragma once

#include <map>
#include <string>

#include "common/core/settings_store.h"
#include "jabster/core/files.h"
#include "jabster/core/generator.h"
#include "jabster/core/settings.h"

namespace jabster {

class MemoryFiles : public Files {
public:
    bool Read(const std::string& name, std::string& contents) override {
        ++reads[name];
        auto found = files.find(name);
        if (found == files.end()) return false;
        contents = found->second;
        return true;
    }
    std::string Append(const std::string& name, const std::string& bytes) override {
        if (name == refusedName) return "File access denied";
        files[name] += bytes;
        return "";
    }
    std::string Replace(const std::string& name, const std::string& bytes) override {
        if (name == refusedName) return "File access denied";
        files[name] = bytes;
        return "";
    }

    std::map<std::string, std::string> files;
    std::map<std::string, int> reads;
    std::string refusedName;
};

// jabster's settings in memory: the keys of section "Config" by name, and the keys in the order
// they were written.
class MemorySettings : public Settings {
public:
    MemorySettings() : Settings(store) {}

    std::map<std::string, std::string> Values() const {
        std::map<std::string, std::string> values;
        for (const auto& [place, value] : store.values)
            if (place.first == kSection) values[place.second] = value;
        return values;
    }
    // Replaces every stored value.
    void SetValues(const std::map<std::string, std::string>& values) {
        store.values.clear();
        for (const auto& [name, value] : values) Set(name, value);
    }
    void Set(const std::string& name, const std::string& value) {
        store.values[{kSection, name}] = value;
    }

    suite::MemorySettingsStore store;
};

class FixedClock : public Clock {
public:
    TimeOfDay UtcTimeOfDay() override { return now; }
    TimeOfDay now{12, 34, 56, 789};
};

}  // namespace jabster
