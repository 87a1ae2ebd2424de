// The entry points of the trainer's dialogs, each implemented in its own file.
#pragma once

#include "lexomo/core/line_file.h"
#include "lexomo/ui/trainer.h"

#include <windows.h>

#include <string>

namespace lexomo {

// The exercise on a loaded set; returns when the window has closed.
void RunExerciseDialog(HWND owner, CTrainerApp& trainer, WordList& words, unsigned commandId, int layout,
                       const std::string& setKey);
// After a wrong answer: true for LOESEN (solve), false for NOCHMALS (try again).
bool RunWrongAnswerDialog(HWND owner);

// The reward check after every exercise.
void GiveReward(HWND owner, CTrainerApp& trainer);
void RunPictureRewardDialog(HWND owner, CTrainerApp& trainer);
void RunJokeRewardDialog(HWND owner, CTrainerApp& trainer);
void RunOwnPraiseDialog(HWND owner, CTrainerApp& trainer);

void RunSoundDialog(HWND owner, CTrainerApp& trainer);
void RunVocabularyChoiceDialog(HWND owner, CTrainerApp& trainer);
void RunContactDialog(HWND owner);
void RunAboutDialog(HWND owner);
void RunTextColourDialog(HWND owner, CTrainerApp& trainer);
void RunOptionsDialog(HWND owner, CTrainerApp& trainer);

}  // namespace lexomo
