// The table's section of WIN.INI behind the settings interface of the core.
#pragma once

#include "settings.h"

namespace kv32 {

class WinIniStore : public ProfileStore {
public:
    bool Read(const std::string& key, std::string& value) const override;
    void Write(const std::string& key, const std::string& value) override;
};

}  // namespace kv32
