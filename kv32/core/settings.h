// The table's settings in its section of the system profile: the face and the delivery way,
// which are written back at exit, and the user's own texts and program for F12 and the
// contact keys, which are read when used.
#pragma once

#include <cstddef>
#include <string>

#include "common/core/settings_store.h"

namespace kv32 {

extern const char kSettingsSection[];  // "Zeichentabelle"

// The longest value the table reads back from its section; its buffer takes 512 bytes.
constexpr std::size_t kMaxValueLength = 511;

struct TableSettings {
    std::string faceName = "System";
    bool rtfInfo = true;
};

constexpr std::size_t kMaxFaceNameLength = 127;
constexpr std::size_t kMaxRtfInfoLength = 19;

// Only "YES", spelled exactly so, switches the rich-text delivery on.
bool RtfInfoFromText(const std::string& text);
const char* RtfInfoText(bool rtfInfo);

TableSettings ReadTableSettings(const suite::SettingsStore& store);
// "RTF-Info" first, then "Facename".
void WriteTableSettings(suite::SettingsStore& store, const TableSettings& settings);

// The program F12 starts.
std::string ReadF12CommandLine(const suite::SettingsStore& store);

enum class Contact { CtrlB, CtrlM };
// First name of the key, then the common tail: the text Ctrl+B or Ctrl+M pastes.
std::string ReadContactText(const suite::SettingsStore& store, Contact which);

// Writes the defaults of the user's own keys that are not there yet, so the section shows
// what can be set.
void AddMissingUserKeys(suite::SettingsStore& store);

}  // namespace kv32
