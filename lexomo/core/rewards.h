// The reward after a perfect exercise and the praise list: which dialog, which picture, which
// joke, and how the praise editor reads and stores its texts.
#pragma once

#include "lexomo/core/lexomo_settings.h"
#include "lexomo/core/trainer_random.h"

#include <optional>
#include <string>
#include <vector>

namespace lexomo {

enum class RewardDialog { None, Picture, Joke };

// The reward check after every exercise: nothing (and no write) while [Parameter] "Lobe" is 0;
// otherwise the dialog that "Belohnungsart" asks for, a random one of the two for kind 2. The
// caller shows it and then resets "Lobe" to 0.
std::optional<RewardDialog> RewardDue(const LexomoSettings& settings, TrainerRandom& random);

// The reward picture key number: r = RandomUpTo(count), count itself taken as count - 1, so the
// last picture comes up twice as often (and a count of 0 looks up Bild-1, normally missing).
int PictureKeyNumber(TrainerRandom& random, int count);

// The joke file number (witz<k>.txt), or 0 for no joke when the count is 0. A draw of 0 counts
// as 1, so joke 1 comes up twice as often.
int JokeNumber(TrainerRandom& random, int count);
std::string JokeFileName(int number);

// The praise texts Lob1 ... Lob<Anzahl>, at most up to Lob32767, the last a draw can give. Keys
// missing from the file are left out, so a count larger than the texts present adds no empty
// lines that a confirmation would then store.
std::vector<std::string> ReadPraiseList(const LexomoSettings& settings);
// The pictures the options offer for the main window: [Bilder] Bild1 ... Bild<AnzahlHinter>,
// a missing key as an empty name. Like the praise list it stops at Bild32767, so a damaged
// count does not keep the options dialog reading keys up to the integer limit.
std::vector<std::string> BackgroundPictureNames(const LexomoSettings& settings);
// Writes Lob1 ... LobN in the given order, then "Anzahl" = N. Higher keys stay, unused.
void WritePraiseList(LexomoSettings& settings, const std::vector<std::string>& texts);

// The praise editor and the answer field take at most this many characters.
inline constexpr int kPraiseMaxLength = 34;

}  // namespace lexomo
