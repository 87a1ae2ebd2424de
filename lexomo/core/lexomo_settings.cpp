#include "lexomo_settings.h"

namespace lexomo {
namespace {

constexpr const char* kParameter = keys::kParameter;

std::string Numbered(const char* prefix, int number) {
    return prefix + std::to_string(number);
}

}  // namespace

int LexomoSettings::Sound() const { return store_.ReadInt(kParameter, "Sound", 0); }
void LexomoSettings::SetSound(int on) { store_.WriteInt(kParameter, "Sound", on); }

int LexomoSettings::RandomSelection() const { return store_.ReadInt(kParameter, keys::kRandom, 0); }
void LexomoSettings::SetRandomSelection(int on) { store_.WriteInt(kParameter, keys::kRandom, on); }

int LexomoSettings::Repetitions() const { return store_.ReadInt(kParameter, "Wiederholungen", 0); }
void LexomoSettings::SetRepetitions(int value) {
    store_.WriteInt(kParameter, "Wiederholungen", value);
}

int LexomoSettings::CentredForExercise() const { return store_.ReadInt(kParameter, "Zentriere", 1); }
int LexomoSettings::CentredForOptions() const { return store_.ReadInt(kParameter, "Zentriere", 0); }
void LexomoSettings::SetCentred(int on) { store_.WriteInt(kParameter, "Zentriere", on); }

int LexomoSettings::Method() const { return store_.ReadInt(kParameter, "Lernmethode", 0); }
void LexomoSettings::SetMethod(int method) { store_.WriteInt(kParameter, "Lernmethode", method); }

int LexomoSettings::DisplayTimeMs() const { return store_.ReadInt(kParameter, "Zeittakt", 1000); }
std::string LexomoSettings::DisplayTimeText() const {
    return store_.ReadString(kParameter, "Zeittakt", "1000");
}
void LexomoSettings::SetDisplayTimeText(const std::string& text) {
    store_.WriteString(kParameter, "Zeittakt", text);
}

int LexomoSettings::TaskCount() const { return store_.ReadInt(kParameter, "Aufgaben", 0); }
std::string LexomoSettings::TaskCountText() const {
    return store_.ReadString(kParameter, "Aufgaben", "");
}
void LexomoSettings::SetTaskCountText(const std::string& text) {
    store_.WriteString(kParameter, "Aufgaben", text);
}

int LexomoSettings::JokeCount() const { return store_.ReadInt(kParameter, "Witze", 0); }
std::string LexomoSettings::JokeCountText() const { return store_.ReadString(kParameter, "Witze", ""); }
void LexomoSettings::SetJokeCountText(const std::string& text) {
    store_.WriteString(kParameter, "Witze", text);
}

int LexomoSettings::RewardKindForCheck() const {
    return store_.ReadInt(kParameter, "Belohnungsart", kRewardNone);
}
int LexomoSettings::RewardKindForOptions() const {
    return store_.ReadInt(kParameter, "Belohnungsart", kRewardPicture);
}
void LexomoSettings::SetRewardKind(int kind) { store_.WriteInt(kParameter, "Belohnungsart", kind); }

int LexomoSettings::Verdict() const { return store_.ReadInt(kParameter, "Lobe", 0); }
void LexomoSettings::SetVerdict(int verdict) { store_.WriteInt(kParameter, "Lobe", verdict); }

int LexomoSettings::LongestEntry() const { return store_.ReadInt(kParameter, "Laenge", 0); }
void LexomoSettings::SetLongestEntry(int length) { store_.WriteInt(kParameter, "Laenge", length); }

int LexomoSettings::Spelling() const { return store_.ReadInt(kParameter, "Wortschatz", 0); }
void LexomoSettings::SetSpelling(int spelling) {
    store_.WriteInt(kParameter, "Wortschatz", spelling);
}

std::string LexomoSettings::BackgroundForMainWindow() const {
    return store_.ReadString(kParameter, "Hintergrundbild", "lexomo.bmp");
}
std::string LexomoSettings::BackgroundForOptions() const {
    return store_.ReadString(kParameter, "Hintergrundbild", "");
}
void LexomoSettings::SetBackground(const std::string& fileName) {
    store_.WriteString(kParameter, "Hintergrundbild", fileName);
}

int LexomoSettings::BackgroundChanged() const { return store_.ReadInt(kParameter, "Changed", 0); }
void LexomoSettings::SetBackgroundChanged(int changed) {
    store_.WriteInt(kParameter, "Changed", changed);
}

std::string LexomoSettings::ExerciseFont() const {
    return store_.ReadString(keys::kFonts, "ExerciseFont", "Arial");
}
std::string LexomoSettings::InputFont() const {
    return store_.ReadString(keys::kFonts, "InputFont", "Arial");
}
std::string LexomoSettings::PraiseFont() const {
    return store_.ReadString(keys::kFonts, "PraiseFont", "Arial");
}
int LexomoSettings::FontBig() const { return store_.ReadInt(keys::kFonts, "FontBig", 30); }
int LexomoSettings::FontSmall() const { return store_.ReadInt(keys::kFonts, "FontSmall", 20); }

namespace {

TextColour ReadColour(const SettingsStore& store, const char* section, const std::string& suffix,
                      int defaultValue) {
    return TextColour{store.ReadInt(section, "Rot" + suffix, defaultValue) & 0xFF,
                      store.ReadInt(section, "Gruen" + suffix, defaultValue) & 0xFF,
                      store.ReadInt(section, "Blau" + suffix, defaultValue) & 0xFF};
}

void WriteColour(SettingsStore& store, const char* section, const std::string& suffix,
                 const TextColour& colour) {
    store.WriteInt(section, "Rot" + suffix, colour.red & 0xFF);
    store.WriteInt(section, "Gruen" + suffix, colour.green & 0xFF);
    store.WriteInt(section, "Blau" + suffix, colour.blue & 0xFF);
}

}  // namespace

TextColour LexomoSettings::TextColourForExercise() const {
    return ReadColour(store_, keys::kColours, "", 0);
}
TextColour LexomoSettings::TextColourForDialog() const {
    return ReadColour(store_, keys::kColours, "", 255);
}
void LexomoSettings::SetTextColour(const TextColour& colour) {
    WriteColour(store_, keys::kColours, "", colour);
}
TextColour LexomoSettings::CustomColour(int index) const {
    return ReadColour(store_, keys::kCustomColours, std::to_string(index), 255);
}
void LexomoSettings::SetCustomColour(int index, const TextColour& colour) {
    WriteColour(store_, keys::kCustomColours, std::to_string(index), colour);
}

int LexomoSettings::PraiseCount() const { return store_.ReadInt(keys::kPraise, "Anzahl", 0); }
void LexomoSettings::SetPraiseCount(int count) { store_.WriteInt(keys::kPraise, "Anzahl", count); }
std::string LexomoSettings::PraiseText(int number) const {
    return store_.ReadString(keys::kPraise, Numbered("Lob", number), "");
}
void LexomoSettings::SetPraiseText(int number, const std::string& text) {
    store_.WriteString(keys::kPraise, Numbered("Lob", number), text);
}

int LexomoSettings::PictureCount() const { return store_.ReadInt(keys::kPictures, "Anzahl", 0); }
int LexomoSettings::BackgroundPictureCount() const {
    return store_.ReadInt(keys::kPictures, "AnzahlHinter", 0);
}
std::string LexomoSettings::PictureName(int number) const {
    return store_.ReadString(keys::kPictures, Numbered("Bild", number), "");
}

std::string LexomoSettings::SetFileValue(const std::string& setKey, bool reformed) const {
    return store_.ReadString(reformed ? keys::kFilesReformed : keys::kFilesOld, setKey, "");
}
int LexomoSettings::SetLayout(const std::string& setKey) const {
    return store_.ReadInt(keys::kLayouts, setKey, 1);
}
std::string LexomoSettings::SetTitle(const std::string& setKey) const {
    return store_.ReadString(keys::kTitles, setKey, "");
}
std::string LexomoSettings::SetComment(const std::string& setKey) const {
    return store_.ReadString(keys::kComments, setKey, "");
}

}  // namespace lexomo
