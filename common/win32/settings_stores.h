// The platform's homes for a program's settings, behind the suite's settings interface.
#pragma once

#include <windows.h>

#include <string>

#include "common/core/settings_store.h"

namespace suite::win32 {

// A profile file through the private-profile calls; with no file name, WIN.INI through the
// profile calls. A value is read with at most maxValueLength characters, as the program's
// fixed buffer would take it. The calls trim blanks around stored values.
class ProfileStore : public SettingsStore {
public:
    explicit ProfileStore(std::string fileName = "", std::size_t maxValueLength = 4095);

    std::optional<std::string> Read(const std::string& section, const std::string& key) const override;
    bool Write(const std::string& section, const std::string& key, const std::string& value) override;

private:
    std::string ReadWithDefault(const std::string& section, const std::string& key,
                                const char* fallback) const;

    std::string fileName_;
    std::size_t maxValueLength_;
};

// String values (REG_SZ) under root\basePath\section; a value of another type reads as missing.
class RegistryStore : public SettingsStore {
public:
    RegistryStore(HKEY root, std::string basePath);

    std::optional<std::string> Read(const std::string& section, const std::string& key) const override;
    bool Write(const std::string& section, const std::string& key, const std::string& value) override;

private:
    std::string KeyPath(const std::string& section) const;

    HKEY root_;
    std::string basePath_;
};

}  // namespace suite::win32
