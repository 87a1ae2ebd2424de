// Every key of "lexomo.ini" as a named, typed accessor with its reader's own default, so no
// window retypes a key name or a default. Where two readers of one key disagree on the type
// or the default, the accessor says whose reading it is (ForExercise, ForOptions ...).
#pragma once

#include "common/core/settings_store.h"

#include <cstddef>
#include <optional>
#include <string>

namespace lexomo {

// The settings file; the Windows shell addresses it by bare name.
inline constexpr const char* kSettingsFileName = "lexomo.ini";

// How the trainer reads one value of "lexomo.ini", the same for every key and every store.
// Its readers fill a 4,096-byte buffer, terminating zero included, so longer values are cut.
inline constexpr std::size_t kMaxSettingLength = 4095;
// The integer rule of the profile interface: the value's leading decimal digits after leading
// blanks, 0 when it starts with anything else (digits past 32 bits wrap around, as the
// platform's do).
int SettingIntFromText(const std::string& value);
// The stored value cut to kMaxSettingLength; nothing when the key is missing.
std::optional<std::string> SettingValue(const suite::SettingsStore& store, const std::string& section,
                                        const std::string& key);
// A missing key gives defaultValue; a present one, even empty, is read by the integer rule.
int SettingInt(const suite::SettingsStore& store, const std::string& section, const std::string& key,
               int defaultValue);
std::string SettingText(const suite::SettingsStore& store, const std::string& section,
                        const std::string& key, const std::string& defaultValue);
// Integers are stored in decimal.
void WriteSettingInt(suite::SettingsStore& store, const std::string& section, const std::string& key,
                     int value);

struct TextColour {
    int red = 0;
    int green = 0;
    int blue = 0;
};

// Learning methods and reward kinds as stored in [Parameter].
enum LearningMethod { kMethodNormal = 0, kMethodFlash = 1, kMethodBackwards = 2 };
enum RewardKind { kRewardPicture = 0, kRewardJoke = 1, kRewardRandom = 2, kRewardNone = 3 };

class LexomoSettings {
public:
    explicit LexomoSettings(suite::SettingsStore& store) : store_(store) {}

    suite::SettingsStore& Store() const { return store_; }

    // [Parameter]
    int Sound() const;
    void SetSound(int on);
    int RandomSelection() const;  // "Zufällig"
    void SetRandomSelection(int on);
    int Repetitions() const;
    void SetRepetitions(int value);
    int CentredForExercise() const;  // default 1
    int CentredForOptions() const;   // default 0
    void SetCentred(int on);
    int Method() const;  // "Lernmethode"
    void SetMethod(int method);
    int DisplayTimeMs() const;            // "Zeittakt" as the exercise reads it
    std::string DisplayTimeText() const;  // as the options page reads it, default "1000"
    void SetDisplayTimeText(const std::string& text);
    int TaskCount() const;  // "Aufgaben"
    std::string TaskCountText() const;
    void SetTaskCountText(const std::string& text);
    int JokeCount() const;  // "Witze"
    std::string JokeCountText() const;
    void SetJokeCountText(const std::string& text);
    int RewardKindForCheck() const;    // "Belohnungsart", default 3 (none)
    int RewardKindForOptions() const;  // default 0 (pictures)
    void SetRewardKind(int kind);
    int Verdict() const;  // "Lobe": 1 when every task of the last exercise was right
    void SetVerdict(int verdict);
    int LongestEntry() const;  // "Laenge"
    void SetLongestEntry(int length);
    int Spelling() const;  // "Wortschatz": 0 old spelling, other reformed
    void SetSpelling(int spelling);
    std::string BackgroundForMainWindow() const;  // "Hintergrundbild", default "lexomo.bmp"
    std::string BackgroundForOptions() const;     // default empty
    void SetBackground(const std::string& fileName);
    int BackgroundChanged() const;  // "Changed"
    void SetBackgroundChanged(int changed);

    // [Fonts]
    std::string ExerciseFont() const;
    std::string InputFont() const;
    std::string PraiseFont() const;
    int FontBig() const;
    int FontSmall() const;

    // [Farben]: the low 8 bits of each component.
    TextColour TextColourForExercise() const;  // defaults 0
    TextColour TextColourForDialog() const;    // defaults 255
    void SetTextColour(const TextColour& colour);
    // [CustomColors] Rot0 ... Blau15, defaults 255.
    static constexpr int kCustomColourCount = 16;
    TextColour CustomColour(int index) const;
    void SetCustomColour(int index, const TextColour& colour);

    // [Lobe]
    int PraiseCount() const;
    void SetPraiseCount(int count);
    std::string PraiseText(int number) const;  // "Lob%d"
    void SetPraiseText(int number, const std::string& text);

    // [Bilder]
    int PictureCount() const;                   // "Anzahl": reward pictures Bild0 ...
    int BackgroundPictureCount() const;         // "AnzahlHinter": background pictures Bild1 ...
    std::string PictureName(int number) const;  // "Bild%d"

    // The vocabulary set table, by set key ("Men101" ...).
    std::string SetFileValue(const std::string& setKey, bool reformed) const;
    int SetLayout(const std::string& setKey) const;           // [BibTypen], default 1
    std::string SetTitle(const std::string& setKey) const;    // [Menues]
    std::string SetComment(const std::string& setKey) const;  // [Kommentare]

private:
    int Int(const char* section, const std::string& key, int defaultValue) const {
        return SettingInt(store_, section, key, defaultValue);
    }
    std::string Text(const char* section, const std::string& key,
                     const std::string& defaultValue) const {
        return SettingText(store_, section, key, defaultValue);
    }
    void WriteInt(const char* section, const std::string& key, int value) {
        WriteSettingInt(store_, section, key, value);
    }
    void WriteText(const char* section, const std::string& key, const std::string& value) {
        store_.Write(section, key, value);
    }

    suite::SettingsStore& store_;
};

// Section and key names shared with the shipped settings file and its tests.
namespace keys {
inline constexpr const char* kParameter = "Parameter";
inline constexpr const char* kFonts = "Fonts";
inline constexpr const char* kColours = "Farben";
inline constexpr const char* kCustomColours = "CustomColors";
inline constexpr const char* kPraise = "Lobe";
inline constexpr const char* kPictures = "Bilder";
inline constexpr const char* kFilesOld = "Dateien";
inline constexpr const char* kFilesReformed = "ReformDateien";
inline constexpr const char* kLayouts = "BibTypen";
inline constexpr const char* kTitles = "Menues";
inline constexpr const char* kComments = "Kommentare";
inline constexpr const char* kRandom = "Zufällig";
}  // namespace keys

}  // namespace lexomo
