// The trainer starts with both picture DLLs linked at load time and draws its background
// picture centred on grey.
#include "testing/harness/harness.h"
#include "testing/harness/class_style.h"
#include "lexomo/tests/lexomo_driver.h"

#include <commctrl.h>
#include <cctype>

#include <gtest/gtest.h>

#include <cstring>

namespace lexomo_test {
namespace {

constexpr const char* kTitle = "Lexomo f\xFCr Windows 95 V2.01";

class LexomoMainWindow : public ::testing::Test {
protected:
    void TearDown() override { wt::RemoveFile(wt::WindowsDir() + "\\lexomo.ini"); }

    // Starts the program beside its DLLs in a fresh directory holding the picture.
    HWND Start(const std::string& picture) {
        for (const char* file : {"lexomo.exe", "DIB_DLL.dll", "CONV_GIF.dll"})
            dir_.Copy(wt::BinPath(file));
        dir_.Copy(wt::SourcePath("lexomo/tests/fixtures/" + picture));
        wt::IniWrite("lexomo.ini", "Parameter", "Hintergrundbild", picture);
        program_.emplace(wt::Program::Start(dir_.File("lexomo.exe"), "", dir_.Path()));
        HWND frame = wt::WaitForWindow(kTitle, program_->Pid());
        if (frame) wt::Painted(frame);
        return frame;
    }

    wt::TempDir dir_;
    std::optional<wt::Program> program_;
};

TEST_F(LexomoMainWindow, DrawsABmpOrGifBackgroundCentredOnGrey) {
    for (const char* picture : {"q8.bmp", "qi.gif"}) {
        SCOPED_TRACE(picture);
        HWND frame = Start(picture);
        ASSERT_TRUE(frame);
        EXPECT_TRUE(IsZoomed(frame));
        // Redrawn whole when sized, so that the picture stays centred.
        EXPECT_EQ(wt::ClassStyleOf(frame), (wt::ClassStyle{CS_HREDRAW | CS_VREDRAW, 0}));
        RECT client = wt::ClientRect(frame);
        POINT origin = {0, 0};
        ClientToScreen(frame, &origin);
        const int left = origin.x + (client.right - 33) / 2;
        const int top = origin.y + (client.bottom - 21) / 2;
        RECT area = {left - 2, top - 2, left + 35, top + 23};
        const int width = area.right - area.left;
        std::vector<uint32_t> pixels;
        auto at = [&](int x, int y) {
            return pixels[static_cast<std::size_t>((y + 2) * width + x + 2)];
        };
        // The picture's four corners and the grey around it, once on the screen.
        pixels = wt::WaitForPixels(area, [&](const std::vector<uint32_t>& p) {
            pixels = p;
            return at(-1, -1) == 0x808080u && at(4, 4) == 0xFF0000u && at(28, 4) == 0x00FF00u &&
                   at(4, 16) == 0x0000FFu && at(28, 16) == 0xFFFFFFu && at(33, 21) == 0x808080u;
        });
        EXPECT_EQ(at(-1, -1), 0x808080u);  // grey around the picture
        EXPECT_EQ(at(4, 4), 0xFF0000u);
        EXPECT_EQ(at(28, 4), 0x00FF00u);
        EXPECT_EQ(at(4, 16), 0x0000FFu);
        EXPECT_EQ(at(28, 16), 0xFFFFFFu);
        EXPECT_EQ(at(33, 21), 0x808080u);
        if (HasFailure()) wt::Screenshot("lexomo-main-window");
        program_.reset();
    }
}

TEST_F(LexomoMainWindow, MissingPictureLeavesPlainGrey) {
    HWND frame = Start("q24.bmp");
    ASSERT_TRUE(frame);
    wt::IniWrite("lexomo.ini", "Parameter", "Hintergrundbild", "fehlt.bmp");
    InvalidateRect(frame, nullptr, TRUE);
    wt::Painted(frame);
    RECT client = wt::ClientRect(frame);
    POINT centre = {client.right / 2, client.bottom / 2};
    ClientToScreen(frame, &centre);
    RECT area = {centre.x - 20, centre.y - 12, centre.x + 20, centre.y + 12};
    // Painted, and then on the screen once Wine has copied it there.
    EXPECT_TRUE(
        wt::PixelsBecome(area, std::vector<uint32_t>(static_cast<std::size_t>(40 * 24), 0x808080u)));
}

TEST_F(LexomoMainWindow, FirstStartInstallsThePreparedSettings) {
    const std::string prepared = wt::SourcePath("lexomo/data/lexomo.ini");
    dir_.Copy(prepared);
    wt::RemoveFile(wt::WindowsDir() + "\\lexomo.ini");
    for (const char* file : {"lexomo.exe", "DIB_DLL.dll", "CONV_GIF.dll"}) dir_.Copy(wt::BinPath(file));
    program_.emplace(wt::Program::Start(dir_.File("lexomo.exe"), "", dir_.Path()));
    ASSERT_TRUE(wt::WaitForWindow(kTitle, program_->Pid()));
    EXPECT_EQ(wt::ReadWholeFile(wt::WindowsDir() + "\\lexomo.ini"), wt::ReadWholeFile(prepared));
    EXPECT_EQ(wt::IniRead("lexomo.ini", "Menues", "Men301"), "\xE4 oder e ?");
    program_.reset();

    // A later start keeps the settings in use.
    wt::IniWrite("lexomo.ini", "Parameter", "Aufgaben", "3");
    program_.emplace(wt::Program::Start(dir_.File("lexomo.exe"), "", dir_.Path()));
    ASSERT_TRUE(wt::WaitForWindow(kTitle, program_->Pid()));
    EXPECT_EQ(wt::IniRead("lexomo.ini", "Parameter", "Aufgaben"), "3");
}

bool Matches(const std::string& text, const char* pattern) {
    if (text.size() != std::strlen(pattern)) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (pattern[i] == '9' ? !std::isdigit(static_cast<unsigned char>(text[i]))
                              : text[i] != pattern[i])
            return false;
    }
    return true;
}

TEST(LexomoStatusBar, ShowsDateAndTimeAndWidensPaneZeroWhileAMenuIsOpen) {
    Trainer trainer;
    HWND frame = trainer.Start();
    ASSERT_TRUE(frame);
    HWND bar = StatusBarOf(frame);
    ASSERT_TRUE(bar);
    std::vector<std::string> texts = StatusTexts(bar);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Drücken Sie F1, um Hilfe zu erhalten.");
    EXPECT_TRUE(Matches(texts[1], "99/99/99")) << texts[1];
    EXPECT_TRUE(Matches(texts[2], "99:99:99")) << texts[2];
    const std::string first = texts[2];
    EXPECT_TRUE(wt::WaitUntil([&] { return StatusTexts(bar)[2] != first; }, 3000));

    const int width = wt::ClientRect(bar).right;
    std::vector<int> edges = StatusEdges(bar);
    ASSERT_EQ(edges.size(), 3u);
    EXPECT_LT(edges[0], width);
    EXPECT_GT(edges[0], width / 2);

    wt::Activate(frame);
    wt::PressKey('U', false, false, true);  // "&Unser Tag" opens with its first entry
    EXPECT_TRUE(wt::WaitUntil([&] { return StatusEdges(bar)[0] == 16384; }, 3000));
    EXPECT_EQ(StatusTexts(bar)[0],
              "Üben den Grundwortschatzes der ersten Klasse Grundschule");
    wt::PressKey(VK_ESCAPE);
    wt::PressKey(VK_ESCAPE);
    EXPECT_TRUE(wt::WaitUntil([&] { return StatusEdges(bar)[0] < width; }, 3000));
    EXPECT_EQ(StatusTexts(bar)[0], "Drücken Sie F1, um Hilfe zu erhalten.");
}

// A highlighted submenu is no command: pane 0 shows the idle text, not an empty pane.
TEST(LexomoStatusBar, AHighlightedSubmenuShowsTheIdleText) {
    Trainer trainer;
    HWND frame = trainer.Start();
    ASSERT_TRUE(frame);
    HWND bar = StatusBarOf(frame);
    ASSERT_TRUE(bar);
    auto paneZeroShows = [bar](const std::string& text) {
        return wt::WaitUntil([&] { return StatusTexts(bar)[0] == text; }, 3000);
    };

    // "&Unser Tag" opens; eight steps to the right, past "&Klassiker" and the six lessons, open
    // "Reform" on its first entry.
    wt::Activate(frame);
    wt::PressKey('U', false, false, true);
    ASSERT_TRUE(paneZeroShows("Üben den Grundwortschatzes der ersten Klasse Grundschule"));
    for (int step = 0; step < 8; ++step) wt::PressKey(VK_RIGHT);
    ASSERT_TRUE(paneZeroShows("Auszug der wichtigsten neuen Rechtschreibregeln"));
    wt::PressKey(VK_DOWN);  // over the separator to "Wortliste"
    ASSERT_TRUE(paneZeroShows("Liste mit über 1000 Wörten neue Schreibweise"));
    wt::PressKey(VK_DOWN);  // the submenu "Üben", highlighted and closed
    EXPECT_TRUE(paneZeroShows("Drücken Sie F1, um Hilfe zu erhalten."))
        << "pane 0 shows \"" << StatusTexts(bar)[0] << "\"";
    wt::PressKey(VK_RIGHT);  // the submenu opens on its first set, "A-C"
    EXPECT_TRUE(paneZeroShows("Üben der Wörter mit den Anfangsbuchstaben A,B,C"));
    if (HasFailure()) wt::Screenshot("lexomo-submenu-prompt");
    for (int close = 0; close < 3; ++close) wt::PressKey(VK_ESCAPE);
    EXPECT_TRUE(paneZeroShows("Drücken Sie F1, um Hilfe zu erhalten."));
}

// "Statusleiste" hides the bar and shows it again.
TEST(LexomoStatusBar, TheMenuCommandHidesAndShowsTheBar) {
    Trainer trainer;
    HWND frame = trainer.Start();
    ASSERT_TRUE(frame);
    HWND bar = StatusBarOf(frame);
    ASSERT_TRUE(bar);
    EXPECT_TRUE(IsWindowVisible(bar));
    wt::Command(frame, ID_VIEW_STATUS_BAR);
    EXPECT_TRUE(wt::WaitUntil([&] { return !IsWindowVisible(bar); }, 3000));
    wt::Command(frame, ID_VIEW_STATUS_BAR);
    EXPECT_TRUE(wt::WaitUntil([&] { return IsWindowVisible(bar) != FALSE; }, 3000));
}

TEST(LexomoHelp, F1OpensTheHelpFileBesideTheProgram) {
    Trainer trainer;
    HWND frame = trainer.Start();
    ASSERT_TRUE(frame);
    wt::Activate(frame);
    wt::PressKey(VK_F1);
    // No help file is shipped here: the help program names the file it looked for.
    wt::WindowQuery query;
    query.className = "#32770";
    HWND report = nullptr;
    ASSERT_TRUE(wt::WaitUntil([&] {
        for (HWND box : wt::FindWindows(query)) {
            if (wt::MessageBoxText(box).find("lexomo.hlp") != std::string::npos) report = box;
        }
        return report != nullptr;
    }));
    const std::string said = wt::MessageBoxText(report);
    std::string path = trainer.Dir().File("lexomo.hlp");
    std::string flat;
    for (char c : said)
        if (c != '\n' && c != '\r') flat += c;
    EXPECT_NE(flat.find(path), std::string::npos) << said;
}

}  // namespace
}  // namespace lexomo_test
