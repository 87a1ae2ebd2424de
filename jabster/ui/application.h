// The program-wide state of jabster: the hidden application window that would carry the
// taskbar button, the shared fonts, the platform and the one composer (with the one random
// seed of the program), and the five forms, kept for the whole run once created: two at
// start, the insult window, the About box and the Options dialog when first asked for.
#pragma once

#include <windows.h>

#include <exception>
#include <string>

#include "core/insult.h"
#include "ui/platform.h"

constexpr char kApplicationTitle[] = "Jabbo Generator";

struct Application {
    HINSTANCE instance = nullptr;
    HWND handle = nullptr;  // hidden; owns every form, so none gets a taskbar button
    HFONT font = nullptr;   // "MS Sans Serif", 11-pixel characters
    ProfileSettings settings;
    WindowsFiles files;
    SystemClock clock;
    jabster::Composer composer{settings, files, clock};

    HWND form1 = nullptr;      // main window, never seen
    HWND form2 = nullptr;      // insult window
    HWND aboutBox = nullptr;
    HWND pagesDlg = nullptr;   // Options
    HWND aboutBox1 = nullptr;  // splash
};

Application& App();

// The standard error box: the message and a period, captioned with the application title.
void ShowException(const std::exception& error);

// Runs an event handler; an error that leaves it is shown in the standard error box and the
// program carries on with the next message.
template <class Handler>
void Guarded(Handler handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowException(error);
    }
}

// Handles the messages that are waiting, then returns.
void ProcessMessages();

// The forms and their entry points.
HWND CreateForm1();
// The main window's showing at its off-screen place: fires its show event (the splash).
void ShowForm1Offscreen();
HWND CreateForm2();
// The insult window's create event, run at start-up: composes the insult its label holds
// until the window, made when first shown, composes its own.
void ComposeCreationInsult();
HWND CreateAboutBox();
HWND CreatePagesDlg();
HWND CreateAboutBox1();
void InsultMessage();
void ShowAboutBox();
void ShowPagesDlg();
