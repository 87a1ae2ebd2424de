// The program-wide state of jabster: the hidden application window that would carry the
// taskbar button, the shared fonts, the platform and the one composer (with the one random
// seed of the program), and the five windows, kept for the whole run once created: two at
// start, the insult window, the About box and the Options dialog when first asked for.
#pragma once

#include <windows.h>

#include <exception>
#include <string>

#include "common/win32/gdi.h"
#include "common/win32/settings_stores.h"
#include "jabster/core/insult.h"
#include "jabster/core/settings.h"
#include "jabster/ui/platform.h"

namespace jabster::ui {

struct Application {
    HINSTANCE instance = nullptr;
    HWND handle = nullptr;    // hidden; owns every form, so none gets a taskbar button
    suite::win32::Font font;  // "MS Sans Serif", 11-pixel characters
    // "Jabster.ini" by its bare name: the profile calls place it in the Windows directory. A
    // value is read into a buffer of 1024 characters.
    suite::win32::ProfileStore settingsFile{jabster::kSettingsFile, 1023};
    jabster::Settings settings{settingsFile};
    WindowsFiles files;
    SystemClock clock;
    jabster::Composer composer{settings, files, clock};

    HWND form1 = nullptr;      // the main window, never seen; owns the notification-area icon
    HWND form2 = nullptr;      // the insult window
    HWND aboutBox = nullptr;   // the About box
    HWND pagesDlg = nullptr;   // the Options dialog
    HWND aboutBox1 = nullptr;  // the start-up splash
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

// The windows and their entry points.
HWND CreateForm1();  // main_window.cpp
// The main window's showing at its off-screen place: fires its show event (the splash).
void ShowForm1Offscreen();
HWND CreateForm2();  // insult_window.cpp
// The insult window's create event, run at start-up: composes the insult its label holds
// until the window, made when first shown, composes its own.
void ComposeCreationInsult();
HWND CreateAboutBox();   // about_dialog.cpp
HWND CreatePagesDlg();   // options_dialog.cpp
HWND CreateAboutBox1();  // splash_window.cpp
void InsultMessage();    // shows the insult window with a new insult
void ShowAboutBox();
void ShowPagesDlg();

}  // namespace jabster::ui
