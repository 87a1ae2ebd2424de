#include "settings.h"

#include "delivery.h"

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
const UserKey* const kUserKeys[] = {&kF12Program, &kFirstNameB, &kFirstNameM, &kContactTail};

std::string ReadOr(const ProfileStore& store, const UserKey& key) {
    std::string value;
    return store.Read(key.key, value) ? value : key.fallback;
}

}  // namespace

bool RtfInfoFromText(const std::string& text) { return text == "YES"; }

const char* RtfInfoText(bool rtfInfo) { return rtfInfo ? "YES" : "NO"; }

TableSettings ReadTableSettings(const ProfileStore& store) {
    TableSettings settings;
    std::string value;
    if (store.Read(kFaceNameKey, value)) settings.faceName = value.substr(0, kMaxFaceNameLength);
    if (store.Read(kRtfInfoKey, value))
        settings.rtfInfo = RtfInfoFromText(value.substr(0, kMaxRtfInfoLength));
    return settings;
}

void WriteTableSettings(ProfileStore& store, const TableSettings& settings) {
    store.Write(kRtfInfoKey, RtfInfoText(settings.rtfInfo));
    store.Write(kFaceNameKey, settings.faceName);
}

std::string ReadF12CommandLine(const ProfileStore& store) { return ReadOr(store, kF12Program); }

std::string ReadContactText(const ProfileStore& store, Contact which) {
    const UserKey& firstName = which == Contact::CtrlB ? kFirstNameB : kFirstNameM;
    return ContactText(ReadOr(store, firstName), ReadOr(store, kContactTail));
}

void AddMissingUserKeys(ProfileStore& store) {
    std::string value;
    for (const UserKey* key : kUserKeys)
        if (!store.Read(key->key, value)) store.Write(key->key, key->fallback);
}

}  // namespace kv32
