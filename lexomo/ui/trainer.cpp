/*
 * Holds helpers that the trainer's windows share: the help-file path derived from the running
 * module, late-bound calls into system libraries, string-table access and the titled message box.
 * LateProc backs PlaySoundFile here and the colour dialog elsewhere.
 */
#include "lexomo/ui/trainer.h"

#include "lexomo/resources/resource.h"

#include <mmsystem.h>

#include <ctime>

namespace lexomo {
namespace {

// The program's path with the extension ".hlp".
std::string HelpFile() {
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    // A length of MAX_PATH means the path was cut and 0 means failure; both drop the name, leaving
    // only ".hlp".
    std::string file(path, length < MAX_PATH ? length : 0);
    const std::size_t dot = file.find_last_of('.');
    const std::size_t slash = file.find_last_of("\\/");
    // A dot counts only after the last separator, so "C:\a.b\prog" becomes "C:\a.b\prog.hlp"
    // rather than being cut at the folder name.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) file.resize(dot);
    return file + ".hlp";
}

}  // namespace

void SeedWithClock(TrainerRandom& random) {
    random.Seed(static_cast<std::uint32_t>(std::time(nullptr)));
}

void* LateProc(const char* library, const char* function) {
    HMODULE module = GetModuleHandleA(library);
    // A module already in the process is reused; otherwise it is loaded and stays loaded for the
    // rest of the run.
    if (!module) module = LoadLibraryA(library);
    return module ? reinterpret_cast<void*>(GetProcAddress(module, function)) : nullptr;
}

void PlaySoundFile(const char* fileName) {
    using PlaySoundProc = BOOL(WINAPI*)(LPCSTR, UINT);
    // The static looks the function up only once per run; if it is null, every later call stays
    // silent.
    static auto play = reinterpret_cast<PlaySoundProc>(LateProc("winmm.dll", "sndPlaySoundA"));
    if (play) play(fileName, SND_ASYNC | SND_NODEFAULT);
}

void ShowHelpContext(HWND owner, DWORD context) {
    WinHelpA(owner, HelpFile().c_str(), HELP_CONTEXT, context);
}

void ShowHelpContents(HWND owner) { WinHelpA(owner, HelpFile().c_str(), HELP_FINDER, 0); }

std::string ResourceString(unsigned id) {
    char text[1024] = {};
    const int length = LoadStringA(GetModuleHandleA(nullptr), id, text, sizeof text);
    // LoadStringA returns 0 when the id has no string; the length guard then yields an empty
    // string.
    return std::string(text, length > 0 ? static_cast<std::size_t>(length) : 0);
}

void ShowMessage(HWND owner, const char* text) {
    MessageBoxA(owner, text, ResourceString(IDS_APP_TITLE).c_str(), MB_OK);
}

}  // namespace lexomo
