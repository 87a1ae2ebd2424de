/*
 * Reads and writes the trainer's settings through any SettingsStore with the trainer's own reading
 * rules, not the store's. A value is cut to kMaxSettingLength, an integer is the value's leading
 * decimal digits after blanks, and only a missing key falls back to the caller's default. Each
 * LexomoSettings accessor is a one-liner that names the section, key and default and goes through
 * the private Int, Text, WriteInt and WriteText helpers. Colours are three keys whose low 8 bits
 * are kept on both read and write.
 */
#include "lexomo/core/lexomo_settings.h"

#include <cstdint>

namespace lexomo {

// Skips spaces, tabs and carriage returns, then reads digits up to the first other character. For
// example, " \t12x" gives 12, while "-3" and "" give 0 because the first character read is not a
// digit.
int SettingIntFromText(const std::string& value) {
    std::size_t start = 0;
    while (start < value.size() && (value[start] == ' ' || value[start] == '\t' || value[start] == '\r'))
        ++start;
    std::uint32_t result = 0;
    for (char c : value.substr(start)) {
        if (c < '0' || c > '9') break;
        // The sum is unsigned so that more than nine or ten digits wrap modulo 2^32 instead of
        // overflowing a signed int.
        result = result * 10u + static_cast<std::uint32_t>(c - '0');
    }
    return static_cast<int>(result);
}

std::optional<std::string> SettingValue(const suite::SettingsStore& store, const std::string& section,
                                        const std::string& key) {
    std::optional<std::string> value = store.Read(section, key);
    // Only values longer than the limit are cut, so a 5,000-character value keeps its first 4,095
    // characters; a missing key stays empty so that callers can still tell it apart from an empty
    // value.
    if (value && value->size() > kMaxSettingLength) value->resize(kMaxSettingLength);
    return value;
}

// The platform's own integer read takes an empty value as missing and also reads signs and
// "0x" prefixes; the trainer's rule is the value's leading decimal digits (an empty "Zeittakt"
// is 0, a negative count never appears). So the text is read and the rule applied.
int SettingInt(const suite::SettingsStore& store, const std::string& section, const std::string& key,
               int defaultValue) {
    std::optional<std::string> value = SettingValue(store, section, key);
    return value ? SettingIntFromText(*value) : defaultValue;
}

std::string SettingText(const suite::SettingsStore& store, const std::string& section,
                        const std::string& key, const std::string& defaultValue) {
    // value_or applies the default only to a missing key, so a key written as "" reads back as ""
    // instead of the default.
    return SettingValue(store, section, key).value_or(defaultValue);
}

void WriteSettingInt(suite::SettingsStore& store, const std::string& section, const std::string& key,
                     int value) {
    // Negatives are written with a leading minus sign, which SettingIntFromText stops at, so -7
    // written here reads back as 0 through SettingInt.
    store.Write(section, key, std::to_string(value));
}

namespace {

constexpr const char* kParameter = keys::kParameter;

// For example, Numbered("Lob", 2) gives "Lob2" and Numbered("Bild", 0) gives "Bild0".
std::string Numbered(const char* prefix, int number) { return prefix + std::to_string(number); }

}  // namespace

int LexomoSettings::Sound() const { return Int(kParameter, "Sound", 0); }
void LexomoSettings::SetSound(int on) { WriteInt(kParameter, "Sound", on); }

int LexomoSettings::RandomSelection() const { return Int(kParameter, keys::kRandom, 0); }
void LexomoSettings::SetRandomSelection(int on) { WriteInt(kParameter, keys::kRandom, on); }

int LexomoSettings::Repetitions() const { return Int(kParameter, "Wiederholungen", 0); }
void LexomoSettings::SetRepetitions(int value) { WriteInt(kParameter, "Wiederholungen", value); }

// Both readers use the same key and differ only when it is missing: 1 for the exercise and 0 for
// the options page.
int LexomoSettings::CentredForExercise() const { return Int(kParameter, "Zentriere", 1); }
int LexomoSettings::CentredForOptions() const { return Int(kParameter, "Zentriere", 0); }
void LexomoSettings::SetCentred(int on) { WriteInt(kParameter, "Zentriere", on); }

int LexomoSettings::Method() const { return Int(kParameter, "Lernmethode", 0); }
void LexomoSettings::SetMethod(int method) { WriteInt(kParameter, "Lernmethode", method); }

// With the key missing, the integer reading gives 1000 and the text reading gives "1000"; once
// present, "abc" gives 0 and "abc".
int LexomoSettings::DisplayTimeMs() const { return Int(kParameter, "Zeittakt", 1000); }
std::string LexomoSettings::DisplayTimeText() const { return Text(kParameter, "Zeittakt", "1000"); }
void LexomoSettings::SetDisplayTimeText(const std::string& text) {
    WriteText(kParameter, "Zeittakt", text);
}

int LexomoSettings::TaskCount() const { return Int(kParameter, "Aufgaben", 0); }
// The text reading defaults to "" while the integer reading defaults to 0, so an empty field and a
// missing key look the same on the options page.
std::string LexomoSettings::TaskCountText() const { return Text(kParameter, "Aufgaben", ""); }
void LexomoSettings::SetTaskCountText(const std::string& text) {
    WriteText(kParameter, "Aufgaben", text);
}

int LexomoSettings::JokeCount() const { return Int(kParameter, "Witze", 0); }
std::string LexomoSettings::JokeCountText() const { return Text(kParameter, "Witze", ""); }
void LexomoSettings::SetJokeCountText(const std::string& text) { WriteText(kParameter, "Witze", text); }

// When "Belohnungsart" is missing, the check reads no reward, while the options page shows
// pictures.
int LexomoSettings::RewardKindForCheck() const { return Int(kParameter, "Belohnungsart", kRewardNone); }
int LexomoSettings::RewardKindForOptions() const {
    return Int(kParameter, "Belohnungsart", kRewardPicture);
}
void LexomoSettings::SetRewardKind(int kind) { WriteInt(kParameter, "Belohnungsart", kind); }

int LexomoSettings::Verdict() const { return Int(kParameter, "Lobe", 0); }
void LexomoSettings::SetVerdict(int verdict) { WriteInt(kParameter, "Lobe", verdict); }

int LexomoSettings::LongestEntry() const { return Int(kParameter, "Laenge", 0); }
void LexomoSettings::SetLongestEntry(int length) { WriteInt(kParameter, "Laenge", length); }

int LexomoSettings::Spelling() const { return Int(kParameter, "Wortschatz", 0); }
void LexomoSettings::SetSpelling(int spelling) { WriteInt(kParameter, "Wortschatz", spelling); }

// Once the key exists, even empty, the main window gets the stored name instead of "lexomo.bmp".
std::string LexomoSettings::BackgroundForMainWindow() const {
    return Text(kParameter, "Hintergrundbild", "lexomo.bmp");
}
std::string LexomoSettings::BackgroundForOptions() const {
    return Text(kParameter, "Hintergrundbild", "");
}
void LexomoSettings::SetBackground(const std::string& fileName) {
    WriteText(kParameter, "Hintergrundbild", fileName);
}

int LexomoSettings::BackgroundChanged() const { return Int(kParameter, "Changed", 0); }
void LexomoSettings::SetBackgroundChanged(int changed) { WriteInt(kParameter, "Changed", changed); }

std::string LexomoSettings::ExerciseFont() const { return Text(keys::kFonts, "ExerciseFont", "Arial"); }
std::string LexomoSettings::InputFont() const { return Text(keys::kFonts, "InputFont", "Arial"); }
std::string LexomoSettings::PraiseFont() const { return Text(keys::kFonts, "PraiseFont", "Arial"); }
int LexomoSettings::FontBig() const { return Int(keys::kFonts, "FontBig", 30); }
int LexomoSettings::FontSmall() const { return Int(keys::kFonts, "FontSmall", 20); }

namespace {

// Each component reads its own key, formed from the colour name plus the suffix, and keeps its low
// 8 bits after the default has been applied. For example, 300 reads as 44, 256 as 0 and a default
// of 255 as 255.
TextColour ReadColour(const suite::SettingsStore& store, const char* section, const std::string& suffix,
                      int defaultValue) {
    return TextColour{SettingInt(store, section, "Rot" + suffix, defaultValue) & 0xFF,
                      SettingInt(store, section, "Gruen" + suffix, defaultValue) & 0xFF,
                      SettingInt(store, section, "Blau" + suffix, defaultValue) & 0xFF};
}

void WriteColour(suite::SettingsStore& store, const char* section, const std::string& suffix,
                 const TextColour& colour) {
    // Masking here as well keeps every stored component between 0 and 255, so a red of 300 is
    // written as 44.
    WriteSettingInt(store, section, "Rot" + suffix, colour.red & 0xFF);
    WriteSettingInt(store, section, "Gruen" + suffix, colour.green & 0xFF);
    WriteSettingInt(store, section, "Blau" + suffix, colour.blue & 0xFF);
}

}  // namespace

TextColour LexomoSettings::TextColourForExercise() const {
    return ReadColour(store_, keys::kColours, "", 0);
}
// Reads the same three keys as the exercise colour and differs only in the default for a missing
// component: 255 instead of 0.
TextColour LexomoSettings::TextColourForDialog() const {
    return ReadColour(store_, keys::kColours, "", 255);
}
void LexomoSettings::SetTextColour(const TextColour& colour) {
    WriteColour(store_, keys::kColours, "", colour);
}
TextColour LexomoSettings::CustomColour(int index) const {
    // The index is put into the key name as given; for example, index 15 reads "Rot15", "Gruen15"
    // and "Blau15".
    return ReadColour(store_, keys::kCustomColours, std::to_string(index), 255);
}
void LexomoSettings::SetCustomColour(int index, const TextColour& colour) {
    WriteColour(store_, keys::kCustomColours, std::to_string(index), colour);
}

int LexomoSettings::PraiseCount() const { return Int(keys::kPraise, "Anzahl", 0); }
void LexomoSettings::SetPraiseCount(int count) { WriteInt(keys::kPraise, "Anzahl", count); }
std::string LexomoSettings::PraiseText(int number) const {
    // Number 3 reads key "Lob3" in [Lobe], and a missing text gives "".
    return Text(keys::kPraise, Numbered("Lob", number), "");
}
void LexomoSettings::SetPraiseText(int number, const std::string& text) {
    WriteText(keys::kPraise, Numbered("Lob", number), text);
}

int LexomoSettings::PictureCount() const { return Int(keys::kPictures, "Anzahl", 0); }
int LexomoSettings::BackgroundPictureCount() const { return Int(keys::kPictures, "AnzahlHinter", 0); }
std::string LexomoSettings::PictureName(int number) const {
    return Text(keys::kPictures, Numbered("Bild", number), "");
}

std::string LexomoSettings::SetFileValue(const std::string& setKey, bool reformed) const {
    // The spelling flag picks the section for the same set key: [ReformDateien] when reformed,
    // [Dateien] otherwise.
    return Text(reformed ? keys::kFilesReformed : keys::kFilesOld, setKey, "");
}
// A set without an entry in [BibTypen] gets layout 1.
int LexomoSettings::SetLayout(const std::string& setKey) const { return Int(keys::kLayouts, setKey, 1); }
std::string LexomoSettings::SetTitle(const std::string& setKey) const {
    return Text(keys::kTitles, setKey, "");
}
std::string LexomoSettings::SetComment(const std::string& setKey) const {
    return Text(keys::kComments, setKey, "");
}

}  // namespace lexomo
