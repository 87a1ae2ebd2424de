#include "testing/harness/help_window.h"

#include <vector>

#include "testing/harness/harness.h"

namespace wt {
namespace {

constexpr char kHelpClass[] = "MS_WINHELP";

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
    return !(ntdll && GetProcAddress(ntdll, "wine_get_version"));
}

void CloseHelp() {
    for (HWND window : FindWindows({"", kHelpClass, 0, false})) {
        DWORD pid = 0;
        GetWindowThreadProcessId(window, &pid);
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

}  // namespace wt
