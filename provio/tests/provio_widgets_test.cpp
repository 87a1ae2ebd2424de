// The window components and CTL3D32.DLL in a running program: tooltips after the delay,
// menu help texts, the progress bar, dialog placement, button pictures and the 3D look.
#include "testing/harness/harness.h"
#include "provio/resources/resource.h"
#include "provio/widgets/demo/widgets_demo.h"
#include "provio/widgets/widgets_core.h"
#include "provio/tests/widgets_test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace provio_test {
namespace {

const char kDemoTitle[] = "Komponentenprobe";

class WidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Wine has a built-in stand-in for this library that does nothing; ours must win.
        wt::RegWrite("Software\\Wine\\DllOverrides", "ctl3d32", "native,builtin");
        ParkMouse();
        program_ = std::make_unique<wt::Program>(
            wt::Program::Start(wt::BinPath("provio_widgets_demo.exe"), "", dir_.Path()));
        main_ = wt::WaitForWindow(kDemoTitle, program_->Pid());
        ASSERT_NE(main_, nullptr);
        wt::Activate(main_);
        wt::Painted(main_);
    }
    void TearDown() override {
        if (HasFailure()) wt::Screenshot("provio_widgets_failure");
    }

    HWND Tooltip() const { return wt::Control(main_, IDC_TOOLTIP); }
    bool TooltipShows(const char* text) const {
        return Tooltip() != nullptr && wt::Text(Tooltip()) == text;
    }
    // Waits for a button's tip. On a loaded machine a pointer move can reach the program
    // late; one more arrival over the button (as a hand would make) is allowed.
    bool WaitForTooltip(HWND button, const char* text) const {
        if (wt::WaitUntil([&] { return TooltipShows(text); }, 3000)) return true;
        MoveMouseToCentre(button);
        return wt::WaitUntil([&] { return TooltipShows(text); }, 5000);
    }
    // Moves the pointer onto the button and measures how long its tip takes to show, from
    // before the move, so never less than the program's delay; -1 when it does not show.
    int TooltipDelayMs(HWND button, const char* text) const {
        const DWORD before = GetTickCount();
        MoveMouseToCentre(button);
        if (!WaitForTooltip(button, text)) return -1;
        return static_cast<int>(GetTickCount() - before);
    }
    HWND StatusText() const { return ChildAtX(main_, "Static", 10); }
    // The toolbar's quick flag: set once a tip has shown, dropped by the reset timer.
    bool Quick() const { return wt::Send(main_, DEMO_MSG_TOOLTIPS_QUICK) != 0; }
    // Measures from before the move off the buttons onto the control until the reset timer
    // has dropped the quick flag, so never less than the program's reset delay; -1 when the
    // flag stays.
    int QuickDropMs(HWND offTheButtons) const {
        const DWORD before = GetTickCount();
        MoveMouseToCentre(offTheButtons);
        if (!wt::WaitUntil([&] { return !Quick(); }, 5000)) return -1;
        return static_cast<int>(GetTickCount() - before);
    }

    wt::TempDir dir_;
    std::unique_ptr<wt::Program> program_;
    HWND main_ = nullptr;
};

TEST_F(WidgetsTest, TooltipAppearsAfterTheDelayBelowTheToolbarAndNeighboursAtOnce) {
    HWND list = wt::Control(main_, DEMO_LIST);
    MoveMouseToCentre(list);
    ASSERT_FALSE(Quick()) << "quick before any tip";
    HWND copy = wt::Control(main_, IDM_COPY);
    const int delay = TooltipDelayMs(copy, "Zwischenablage");
    ASSERT_NE(delay, -1) << "no tip";
    EXPECT_GE(delay, provio::widgets::kShowDelayMs) << "shown before the one-second delay";
    EXPECT_TRUE(Quick());
    HWND tip = Tooltip();
    RECT tipRect = InClientOf(main_, tip);
    EXPECT_EQ(tipRect.left, wt::WindowRect(copy).left - wt::WindowRect(main_).left);
    EXPECT_EQ(tipRect.top, 32);
    EXPECT_EQ(tipRect.bottom - tipRect.top, 16);
    wt::Painted(tip);
    EXPECT_TRUE(wt::ClientPixelBecomes(tip, 2, 2, kTooltipYellow));
    wt::Screenshot("provio_widgets_tooltip");

    // The neighbour's tip follows at once while the quick flag is set.
    MoveMouseToCentre(wt::Control(main_, IDM_NEW));
    ASSERT_TRUE(wt::WaitUntil(
        [&] { return Tooltip() != nullptr && wt::Text(Tooltip()) == "Neues Sprichwort"; }, 400));

    // Half a second off the buttons restores the delay.
    const int drop = QuickDropMs(list);
    ASSERT_NE(drop, -1) << "the quick flag outlived five seconds off the toolbar";
    EXPECT_GE(drop, provio::widgets::kResetDelayMs) << "the quick flag dropped early";
    EXPECT_EQ(Tooltip(), nullptr);
    HWND search = wt::Control(main_, IDM_SEARCH);
    const int again = TooltipDelayMs(search, "Suchen");
    ASSERT_NE(again, -1) << "no tip";
    EXPECT_GE(again, provio::widgets::kShowDelayMs)
        << "the quick flag outlived half a second off the toolbar";
}

TEST_F(WidgetsTest, PressingAButtonRemovesItsTooltipAndRunsTheCommand) {
    HWND help = wt::Control(main_, IDM_HELP);
    MoveMouseToCentre(help);
    ASSERT_TRUE(WaitForTooltip(help, "Hilfe"));
    RECT r = wt::ClientRect(help);
    wt::ClickAt(help, r.right / 2, r.bottom / 2);
    EXPECT_TRUE(wt::WaitUntil([&] { return Tooltip() == nullptr; }, 2000));
    EXPECT_TRUE(wt::WaitUntil([&] { return wt::Text(StatusText()) == "Befehl 1020"; }, 2000))
        << wt::Text(StatusText());
}

TEST_F(WidgetsTest, ButtonsShowTheirPicturesAndFindNextItsDisabledOne) {
    int width = 0, height = 0;
    std::vector<uint32_t> options =
        ReadBitmap16(wt::SourcePath("provio/resources/art/tool_options.bmp"), width, height);
    ASSERT_EQ(width, 25);
    ASSERT_EQ(height, 22);
    HWND button = wt::Control(main_, IDM_OPTIONS);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(wt::PixelsBecome(wt::WindowRect(button), options));

    std::vector<uint32_t> disabled =
        ReadBitmap16(wt::SourcePath("provio/resources/art/tool_findnext_off.bmp"), width, height);
    HWND findNext = wt::Control(main_, IDM_FIND_NEXT);
    EXPECT_FALSE(wt::IsEnabled(findNext));
    EXPECT_TRUE(wt::PixelsBecome(wt::WindowRect(findNext), disabled));
    // The enabled search button shows its aqua lens; the disabled find next has no colour.
    const auto aqua = [](const std::vector<uint32_t>& p) {
        return std::count(p.begin(), p.end(), kAqua);
    };
    EXPECT_NE(aqua(wt::WaitForPixels(wt::WindowRect(wt::Control(main_, IDM_SEARCH)),
                                     [&](const std::vector<uint32_t>& p) { return aqua(p) != 0; })),
              0);
    EXPECT_EQ(std::count(disabled.begin(), disabled.end(), kAqua), 0);
}

TEST_F(WidgetsTest, MovingThroughTheMenuShowsTheItemsText) {
    HWND status = StatusText();
    ASSERT_NE(status, nullptr);
    wt::PressKey('D', false, false, true);
    EXPECT_TRUE(wt::WaitUntil([&] { return wt::Text(status) == "Programm Optionen setzen"; }, 3000))
        << wt::Text(status);
    wt::PressKey(VK_DOWN);  // "Optionen jetzt speichern" has no text: cleared
    EXPECT_TRUE(wt::WaitUntil([&] { return wt::Text(status).empty(); }, 3000)) << wt::Text(status);
    wt::PressKey(VK_DOWN);  // over the separator to "Beenden"
    EXPECT_TRUE(wt::WaitUntil([&] { return wt::Text(status) == "Programm beenden"; }, 3000))
        << wt::Text(status);
    wt::Screenshot("provio_widgets_menu");
    wt::PressKey(VK_ESCAPE);
    wt::PressKey(VK_ESCAPE);
    EXPECT_TRUE(wt::WaitUntil([&] { return wt::Text(status).empty(); }, 3000)) << wt::Text(status);
}

TEST_F(WidgetsTest, ProgressBarSplitsThePanel) {
    HWND panel = ChildAtX(main_, "QX_3DBorder", 410);
    ASSERT_NE(panel, nullptr);
    // clang-format off
    struct Case { int command; uint32_t at10, at60, at100; } cases[] = {
        {DEMO_CMD_PROGRESS_HALF, kDarkGrey, kLightGrey, kLightGrey},  // dark up to x = 52
        {DEMO_CMD_PROGRESS_FULL, kDarkGrey, kDarkGrey, kDarkGrey},
        {DEMO_CMD_PROGRESS_EMPTY, kLightGrey, kLightGrey, kLightGrey},
    };
    // clang-format on
    for (const auto& c : cases) {
        wt::Command(main_, c.command);
        EXPECT_TRUE(wt::WaitUntil(
            [&] {
                return ClientPixel(panel, 10, 8) == c.at10 && ClientPixel(panel, 60, 8) == c.at60 &&
                       ClientPixel(panel, 100, 8) == c.at100;
            },
            3000))
            << c.command << ": " << std::hex << ClientPixel(panel, 10, 8) << " " << ClientPixel(panel, 60, 8)
            << " " << ClientPixel(panel, 100, 8);
    }
    wt::Command(main_, DEMO_CMD_PROGRESS_HALF);
    EXPECT_TRUE(wt::WaitUntil(
        [&] { return ClientPixel(panel, 51, 8) == kDarkGrey && ClientPixel(panel, 54, 8) == kLightGrey; },
        3000))
        << std::hex << ClientPixel(panel, 51, 8) << " " << ClientPixel(panel, 54, 8);
    // The panel's own frame: grey along its top-left, white just outside its bottom-right.
    EXPECT_TRUE(wt::ClientPixelBecomes(panel, 0, 0, kDarkGrey));
    RECT r = wt::ClientRect(panel);
    EXPECT_TRUE(wt::ClientPixelBecomes(panel, r.right, r.bottom, kWhite));
}

struct Placement {
    int command;
    int offset;
    bool owner;
};

TEST_F(WidgetsTest, PlaceDialogCentresBelowTheOwnersCaptionAndMenu) {
    const Placement cases[] = {
        {DEMO_CMD_DIALOG, 0, true},
        {DEMO_CMD_DIALOG_SEARCH, 80, true},
        {DEMO_CMD_DIALOG_NO_OWNER, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        wt::Command(main_, c.command);
        HWND dialog = wt::WaitForWindow("Dialogprobe", program_->Pid());
        ASSERT_NE(dialog, nullptr);
        RECT d = wt::WindowRect(dialog), m = wt::WindowRect(main_);
        int w = d.right - d.left, h = d.bottom - d.top;
        if (c.owner) {
            EXPECT_EQ(d.left, m.left + ((m.right - m.left) - w) / 2);
            EXPECT_EQ(d.top, m.top + GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU) +
                                 GetSystemMetrics(SM_CYFRAME) + c.offset);
        } else {
            EXPECT_EQ(d.left, (GetSystemMetrics(SM_CXSCREEN) - w) / 2);
            EXPECT_EQ(d.top, (GetSystemMetrics(SM_CYSCREEN) - h) / 2);
        }
        wt::Send(dialog, WM_COMMAND, IDCANCEL);
        ASSERT_TRUE(wt::WaitForWindowGone(dialog));
    }
}

TEST_F(WidgetsTest, PlaceDialogKeepsTheDialogOnTheScreen) {
    // The owner near the bottom-right corner: the dialog is pushed back to touch both edges.
    const int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
    SetWindowPos(main_, nullptr, cx - 300, cy - 120, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    wt::Handled(main_);
    wt::Command(main_, DEMO_CMD_DIALOG_SEARCH);
    HWND dialog = wt::WaitForWindow("Dialogprobe", program_->Pid());
    ASSERT_NE(dialog, nullptr);
    RECT d = wt::WindowRect(dialog);
    EXPECT_EQ(d.right, cx);
    EXPECT_EQ(d.bottom, cy);
    wt::Send(dialog, WM_COMMAND, IDCANCEL);
    ASSERT_TRUE(wt::WaitForWindowGone(dialog));
}

TEST_F(WidgetsTest, Ctl3dDressesDialogsGreyWithSunkenFrames) {
    EXPECT_EQ(ExportedNames(wt::BinPath("CTL3D32.dll")),
              (std::vector<std::string>{"Ctl3dAutoSubclass", "Ctl3dColorChange", "Ctl3dRegister",
                                        "Ctl3dSubclassDlg", "Ctl3dUnregister"}));

    wt::Command(main_, DEMO_CMD_DIALOG);
    HWND dialog = wt::WaitForWindow("Dialogprobe", program_->Pid());
    ASSERT_NE(dialog, nullptr);
    wt::Painted(dialog);
    wt::Screenshot("provio_widgets_dialog");
    // The dialog procedure leaves the colours alone: the grey comes from the library.
    EXPECT_TRUE(wt::ClientPixelBecomes(dialog, 3, 3, kLightGrey));
    HWND label = wt::Control(dialog, DEMO_DIALOG_LABEL);
    RECT labelRect = InClientOf(dialog, label);
    EXPECT_TRUE(wt::ClientPixelBecomes(dialog, labelRect.right - 1, labelRect.bottom - 1, kLightGrey));
    // Bordered edits and lists of a dialog already carry the system's sunken client edge.
    for (int id : {DEMO_DIALOG_EDIT, DEMO_DIALOG_LIST})
        EXPECT_TRUE(wt::ExStyleOf(wt::Control(dialog, id)) & WS_EX_CLIENTEDGE) << id;
    // The QX_3DBorder frame of the template: grey top-left, white outside bottom-right.
    RECT f = InClientOf(dialog, wt::Control(dialog, DEMO_DIALOG_FRAME));
    EXPECT_TRUE(wt::ClientPixelBecomes(dialog, f.left, f.top, kDarkGrey));
    EXPECT_TRUE(wt::ClientPixelBecomes(dialog, (f.left + f.right) / 2, f.top, kDarkGrey));
    EXPECT_TRUE(wt::ClientPixelBecomes(dialog, f.right, f.bottom, kWhite));
    EXPECT_TRUE(wt::ClientPixelBecomes(dialog, f.right, (f.top + f.bottom) / 2, kWhite));
    wt::Send(dialog, WM_COMMAND, IDCANCEL);
    EXPECT_TRUE(wt::WaitForWindowGone(dialog));

    // The main window's own bordered list gets a sunken frame through Ctl3dSubclassDlg: a
    // shadow one pixel outside along top and left, a light line along bottom and right. Where
    // the dialog was, Wine repaints when the X server reports the area uncovered, which may come
    // after the dialog is gone and the main window is idle: the frame is waited for.
    RECT list = InClientOf(main_, wt::Control(main_, DEMO_LIST));
    wt::Painted(main_);
    EXPECT_TRUE(wt::ClientPixelBecomes(main_, list.left - 1, list.top - 1, kDarkGrey));
    EXPECT_TRUE(wt::ClientPixelBecomes(main_, list.left - 1, (list.top + list.bottom) / 2, kDarkGrey));
    EXPECT_TRUE(wt::ClientPixelBecomes(main_, (list.left + list.right) / 2, list.top - 1, kDarkGrey));
    EXPECT_TRUE(wt::ClientPixelBecomes(main_, list.right, list.bottom, kWhite));
    EXPECT_TRUE(wt::ClientPixelBecomes(main_, (list.left + list.right) / 2, list.bottom, kWhite));
    EXPECT_TRUE(wt::ClientPixelBecomes(main_, list.right, (list.top + list.bottom) / 2, kWhite));
    wt::Screenshot("provio_widgets_main");
}

TEST_F(WidgetsTest, ClicksPassThroughA3DFrameToTheListInside) {
    // The frame around the list was created first, so it lies above the list.
    HWND list = wt::Control(main_, DEMO_LIST);
    ASSERT_EQ(wt::ListSelection(list), -1);
    wt::ClickAt(list, 40, 5);
    EXPECT_TRUE(wt::WaitUntil([&] { return wt::ListSelection(list) == 0; }, 2000));
}

TEST_F(WidgetsTest, Ctl3dGreysTheProgramsMessageBoxes) {
    wt::Command(main_, DEMO_CMD_MESSAGE);
    HWND box = wt::WaitForWindow("Fehler", program_->Pid());
    ASSERT_NE(box, nullptr);
    wt::Painted(box);
    wt::Screenshot("provio_widgets_message");
    EXPECT_TRUE(wt::ClientPixelBecomes(box, 2, 2, kLightGrey));
    wt::Send(box, WM_COMMAND, IDOK);
    EXPECT_TRUE(wt::WaitForWindowGone(box));
}

}  // namespace
}  // namespace provio_test
