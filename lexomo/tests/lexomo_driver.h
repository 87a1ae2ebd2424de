// Drives the trainer under Wine for the Windows tests: a fresh working directory with the
// program, its DLLs and the files a test needs, a settings file of the test's own in the
// Windows directory, and helpers for the trainer's windows.
#pragma once

#include "testing/harness/harness.h"
#include "lexomo/resources/resource.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace lexomo_test {

inline constexpr const char* kFrameTitle = "Lexomo f\xFCr Windows 95 V2.01";
inline constexpr const char* kExerciseTitle = "Übung";
inline constexpr const char* kWrongAnswerTitle = "Oh! Oooooh!";
inline constexpr const char* kPictureRewardTitle = "Und jetzt ein hübsches Bild ";
inline constexpr const char* kJokeRewardTitle = "Und jetzt ein lustiger Witz !";
inline constexpr const char* kOptionsTitle = "Einstellungen";

using wt::RemoteBuffer;

class Trainer {
public:
    Trainer();
    ~Trainer();

    const wt::TempDir& Dir() const { return dir_; }
    // [Parameter] of the test's settings file, and any other key.
    void Set(const std::string& key, const std::string& value) { Ini("Parameter", key, value); }
    std::string Get(const std::string& key) const;
    void Ini(const std::string& section, const std::string& key, const std::string& value);
    // The set Men101 (and others) on a file of the working directory.
    void UseSet(const std::string& setKey, const std::string& fileName, const std::string& contents);

    HWND Start();
    HWND Frame() const { return frame_; }
    DWORD Pid() const { return program_->Pid(); }
    // A dialog or message box of the program with that title; nullptr on timeout.
    HWND WaitFor(const std::string& title, int timeoutMs = 10000) const;
    // Waits a while and tells whether a dialog with that title appeared.
    bool Appears(const std::string& title, int timeoutMs) const;

    // Exercise helpers: the window's question, and an answer typed and checked with button 1.
    std::string Question(HWND exercise) const {
        return wt::Text(wt::Control(exercise, IDC_EXERCISE_QUESTION));
    }
    void Answer(HWND exercise, const std::string& text) const;
    void PressButton(HWND window, int id) const;
    // Presses a button that ends the dialog and waits until the dialog is gone and its owner has
    // run what follows it (the exercise clears or fills in the answer after the wrong-answer box):
    // only then does the owner show what the test reads next. False when the dialog stays.
    bool Close(HWND dialog, int id) const;

    // Saves a screenshot of the trainer for the eye (wt::ScreenshotOf).
    void Screenshot(const std::string& name) const;

private:
    wt::TempDir dir_;
    std::optional<wt::Program> program_;
    HWND frame_ = nullptr;
};

// The frame's status bar; nullptr unless it has exactly one.
HWND StatusBarOf(HWND frame);
// The texts of the status bar panes and their right edges.
std::vector<std::string> StatusTexts(HWND bar);
std::vector<int> StatusEdges(HWND bar);

}  // namespace lexomo_test
