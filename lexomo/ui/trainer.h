// What every window of the trainer shares: the settings, the one random generator of the run
// time, the help file and the sounds.
#pragma once

#include "lexomo/core/lexomo_settings.h"
#include "lexomo/core/trainer_random.h"

#include <windows.h>

#include <string>

namespace lexomo {

// The program's state for the whole run, shared by every window.
struct CTrainerApp {
    LexomoSettings& settings;
    TrainerRandom random;
};

// Seeds the generator with the clock in whole seconds.
void SeedWithClock(TrainerRandom& random);

// Plays a sound file by bare name, asynchronously, silent when the file is missing; a sound
// still playing is cut off.
void PlaySoundFile(const char* fileName);

// Help contexts: dialogs at 0x20000 + their resource id, menu commands at 0x10000 + their id.
inline DWORD DialogHelpContext(int resourceId) { return 0x20000u + static_cast<DWORD>(resourceId); }
inline DWORD CommandHelpContext(unsigned commandId) { return 0x10000u + commandId; }
void ShowHelpContext(HWND owner, DWORD context);
void ShowHelpContents(HWND owner);

// A function of a system library loaded on first use, so that libraries only some commands
// need (sounds, the colour dialog) cost nothing at start-up. Null when it cannot be loaded.
void* LateProc(const char* library, const char* function);

// A string of the string table; empty when there is none.
std::string ResourceString(unsigned id);

// A message box with the program's title as caption and an OK button.
void ShowMessage(HWND owner, const char* text);

}  // namespace lexomo
