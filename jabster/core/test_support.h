#pragma once
// Fakes of the platform for the core's tests: files in memory and a clock that stands still.

#include <map>
#include <string>

#include "core/files.h"
#include "core/generator.h"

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

class FixedClock : public Clock {
public:
    TimeOfDay UtcTimeOfDay() override { return now; }
    TimeOfDay now{12, 34, 56, 789};
};

}  // namespace jabster
