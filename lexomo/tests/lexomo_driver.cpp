/*
 * Implements Trainer, which gives each test its own trainer: a temporary working directory with
 * the program and both DLLs, settings in lexomo.ini in the Windows directory, and the process
 * started in that directory. Settings are read and written with IniRead and IniWrite on that file.
 * Windows are found by title within the program's process id, and buttons are pressed by sending
 * WM_COMMAND. The status bar helpers receive texts and edges through a RemoteBuffer tied to the
 * bar, because SB_GETTEXTA and SB_GETPARTS write through a pointer.
 */
#include "lexomo/tests/lexomo_driver.h"

#include <commctrl.h>

#include <stdexcept>

namespace lexomo_test {

Trainer::Trainer() {
    // The harness's main holds the desktop for the whole run (wt::ClaimDesktop).
    wt::RemoveFile(wt::WindowsDir() + "\\lexomo.ini");
    for (const char* file : {"lexomo.exe", "DIB_DLL.dll", "CONV_GIF.dll"}) dir_.Copy(wt::BinPath(file));
    // Quiet, predictable defaults; each test sets what it is about.
    Set("Sound", "0");
    Set("Zuf\xE4llig", "0");
    Set("Wiederholungen", "1");
    Set("Hintergrundbild", "");
    // Both sets' menu entries hold kExerciseTitle, the title the tests wait for when an exercise
    // opens.
    Ini("Menues", "Men101", kExerciseTitle);
    Ini("Menues", "Men102", kExerciseTitle);
}

Trainer::~Trainer() {
    // Closed the way a user closes it: a killed process can leave Wine's display connection
    // in a state that fails the next program's first window.
    if (program_ && frame_ && IsWindow(frame_)) {
        wt::Post(frame_, WM_CLOSE);
        program_->WaitExit(5000);
    }
    program_.reset();
    // Deleted so that the next test starts without these settings.
    wt::RemoveFile(wt::WindowsDir() + "\\lexomo.ini");
}

std::string Trainer::Get(const std::string& key) const {
    // "<missing>" lets the tests tell a key that was never written apart from any value.
    return wt::IniRead("lexomo.ini", "Parameter", key, "<missing>");
}

void Trainer::Ini(const std::string& section, const std::string& key, const std::string& value) {
    wt::IniWrite("lexomo.ini", section, key, value);
}

void Trainer::UseSet(const std::string& setKey, const std::string& fileName,
                     const std::string& contents) {
    dir_.Write(fileName, contents);
    // The value is the file name followed by ",Test"; BibTypen 1 is the default, and a test may
    // overwrite it afterwards.
    Ini("Dateien", setKey, fileName + ",Test");
    Ini("BibTypen", setKey, "1");
}

HWND Trainer::Start() {
    program_.emplace(wt::Program::Start(dir_.File("lexomo.exe"), "", dir_.Path()));
    frame_ = wt::WaitForWindow(kFrameTitle, program_->Pid());
    if (frame_) wt::Handled(frame_);
    return frame_;
}

HWND Trainer::WaitFor(const std::string& title, int timeoutMs) const {
    return wt::WaitForDialog(title, program_->Pid(), timeoutMs);
}

bool Trainer::Appears(const std::string& title, int timeoutMs) const {
    return WaitFor(title, timeoutMs) != nullptr;
}

void Trainer::Answer(HWND exercise, const std::string& text) const {
    wt::SetText(wt::Control(exercise, IDC_EXERCISE_ANSWER), text);
    PressButton(exercise, IDOK);
}

void Trainer::PressButton(HWND window, int id) const {
    // As a click of the button: the owner-drawn buttons send their command.
    wt::Deliver(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                reinterpret_cast<LPARAM>(wt::Control(window, id)));
}

bool Trainer::Close(HWND dialog, int id) const {
    // The watch on the dialog is set up before the press, so an end that comes right after the
    // click is still seen.
    const wt::DialogEnd end(dialog);
    PressButton(dialog, id);
    return end.Wait();
}

void Trainer::Screenshot(const std::string& name) const { wt::ScreenshotOf(*program_, name); }

HWND StatusBarOf(HWND frame) {
    std::vector<HWND> bars = wt::Children(frame, STATUSCLASSNAMEA);
    // nullptr both for no bar and for several bars.
    return bars.size() == 1 ? bars[0] : nullptr;
}

std::vector<std::string> StatusTexts(HWND bar) {
    std::vector<std::string> texts;
    // SB_GETPARTS with a zero count and no array returns the number of parts.
    const int parts = static_cast<int>(wt::Send(bar, SB_GETPARTS, 0, 0));
    RemoteBuffer buffer(bar, 1024);
    for (int i = 0; i < parts; ++i) {
        wt::Send(bar, SB_GETTEXTA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer.Address()));
        char text[1024] = {};
        // Reads at most 1023 bytes into a zeroed array, so the text stays terminated.
        buffer.Read(text, sizeof text - 1);
        texts.emplace_back(text);
    }
    return texts;
}

std::vector<int> StatusEdges(HWND bar) {
    const int parts = static_cast<int>(wt::Send(bar, SB_GETPARTS, 0, 0));
    RemoteBuffer buffer(bar, 64 * sizeof(int));
    // The second call fills the buffer with the right edge of each part.
    wt::Send(bar, SB_GETPARTS, static_cast<WPARAM>(parts), reinterpret_cast<LPARAM>(buffer.Address()));
    std::vector<int> edges(static_cast<std::size_t>(parts));
    buffer.Read(edges.data(), edges.size() * sizeof(int));
    return edges;
}

}  // namespace lexomo_test
