/*
 * Reads and writes string values of one registry key under the current user, opening and closing
 * the key on each call. A missing key, a missing value or a value that is not a string all give
 * the fallback. A write whose key cannot be created is dropped silently.
 */
#include "registry_settings.h"

#include <windows.h>

#include <vector>

namespace quirkle {

std::string RegistrySettings::Read(const std::string& key, const std::string& fallback) {
    HKEY section;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_QUERY_VALUE, &section) !=
        ERROR_SUCCESS)
        return fallback;
    std::string value = fallback;
    DWORD type = 0;
    DWORD size = 0;
    // The first query asks only for the type and the byte size.
    if (RegQueryValueExA(section, key.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
        type == REG_SZ) {
        // One extra zero byte ends the text even when the stored data has no terminator.
        std::vector<char> buffer(size + 1, '\0');
        if (RegQueryValueExA(section, key.c_str(), nullptr, &type,
                             reinterpret_cast<BYTE*>(buffer.data()), &size) == ERROR_SUCCESS)
            value = buffer.data();  // stops at the terminating zero, whether stored or not
    }
    RegCloseKey(section);
    return value;
}

void RegistrySettings::Write(const std::string& key, const std::string& value) {
    HKEY section;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_SET_VALUE, nullptr, &section, nullptr) != ERROR_SUCCESS)
        return;
    RegSetValueExA(section, key.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
    RegCloseKey(section);
}

}  // namespace quirkle
