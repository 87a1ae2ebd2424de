/*
 * Runs quirkle.exe for the tests and reads back what it holds and shows. Laws come from the
 * executable's own string table, through the same SplitEntry and DisplayText the program uses.
 * Settings go straight to the viewer's registry key, and controls are found by their resource ids.
 * AlwaysOnTopMarked opens the File menu with a key press and judges the check mark from screen
 * pixels, so the viewer must be running first.
 */
#include "quirkle/tests/quirkle_driver.h"

#include <gtest/gtest.h>

#include "quirkle/core/law_entry.h"
#include "quirkle/resources/resource.h"

namespace quirkle_test {

std::optional<ShownLaw> LawFromProgram(int number) {
    // The module is loaded once, as data only, and kept; the law number serves as the string id.
    static HMODULE program =
        LoadLibraryExA(wt::BinPath("quirkle.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    char buffer[1024] = {};
    // A missing id gives 0 and so no law; longer strings are cut to the 1024-byte buffer.
    int length = LoadStringA(program, static_cast<UINT>(number), buffer, sizeof buffer);
    if (length <= 0) return std::nullopt;
    std::optional<quirkle::LawParts> parts = quirkle::SplitEntry(std::string(buffer, length));
    if (!parts) return std::nullopt;
    return ShownLaw{parts->name, quirkle::DisplayText(*parts)};
}

std::string Stored(const std::string& name) {
    std::string value;
    if (!wt::RegRead(kSettingsKey, name, value)) return "";
    return value;
}

void Store(const std::string& name, const std::string& value) {
    wt::RegWrite(kSettingsKey, name, value);
}

// Deletes the whole Software\Quirkle tree, Last Session with it, so the next start finds no stored
// values.
void ClearSettings() { wt::RegDeleteKeyTree("Software\\Quirkle"); }

Viewer StartViewer(const wt::TempDir& dir, const std::string& exe) {
    Viewer viewer{wt::Program::Start(exe.empty() ? wt::BinPath("quirkle.exe") : exe, "", dir.Path()),
                  nullptr};
    // A null window after 20 seconds means no window with this title appeared for this process.
    viewer.window = wt::WaitForWindow(kTitle, viewer.program.Pid(), 20000);
    if (viewer.window) wt::Handled(viewer.window);
    return viewer;
}

bool CloseViewer(Viewer& viewer) {
    wt::Post(viewer.window, WM_SYSCOMMAND, SC_CLOSE, 0);
    return viewer.program.WaitExit(10000);
}

HWND LawName(HWND window) { return wt::Control(window, IDC_QUIRKLE_LAW_NAME); }
HWND LawText(HWND window) { return wt::Control(window, IDC_QUIRKLE_LAW_TEXT); }
HWND ExitButton(HWND window) { return wt::Control(window, IDC_QUIRKLE_EXIT); }

ShownLaw LawOnScreen(HWND window) { return {wt::Text(LawName(window)), wt::Text(LawText(window))}; }

RECT PlaceInClient(HWND parent, HWND child) {
    RECT r = wt::WindowRect(child);
    // The RECT is mapped as two corner points from screen coordinates into the parent's client
    // area.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }

std::string Describe(const RECT& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" +
           std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}

bool IsTopmost(HWND window) { return (wt::ExStyleOf(window) & WS_EX_TOPMOST) != 0; }

bool AlwaysOnTopMarked(HWND window) {
    wt::Activate(window);
    wt::PressKey('F', false, false, true);
    std::vector<HWND> popups;
    wt::WaitUntil(
        [&] {
            popups = wt::FindWindows({"", "#32768", 0});
            return !popups.empty();
        },
        3000);
    if (popups.empty()) {
        ADD_FAILURE() << "the File menu did not open";
        return false;
    }
    wt::Painted(popups.front());
    // The check mark stands left of the first item's text: pixels that differ from the
    // item's background there.
    RECT r = wt::WindowRect(popups.front());
    // Two colors differ when any 8-bit channel is more than 0x50 apart.
    auto differs = [](uint32_t a, uint32_t b) {
        for (int shift = 0; shift < 24; shift += 8) {
            int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
            if (d > 0x50 || d < -0x50) return true;
        }
        return false;
    };
    auto marks = [&](const std::vector<uint32_t>& pixels) {
        int n = 0;
        for (uint32_t pixel : pixels) n += differs(pixel, pixels.front());
        return n;
    };
    // The item's text on the screen first: the mark, or its absence, comes with it.
    const RECT text = {r.left + 20, r.top + 3, r.right - 3, r.top + 19};
    // The check-mark strip is captured only after at least four pixels of the item's text show, so
    // the menu has been drawn.
    if (!marks(wt::WaitForPixels(text, [&](const std::vector<uint32_t>& p) { return marks(p) >= 4; })))
        ADD_FAILURE() << "the File menu's first item is not on the screen";
    int marked = marks(wt::CapturePixels({r.left + 3, r.top + 3, r.left + 17, r.top + 19}));
    wt::Screenshot(marked >= 4 ? "quirkle-file-menu-checked" : "quirkle-file-menu-unchecked");
    wt::PressKey(VK_ESCAPE);
    wt::PressKey(VK_ESCAPE);
    if (!wt::WaitUntil([] { return wt::FindWindows({"", "#32768", 0}).empty(); }, 5000))
        ADD_FAILURE() << "the File menu stayed open";
    return marked >= 4;
}

quirkle::FormGeometry ExpectedGeometry(const ShownLaw& law, quirkle::FormGeometry before) {
    // `before` is a copy, so the caller's geometry is unchanged.
    quirkle::LayoutChoice choice = quirkle::ChooseLayouts(law.display.size(), law.name.size(), 15);
    quirkle::ApplyLayouts(before, choice, 15, 15);
    return before;
}

}  // namespace quirkle_test
