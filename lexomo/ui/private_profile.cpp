#include "private_profile.h"

#include <windows.h>

namespace lexomo {

PrivateProfileStore::PrivateProfileStore(std::string fileName) : fileName_(std::move(fileName)) {}

int PrivateProfileStore::ReadInt(const std::string& section, const std::string& key,
                                 int defaultValue) const {
    return static_cast<int>(
        GetPrivateProfileIntA(section.c_str(), key.c_str(), defaultValue, fileName_.c_str()));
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
