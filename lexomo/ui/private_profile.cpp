#include "private_profile.h"

#include "profile_file.h"

#include <windows.h>

namespace lexomo {

PrivateProfileStore::PrivateProfileStore(std::string fileName) : fileName_(std::move(fileName)) {}

// GetPrivateProfileIntA of this platform takes an empty value as missing and also reads signs
// and "0x" prefixes; the trainer's rule is the value's leading decimal digits (an empty
// "Zeittakt" is 0, a negative count never appears). So the text is read and the rule applied.
int PrivateProfileStore::ReadInt(const std::string& section, const std::string& key,
                                 int defaultValue) const {
    if (!HasKey(section, key)) return defaultValue;
    return ProfileIntFromText(ReadString(section, key, ""));
}

bool PrivateProfileStore::HasKey(const std::string& section, const std::string& key) const {
    // A missing key answers with the default; no stored value can equal both of these.
    for (const char* probe : {"\x01", "\x02"}) {
        if (ReadString(section, key, probe) != probe) return true;
    }
    return false;
}

std::string PrivateProfileStore::ReadString(const std::string& section, const std::string& key,
                                            const std::string& defaultValue) const {
    char buffer[kMaxStringLength + 1] = {};
    const DWORD length = GetPrivateProfileStringA(section.c_str(), key.c_str(), defaultValue.c_str(),
                                                  buffer, sizeof buffer, fileName_.c_str());
    return std::string(buffer, length);
}

void PrivateProfileStore::WriteString(const std::string& section, const std::string& key,
                                      const std::string& value) {
    WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), fileName_.c_str());
}

}  // namespace lexomo
