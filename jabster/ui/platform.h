// The platform behind the core's interfaces: the private-profile settings file, the files of
// the working directory and the system clock.
#pragma once

#include <windows.h>

#include <string>

#include "core/files.h"
#include "core/generator.h"
#include "core/settings.h"

// "Jabster.ini" by its bare name: the profile calls place it in the Windows directory.
class ProfileSettings : public jabster::Settings {
public:
    std::optional<std::string> Read(const std::string& key) override;
    bool WriteString(const std::string& key, const std::string& value) override;
};

class WindowsFiles : public jabster::Files {
public:
    bool Read(const std::string& name, std::string& contents) override;
    std::string Append(const std::string& name, const std::string& bytes) override;
    std::string Replace(const std::string& name, const std::string& bytes) override;
};

class SystemClock : public jabster::Clock {
public:
    jabster::TimeOfDay UtcTimeOfDay() override;
};

// The system's text for an error code, without the closing period and line end.
std::string SystemErrorText(DWORD error);
