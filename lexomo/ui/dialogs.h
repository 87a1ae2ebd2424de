// The entry points of the trainer's dialogs, each implemented in its own file.
#pragma once

#include "line_file.h"
#include "trainer.h"

#include <windows.h>

#include <string>

namespace lexomo {

// The exercise on a loaded set; returns when the window has closed.
void RunExerciseDialog(HWND owner, Trainer& trainer, WordList& words, unsigned commandId,
                       int layout, const std::string& setKey);
// After a wrong answer: true for LOESEN (solve), false for NOCHMALS (try again).
bool RunWrongAnswerDialog(HWND owner);

// The reward check after every exercise.
void GiveReward(HWND owner, Trainer& trainer);
void RunPictureRewardDialog(HWND owner, Trainer& trainer);
void RunJokeRewardDialog(HWND owner, Trainer& trainer);
void RunOwnPraiseDialog(HWND owner, Trainer& trainer);

void RunSoundDialog(HWND owner, Trainer& trainer);
void RunVocabularyChoiceDialog(HWND owner, Trainer& trainer);
void RunContactDialog(HWND owner);
void RunAboutDialog(HWND owner);
void RunTextColourDialog(HWND owner, Trainer& trainer);
void RunOptionsSheet(HWND owner, Trainer& trainer);

}  // namespace lexomo
