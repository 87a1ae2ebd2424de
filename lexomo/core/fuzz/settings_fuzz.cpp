// Any values in lexomo.ini: every value the trainer reads lies in the range it then uses.
// Colour components are bytes; the praise, picture and joke numbers drawn lie within their
// counts; the praise editor's list holds only texts a draw can show and comes back the same
// when stored and read again; the draws end.
//
// Input: the values of the keys below, one a line, in this order.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/core/settings_store.h"
#include "lexomo/core/exercise.h"
#include "lexomo/core/rewards.h"

namespace {

void Require(bool holds) {
    if (!holds) __builtin_trap();
}

struct Key {
    const char* section;
    const char* key;
};

const Key kKeys[] = {
    {lexomo::keys::kPraise, "Anzahl"},      {lexomo::keys::kPraise, "Lob1"},
    {lexomo::keys::kPraise, "Lob2"},        {lexomo::keys::kPictures, "Anzahl"},
    {lexomo::keys::kParameter, "Witze"},    {lexomo::keys::kColours, "Rot"},
    {lexomo::keys::kColours, "Gruen"},      {lexomo::keys::kColours, "Blau"},
    {lexomo::keys::kCustomColours, "Rot0"}, {lexomo::keys::kCustomColours, "Blau15"},
    {lexomo::keys::kParameter, "Lobe"},     {lexomo::keys::kParameter, "Belohnungsart"},
    {lexomo::keys::kPraise, "Lob3"},
};

bool IsByte(int value) { return value >= 0 && value <= 255; }

void CheckColour(const lexomo::TextColour& colour) {
    Require(IsByte(colour.red) && IsByte(colour.green) && IsByte(colour.blue));
}

// The highest number a draw from 0 to count can give: the generator stops at its maximum.
int HighestDraw(int count) {
    return count < lexomo::TrainerRandom::kMax ? count : lexomo::TrainerRandom::kMax;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    suite::MemorySettingsStore store;
    std::string text(reinterpret_cast<const char*>(data), size);
    for (const Key& key : kKeys) {
        if (text.empty()) break;
        const std::size_t end = text.find('\n');
        store.Write(key.section, key.key, text.substr(0, end));
        text = end == std::string::npos ? "" : text.substr(end + 1);
    }
    lexomo::LexomoSettings settings(store);

    CheckColour(settings.TextColourForExercise());
    CheckColour(settings.TextColourForDialog());
    for (int i = 0; i < lexomo::LexomoSettings::kCustomColourCount; ++i)
        CheckColour(settings.CustomColour(i));

    lexomo::TrainerRandom random;
    random.Seed(size);
    const int praiseCount = settings.PraiseCount();
    for (int draw = 0; draw < 8; ++draw) {
        const int praise = lexomo::PraiseNumber(random, praiseCount);
        Require(praise >= 1 && praise <= (praiseCount > 1 ? HighestDraw(praiseCount) : 1));
        const int pictures = settings.PictureCount();
        const int picture = lexomo::PictureKeyNumber(random, pictures);
        Require(pictures <= 0 ? picture == pictures - 1 || picture == 0
                              : picture >= 0 && picture <= HighestDraw(pictures - 1));
        const int jokes = settings.JokeCount();
        const int joke = lexomo::JokeNumber(random, jokes);
        Require(jokes <= 0 ? joke == 0 : joke >= 1 && joke <= HighestDraw(jokes));
        lexomo::RewardDue(settings, random);
    }

    const std::vector<std::string> praise = lexomo::ReadPraiseList(settings);
    Require(praise.size() <= static_cast<std::size_t>(HighestDraw(praiseCount < 0 ? 0 : praiseCount)));
    suite::MemorySettingsStore copy;
    lexomo::LexomoSettings copied(copy);
    lexomo::WritePraiseList(copied, praise);
    Require(lexomo::ReadPraiseList(copied) == praise);
    return 0;
}
