#include "win_ini_store.h"

#include <windows.h>

namespace kv32 {

namespace {
// A value nobody types tells an absent key from an empty one.
const char kAbsent[] = "\x01kv32-absent\x01";
}  // namespace

bool WinIniStore::Read(const std::string& key, std::string& value) const {
    char buffer[512] = {};
    GetProfileStringA(kSettingsSection, key.c_str(), kAbsent, buffer, sizeof buffer);
    if (std::string(buffer) == kAbsent) return false;
    value = buffer;
    return true;
}

void WinIniStore::Write(const std::string& key, const std::string& value) {
    WriteProfileStringA(kSettingsSection, key.c_str(), value.c_str());
}

}  // namespace kv32
