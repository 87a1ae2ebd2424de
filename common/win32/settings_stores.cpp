/*
 * Implements the settings interface over two platform homes. ProfileStore uses WIN.INI or a named
 * profile file: ReadWithDefault picks the WIN.INI or private-file call by whether a file name was
 * given, and Read reads through it with two different defaults to tell a missing key from a stored
 * value. RegistryStore keeps REG_SZ values under one key per section, opening or creating that key
 * for each call and closing it before it returns.
 */
#include "common/win32/settings_stores.h"

#include <vector>

namespace suite::win32 {

ProfileStore::ProfileStore(std::string fileName, std::size_t maxValueLength)
    : fileName_(std::move(fileName)), maxValueLength_(maxValueLength) {}

std::string ProfileStore::ReadWithDefault(const std::string& section, const std::string& key,
                                          const char* fallback) const {
    // One extra character for the terminator the profile calls write, so maxValueLength characters
    // fit: with 10 the buffer holds 11, and a 30-character value reads as its first 10.
    std::vector<char> buffer(maxValueLength_ + 1, '\0');
    const DWORD size = static_cast<DWORD>(buffer.size());
    const DWORD length =
        fileName_.empty()
            ? GetProfileStringA(section.c_str(), key.c_str(), fallback, buffer.data(), size)
            : GetPrivateProfileStringA(section.c_str(), key.c_str(), fallback, buffer.data(), size,
                                       fileName_.c_str());
    // The returned length leaves out the terminator, so the string holds just the value or the
    // default.
    return std::string(buffer.data(), length);
}

// A missing key answers with the default it is given; no stored value can equal both probes.
// One call suffices unless the value equals the first.
std::optional<std::string> ProfileStore::Read(const std::string& section, const std::string& key) const {
    const char kProbe[] = "\x01", kOtherProbe[] = "\x02";
    std::string value = ReadWithDefault(section, key, kProbe);
    if (value != kProbe) return value;
    if (ReadWithDefault(section, key, kOtherProbe) == kOtherProbe) return std::nullopt;
    return value;
}

bool ProfileStore::Write(const std::string& section, const std::string& key, const std::string& value) {
    const BOOL written =
        fileName_.empty()
            ? WriteProfileStringA(section.c_str(), key.c_str(), value.c_str())
            : WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), fileName_.c_str());
    return written != FALSE;
}

RegistryStore::RegistryStore(HKEY root, std::string basePath)
    : root_(root), basePath_(std::move(basePath)) {}

std::string RegistryStore::KeyPath(const std::string& section) const {
    // An empty section names the base key itself.
    return section.empty() ? basePath_ : basePath_ + "\\" + section;
}

std::optional<std::string> RegistryStore::Read(const std::string& section,
                                               const std::string& key) const {
    HKEY opened;
    // A section key that cannot be opened reads as a missing value, not as a failure.
    if (RegOpenKeyExA(root_, KeyPath(section).c_str(), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
        return std::nullopt;
    std::optional<std::string> value;
    DWORD type = 0, size = 0;
    // The first query asks only for the size; a value of any other type is never read and stays
    // missing.
    if (RegQueryValueExA(opened, key.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
        type == REG_SZ) {
        std::vector<char> buffer(size + 1, '\0');
        if (RegQueryValueExA(opened, key.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()),
                             &size) == ERROR_SUCCESS)
            value = std::string(buffer.data());  // up to the terminating zero, stored or not
    }
    RegCloseKey(opened);
    return value;
}

bool RegistryStore::Write(const std::string& section, const std::string& key, const std::string& value) {
    HKEY created;
    if (RegCreateKeyExA(root_, KeyPath(section).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_SET_VALUE, nullptr, &created, nullptr) != ERROR_SUCCESS)
        return false;
    const LONG result =
        RegSetValueExA(created, key.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>(value.size() + 1));
    RegCloseKey(created);
    return result == ERROR_SUCCESS;
}

}  // namespace suite::win32
