// Drives quirkle.exe for the tests: a clean settings key, starting and closing the viewer, and
// the laws and layouts as the program itself holds them.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "testing/harness/harness.h"
#include "quirkle/core/layout.h"

namespace quirkle_test {

constexpr char kSettingsKey[] = "Software\\Quirkle\\Last Session";
constexpr char kTitle[] = "Quirkle 96";

// What a law looks like on screen: its name and the display text of the text label.
struct ShownLaw {
    std::string name;
    std::string display;
};

// The law as the program's string table holds it (read from quirkle.exe), or nullopt.
std::optional<ShownLaw> LawFromProgram(int number);

std::string Stored(const std::string& name);  // empty if the value is missing
void Store(const std::string& name, const std::string& value);
void ClearSettings();

// One run of the viewer; the window is ready once Start returned a non-null window.
struct Viewer {
    wt::Program program;
    HWND window = nullptr;
};
// Starts quirkle.exe from the build's bin/ (beside its help file), or from `exe`.
Viewer StartViewer(const wt::TempDir& dir, const std::string& exe = "");
// Closes through the close command and waits until the program has ended.
bool CloseViewer(Viewer& viewer);

HWND LawName(HWND window);
HWND LawText(HWND window);
HWND ExitButton(HWND window);
ShownLaw LawOnScreen(HWND window);

// A child's place in its parent's client area.
RECT PlaceInClient(HWND parent, HWND child);
int Width(const RECT& r);
std::string Describe(const RECT& r);  // "(left, top)-(right, bottom)" for failure messages
int Height(const RECT& r);
bool IsTopmost(HWND window);
// Whether "&Always on top" carries its check mark, seen in the opened File menu (the menu of
// another process cannot be read directly under Wine).
bool AlwaysOnTopMarked(HWND window);

// The layout the program should apply for a law, in pixels at 96 dpi.
quirkle::FormGeometry ExpectedGeometry(const ShownLaw& law, quirkle::FormGeometry before);

}  // namespace quirkle_test
