// The table's settings in its section of the system profile: the face and the delivery way,
// which are written back at exit, and the user's own texts and program for F12 and the
// contact keys, which are read when used.
#pragma once

#include <string>

namespace kv32 {

extern const char kSettingsSection[];  // "Zeichentabelle"

// One section of a profile file. The shell backs it with the Windows profile calls.
class ProfileStore {
public:
    virtual ~ProfileStore() = default;
    // False when the key is absent.
    virtual bool Read(const std::string& key, std::string& value) const = 0;
    virtual void Write(const std::string& key, const std::string& value) = 0;
};

struct TableSettings {
    std::string faceName = "System";
    bool rtfInfo = true;
};

constexpr std::size_t kMaxFaceNameLength = 127;
constexpr std::size_t kMaxRtfInfoLength = 19;

// Only "YES", spelled exactly so, switches the rich-text delivery on.
bool RtfInfoFromText(const std::string& text);
const char* RtfInfoText(bool rtfInfo);

TableSettings ReadTableSettings(const ProfileStore& store);
// "RTF-Info" first, then "Facename".
void WriteTableSettings(ProfileStore& store, const TableSettings& settings);

// The program F12 starts.
std::string ReadF12CommandLine(const ProfileStore& store);

enum class Contact { CtrlB, CtrlM };
// First name of the key, then the common tail: the text Ctrl+B or Ctrl+M pastes.
std::string ReadContactText(const ProfileStore& store, Contact which);

// Writes the defaults of the user's own keys that are not there yet, so the section shows
// what can be set.
void AddMissingUserKeys(ProfileStore& store);

}  // namespace kv32
