// The platform's help program as the tests meet it. Under Wine, winhlp32 shows a topic in a
// window of class "MS_WINHELP" (a pop-up topic in a borderless one of the same class), the
// topic's text in a rich-edit child that answers WM_GETTEXT.
#pragma once

#include <windows.h>

#include <string>

#include "testing/harness/harness.h"

namespace wt {

struct HelpView {
    HWND window = nullptr;  // the help window or pop-up
    std::string text;       // the text of the topic it shows
    bool popup = false;
};

// Waits until a help window or pop-up shows a topic whose text starts with `title` (the
// topic's title line); an empty view on timeout.
HelpView WaitForHelpTopic(const std::string& title, int timeoutMs = 15000);
// What every help window and pop-up shows now, for failure messages.
std::string HelpWindowsNow();
// Wine's help program leaves the keyword command (HELP_KEY) and pop-ups (HELP_CONTEXTPOPUP)
// unanswered; on Windows both open their topic.
bool HelpProgramShowsKeywordsAndPopups();
// Ends every help program still running (asks first, then ends its process by id).
void CloseHelp();

// Starts the platform's help program with this command line (e.g. the help file's path), in
// the system folder, as another program's help window would run.
Program StartHelpProgram(const std::string& args);

// Opens every topic the help source names (\cfg{winhelp-topic}) by that name in the platform's
// help program, started with "-i <name> <file>": it looks the name's hash up in the file as a
// link between topics does. Returns a line for each topic whose title did not show (with what
// the help windows showed instead), empty when all did. The titles come from the file.
std::string TopicsNotOpenedByName(const std::string& source, const std::string& helpFile);

}  // namespace wt
