#include "lexomo/core/rewards.h"

#include <algorithm>

namespace lexomo {

std::optional<RewardDialog> RewardDue(const LexomoSettings& settings, TrainerRandom& random) {
    if (settings.Verdict() == 0) return std::nullopt;
    switch (settings.RewardKindForCheck()) {
    case kRewardPicture: return RewardDialog::Picture;
    case kRewardJoke: return RewardDialog::Joke;
    case kRewardRandom: return RandomUpTo(random, 1) == 0 ? RewardDialog::Picture : RewardDialog::Joke;
    default: return RewardDialog::None;
    }
}

int PictureKeyNumber(TrainerRandom& random, int count) {
    const int r = RandomUpTo(random, count);
    return r == count ? count - 1 : r;
}

int JokeNumber(TrainerRandom& random, int count) {
    if (count <= 0) return 0;
    const int r = RandomUpTo(random, count);
    return r == 0 ? 1 : r;
}

std::string JokeFileName(int number) { return "witz" + std::to_string(number) + ".txt"; }

std::vector<std::string> ReadPraiseList(const LexomoSettings& settings) {
    std::vector<std::string> texts;
    // A draw never goes past the generator's maximum, so no text beyond it can be shown: a
    // damaged count stops there rather than reading keys up to the integer limit.
    const int count = std::min(settings.PraiseCount(), TrainerRandom::kMax);
    // A missing key is skipped; a key stored empty is an (empty) praise text.
    for (int i = 1; i <= count; ++i) {
        std::optional<std::string> text =
            SettingValue(settings.Store(), keys::kPraise, "Lob" + std::to_string(i));
        if (text) texts.push_back(std::move(*text));
    }
    return texts;
}

std::vector<std::string> BackgroundPictureNames(const LexomoSettings& settings) {
    std::vector<std::string> names;
    const int count = std::min(settings.BackgroundPictureCount(), TrainerRandom::kMax);
    for (int i = 1; i <= count; ++i) names.push_back(settings.PictureName(i));
    return names;
}

void WritePraiseList(LexomoSettings& settings, const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        settings.SetPraiseText(static_cast<int>(i + 1), texts[i]);
    }
    settings.SetPraiseCount(static_cast<int>(texts.size()));
}

}  // namespace lexomo
