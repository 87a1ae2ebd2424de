/*
 * Drives the system help program for the help tests. It starts winhlp32.exe, finds its windows by
 * window class and reads each window's topic text from its rich-edit child. WaitForHelpTopic polls
 * these views until one's text begins with a wanted title, and HelpWindowsNow lists them for
 * failure messages. TopicsNotOpenedByName looks up each topic name of a source in the built file,
 * opens that topic by name, waits for it, then closes all help windows.
 */
#include "testing/harness/help_window.h"

#include <fstream>
#include <vector>

#include "testing/harness/harness.h"
#include "testing/harness/help_file.h"

namespace wt {
namespace {

constexpr char kHelpClass[] = "MS_WINHELP";

// The topic names a help source gives with \cfg{winhelp-topic}{name}, in source order.
std::vector<std::string> TopicNamesOf(const std::string& source) {
    std::ifstream in(source);
    std::vector<std::string> names;
    const std::string tag = "\\cfg{winhelp-topic}{";
    for (std::string line; std::getline(in, line);) {
        std::size_t at = line.find(tag);
        if (at == std::string::npos) continue;
        at += tag.size();
        // If the closing brace is missing, find returns npos and the name runs to the end of the
        // line. Only the first tag on a line is read.
        names.push_back(line.substr(at, line.find('}', at) - at));
    }
    return names;
}

// The title of a named topic, read from every entry of the file's name tree (not by a search).
std::string TitleOfName(const winhelp::HelpFile& help, const std::string& name) {
    // An entry matches when its key equals the hash of the name. A topic without a title yields
    // "", which the caller reports as a missing topic.
    for (const auto& [hash, topic] : help.NamedTopics())
        if (hash == winhelp::TopicHash(name)) return help.TitleAt(topic).value_or("");
    return "";
}

std::vector<HelpView> HelpViews() {
    std::vector<HelpView> views;
    for (HWND window : FindWindows({"", kHelpClass, 0, true})) {
        HelpView view;
        view.window = window;
        view.popup = (StyleOf(window) & WS_POPUP) != 0;
        // The topic is the rich-edit child; the button bar holds buttons only.
        for (HWND child : Children(window)) {
            std::string cls = ClassOf(child);
            if (cls.find("RichEdit") != std::string::npos || cls.find("RICHEDIT") != std::string::npos) {
                view.text = Text(child);
                break;
            }
        }
        views.push_back(view);
    }
    return views;
}

}  // namespace

HelpView WaitForHelpTopic(const std::string& title, int timeoutMs) {
    HelpView found;
    WaitUntil(
        [&] {
            for (const HelpView& view : HelpViews()) {
                // Prefix match: the rich-edit text begins with the topic's title, followed by its
                // body. On timeout, found is returned as it was first made.
                if (view.text.compare(0, title.size(), title) == 0) {
                    found = view;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    return found;
}

std::string HelpWindowsNow() {
    std::string all;
    for (const HelpView& view : HelpViews()) {
        // Each window gets at most 160 characters, with line breaks turned into '|', so it fills
        // one report line.
        std::string text = view.text.substr(0, 160);
        for (char& c : text)
            if (c == '\r' || c == '\n') c = '|';
        all +=
            std::string(view.popup ? "[pop-up] " : "[window] ") + Text(view.window) + ": " + text + "\n";
    }
    return all.empty() ? "no help window\n" : all;
}

bool HelpProgramShowsKeywordsAndPopups() {
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    // False only when ntdll exports wine_get_version, that is, when running under Wine.
    return !(ntdll && GetProcAddress(ntdll, "wine_get_version"));
}

void CloseHelp() {
    for (HWND window : FindWindows({"", kHelpClass, 0, false})) {
        DWORD pid = 0;
        GetWindowThreadProcessId(window, &pid);
        // The process is opened before WM_CLOSE is posted, so its exit can still be awaited.
        // Without a handle, the window only gets the message.
        HANDLE process = pid ? OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid) : nullptr;
        PostMessageA(window, WM_CLOSE, 0, 0);
        // The help program ends by itself once its last window is closed.
        if (process && WaitForSingleObject(process, 10000) != WAIT_OBJECT_0) {
            TerminateProcess(process, 1);
            WaitForSingleObject(process, 5000);
        }
        if (process) CloseHandle(process);
    }
}

Program StartHelpProgram(const std::string& args) {
    char system[MAX_PATH] = {};
    GetSystemDirectoryA(system, MAX_PATH);
    return Program::Start(std::string(system) + "\\winhlp32.exe", args, system);
}

std::string TopicsNotOpenedByName(const std::string& source, const std::string& helpFile) {
    const winhelp::HelpFile help = LoadHelpFile(helpFile);
    std::vector<std::string> names = TopicNamesOf(source);
    if (names.empty()) return source + " names no topic\n";
    std::string failures;
    for (const std::string& name : names) {
        const std::string title = TitleOfName(help, name);
        if (title.empty()) {
            failures += name + ": no such topic in " + helpFile + "\n";
            continue;
        }
        Program helpProgram = StartHelpProgram("-i " + name + " " + helpFile);
        if (!WaitForHelpTopic(title).window)
            failures += name + " (\"" + title + "\"): " + HelpWindowsNow();
        // Closing every round keeps the next name's wait from finding this topic's window.
        CloseHelp();
    }
    return failures;
}

}  // namespace wt
