/*
 * Reads and writes the table's entries in its settings section through a suite::SettingsStore.
 * ReadTableSettings cuts the face name and the delivery flag to their length limits, and it keeps
 * the TableSettings default only when a key is absent. WriteTableSettings writes both back. Each
 * user key pairs a key name with a fallback. A read takes the fallback only for a missing key, and
 * AddMissingUserKeys writes each absent key with its fallback.
 */
#include "kv32/core/settings.h"

#include "kv32/core/delivery.h"

namespace kv32 {

const char kSettingsSection[] = "Zeichentabelle";

namespace {

const char kFaceNameKey[] = "Facename";
const char kRtfInfoKey[] = "RTF-Info";

struct UserKey {
    const char* key;
    const char* fallback;
};
// Placeholders only: the specimen names of German identity cards, nobody's real address.
const UserKey kF12Program = {"F12-Programm", "notepad.exe"};
const UserKey kFirstNameB = {"Kontakt-Vorname-B", "Erika"};
const UserKey kFirstNameM = {"Kontakt-Vorname-M", "Max"};
const UserKey kContactTail = {"Kontakt-Anschrift",
                              "Mustermann|Musterweg 1|12345 Musterstadt|Tel. 01234 567890"};
// These are the keys AddMissingUserKeys fills in. A key left out of this list would still read its
// fallback but would never be written.
const UserKey* const kUserKeys[] = {&kF12Program, &kFirstNameB, &kFirstNameM, &kContactTail};

std::string ReadOr(const suite::SettingsStore& store, const UserKey& key) {
    return store.ReadOr(kSettingsSection, key.key, key.fallback);
}

}  // namespace

bool RtfInfoFromText(const std::string& text) { return text == "YES"; }

const char* RtfInfoText(bool rtfInfo) { return rtfInfo ? "YES" : "NO"; }

TableSettings ReadTableSettings(const suite::SettingsStore& store) {
    TableSettings settings;
    if (std::optional<std::string> face = store.Read(kSettingsSection, kFaceNameKey))
        settings.faceName = face->substr(0, kMaxFaceNameLength);
    if (std::optional<std::string> rtfInfo = store.Read(kSettingsSection, kRtfInfoKey))
        settings.rtfInfo = RtfInfoFromText(rtfInfo->substr(0, kMaxRtfInfoLength));
    return settings;
}

void WriteTableSettings(suite::SettingsStore& store, const TableSettings& settings) {
    // The tests check this order through the store's write log.
    store.Write(kSettingsSection, kRtfInfoKey, RtfInfoText(settings.rtfInfo));
    store.Write(kSettingsSection, kFaceNameKey, settings.faceName);
}

std::string ReadF12CommandLine(const suite::SettingsStore& store) { return ReadOr(store, kF12Program); }

std::string ReadContactText(const suite::SettingsStore& store, Contact which) {
    const UserKey& firstName = which == Contact::CtrlB ? kFirstNameB : kFirstNameM;
    return ContactText(ReadOr(store, firstName), ReadOr(store, kContactTail));
}

void AddMissingUserKeys(suite::SettingsStore& store) {
    for (const UserKey* key : kUserKeys)
        if (!store.Read(kSettingsSection, key->key))
            store.Write(kSettingsSection, key->key, key->fallback);
}

}  // namespace kv32
