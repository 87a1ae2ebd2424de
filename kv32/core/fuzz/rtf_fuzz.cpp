// Any face name and character the table may hold: the rich-text payload is well-formed (braces
// balance, no control character goes out raw) and, read back token by token, names that face
// in its font table and gives that one character. The same input as settings values: what is
// read lies in the limits the table keeps, survives writing and reading again, and the contact
// text keeps no "|".
//
// Input: the character code, the character set, then the face name, the "RTF-Info" value and
// the contact tail, separated by line feeds.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "common/core/settings_store.h"
#include "kv32/core/delivery.h"
#include "kv32/core/settings.h"

namespace {

void Require(bool holds) {
    if (!holds) __builtin_trap();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

struct ReadBack {
    std::string face;  // the text of the font table's entry, before its ";"
    std::string body;  // the text after the font table
};

// Reads the payload as a rich-text reader does: control words and their delimiting blank are
// dropped, "\\", "\{", "\}" and "\'hh" give their character, text goes to the font entry while
// inside the font table and to the body after it. Nothing when it is not well-formed.
std::optional<ReadBack> Tokenise(const std::string& rtf) {
    ReadBack read;
    int depth = 0;
    int fontTableDepth = 0;  // the depth of the font table's group while inside it
    bool faceEnded = false;
    for (std::size_t at = 0; at < rtf.size();) {
        const char c = rtf[at];
        if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
        std::optional<char> text;
        if (c == '{') {
            ++depth;
            ++at;
        } else if (c == '}') {
            if (depth == fontTableDepth) fontTableDepth = 0;
            if (--depth < 0) return std::nullopt;
            if (depth == 0 && at + 1 != rtf.size()) return std::nullopt;  // text after the end
            ++at;
        } else if (c == '\\') {
            if (at + 1 >= rtf.size()) return std::nullopt;
            const char next = rtf[at + 1];
            if (next == '\\' || next == '{' || next == '}') {
                text = next;
                at += 2;
            } else if (next == '\'') {
                if (at + 3 >= rtf.size()) return std::nullopt;
                const int high = HexDigit(rtf[at + 2]);
                const int low = HexDigit(rtf[at + 3]);
                if (high < 0 || low < 0) return std::nullopt;
                text = static_cast<char>(high * 16 + low);
                at += 4;
            } else if (IsLetter(next)) {
                std::size_t end = at + 1;
                while (end < rtf.size() && IsLetter(rtf[end])) ++end;
                const std::string word = rtf.substr(at + 1, end - at - 1);
                if (end < rtf.size() && rtf[end] == '-') ++end;
                while (end < rtf.size() && rtf[end] >= '0' && rtf[end] <= '9') ++end;
                if (end < rtf.size() && rtf[end] == ' ') ++end;
                if (word == "fonttbl") fontTableDepth = depth;
                at = end;
            } else {
                return std::nullopt;  // no other control symbol belongs in the payload
            }
        } else {
            if (fontTableDepth > 0 && c == ';')
                faceEnded = true;
            else
                text = c;
            ++at;
        }
        if (text) {
            if (fontTableDepth > 0) {
                if (faceEnded) return std::nullopt;
                read.face += *text;
            } else {
                read.body += *text;
            }
        }
    }
    if (depth != 0 || !faceEnded) return std::nullopt;
    return read;
}

// Splits at the first line feed: the part before, and the rest after it goes back into text.
std::string TakeLine(std::string& text) {
    const std::size_t end = text.find('\n');
    std::string line = text.substr(0, end);
    text = end == std::string::npos ? "" : text.substr(end + 1);
    return line;
}

void CheckPayload(const std::string& face, int charSet, int code) {
    const std::optional<ReadBack> read = Tokenise(kv32::RtfPayload(face, charSet, code));
    Require(read.has_value());
    Require(read->face == face);
    Require(read->body == std::string(1, static_cast<char>(code)));
}

void CheckSettings(const std::string& face, const std::string& rtfInfo, const std::string& tail) {
    suite::MemorySettingsStore store;
    store.Write(kv32::kSettingsSection, "Facename", face);
    store.Write(kv32::kSettingsSection, "RTF-Info", rtfInfo);
    store.Write(kv32::kSettingsSection, "Kontakt-Anschrift", tail);
    const kv32::TableSettings read = kv32::ReadTableSettings(store);
    Require(read.faceName.size() <= kv32::kMaxFaceNameLength);
    Require(read.faceName == face.substr(0, kv32::kMaxFaceNameLength));
    Require(read.rtfInfo == (rtfInfo.substr(0, kv32::kMaxRtfInfoLength) == "YES"));

    suite::MemorySettingsStore again;
    kv32::WriteTableSettings(again, read);
    const kv32::TableSettings reread = kv32::ReadTableSettings(again);
    Require(reread.faceName == read.faceName && reread.rtfInfo == read.rtfInfo);

    const std::string contact = kv32::ReadContactText(store, kv32::Contact::CtrlB);
    Require(contact.find('|') == std::string::npos);
    Require(contact.rfind("Erika ", 0) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const int code = data[0];
    const int charSet = data[1];
    std::string rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::string face = TakeLine(rest);
    const std::string rtfInfo = TakeLine(rest);
    CheckPayload(face, charSet, code);
    CheckSettings(face, rtfInfo, rest);
    return 0;
}
