// The platform behind the core's interfaces: the files of the working directory and the system
// clock. The settings file is the shared kit's profile store.
#pragma once

#include <windows.h>

#include <string>

#include "jabster/core/files.h"
#include "jabster/core/generator.h"

namespace jabster::ui {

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

}  // namespace jabster::ui
