// The trainer's access to "lexomo.ini": integer and string reads with the reader's default,
// decimal integer writes. The Windows shell backs it with the private-profile calls; native
// tests use ProfileFile, which follows the same rules on a real file.
#pragma once

#include <string>

namespace lexomo {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // A missing key gives defaultValue; a present value is taken by its leading decimal digits.
    virtual int ReadInt(const std::string& section, const std::string& key,
                        int defaultValue) const = 0;
    // At most kMaxStringLength characters of the value; a missing key gives defaultValue.
    virtual std::string ReadString(const std::string& section, const std::string& key,
                                   const std::string& defaultValue) const = 0;
    // Creates the key (and section, and file) when missing.
    virtual void WriteString(const std::string& section, const std::string& key,
                             const std::string& value) = 0;

    void WriteInt(const std::string& section, const std::string& key, int value) {
        WriteString(section, key, std::to_string(value));
    }

    // The profile readers fill a 4,096-byte buffer, terminating zero included.
    static constexpr std::size_t kMaxStringLength = 4095;
};

}  // namespace lexomo
