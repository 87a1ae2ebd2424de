// Settings as the programs keep them: private profile files and the registry.
#include "testing/harness/harness.h"

#include <cstring>
#include <stdexcept>

namespace wt {

// A missing section or key gives the fallback; a longer value is cut to fit the 4096-byte buffer.
std::string IniRead(const std::string& file, const std::string& section, const std::string& key,
                    const std::string& fallback) {
    char buffer[4096] = {};
    GetPrivateProfileStringA(section.c_str(), key.c_str(), fallback.c_str(), buffer, sizeof buffer,
                             file.c_str());
    return buffer;
}

void IniWrite(const std::string& file, const std::string& section, const std::string& key,
              const std::string& value) {
    WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), file.c_str());
}

void IniDeleteSection(const std::string& file, const std::string& section) {
    // A null key removes the whole section with all its keys.
    WritePrivateProfileStringA(section.c_str(), nullptr, nullptr, file.c_str());
}

// Reads under HKEY_CURRENT_USER; false when the key or value is missing or the value does not fit
// the buffer.
bool RegRead(const std::string& subKey, const std::string& name, std::string& value) {
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, subKey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    char buffer[4096] = {};
    // One byte is kept back so the buffer stays null-terminated; strnlen then drops the stored
    // terminator, so "abc" stored as 4 bytes gives "abc".
    DWORD size = sizeof buffer - 1, type = 0;
    LONG result =
        RegQueryValueExA(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS) return false;
    value.assign(buffer, strnlen(buffer, size));
    return true;
}

void RegWrite(const std::string& subKey, const std::string& name, const std::string& value) {
    HKEY key;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, subKey.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        throw std::runtime_error("cannot create registry key " + subKey);
    RegSetValueExA(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
    RegCloseKey(key);
}

// Removes the key with all its subkeys and values; a failure, such as a missing key, is ignored.
void RegDeleteKeyTree(const std::string& subKey) { RegDeleteTreeA(HKEY_CURRENT_USER, subKey.c_str()); }

}  // namespace wt
