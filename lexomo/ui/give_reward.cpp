// The reward check that follows every exercise start.
#include "lexomo/ui/dialogs.h"
#include "lexomo/core/rewards.h"

namespace lexomo {

void GiveReward(HWND owner, CTrainerApp& trainer) {
    // Only the random choice draws; the seed is the clock as for every reward.
    if (trainer.settings.Verdict() != 0 && trainer.settings.RewardKindForCheck() == kRewardRandom) {
        SeedWithClock(trainer.random);
    }
    const std::optional<RewardDialog> due = RewardDue(trainer.settings, trainer.random);
    if (!due) return;
    if (*due == RewardDialog::Picture) RunPictureRewardDialog(owner, trainer);
    if (*due == RewardDialog::Joke) RunJokeRewardDialog(owner, trainer);
    trainer.settings.SetVerdict(0);
}

}  // namespace lexomo
