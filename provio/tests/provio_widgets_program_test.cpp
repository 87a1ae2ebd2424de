// The window components inside the real proverb program: the toolbar's pictures, its tooltips
// under real mouse moves, and the 3D look of the main window, on the shipped table.
#include "testing/harness/harness.h"
#include "provio/resources/resource.h"
#include "provio/tests/widgets_test_util.h"
#include "provio/widgets/widgets_core.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace provio_test {
namespace {

const char kMainTitle[] = "Provio f\xFCr Windows V1.0";

class WidgetsProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Wine's built-in stand-in for the 3D library does nothing; the program's own must load.
        wt::RegWrite("Software\\Wine\\DllOverrides", "ctl3d32", "native,builtin");
        ParkMouse();
        dir_.Copy(wt::BinPath("provio.dat"), "provio.dat");
        program_ = std::make_unique<wt::Program>(
            wt::Program::Start(wt::BinPath("provio.exe"), "", dir_.Path()));
        main_ = wt::WaitForWindow(kMainTitle, program_->Pid());
        ASSERT_NE(main_, nullptr);
        wt::Activate(main_);
        wt::Painted(main_);
    }
    void TearDown() override {
        if (HasFailure()) wt::Screenshot("provio_program_failure");
    }

    HWND Tooltip() const { return wt::Control(main_, IDC_TOOLTIP); }
    bool WaitForTooltip(const std::string& text, int timeoutMs) const {
        return wt::WaitUntil([&] { return Tooltip() != nullptr && wt::Text(Tooltip()) == text; },
                             timeoutMs);
    }

    wt::TempDir dir_;
    std::unique_ptr<wt::Program> program_;
    HWND main_ = nullptr;
};

TEST_F(WidgetsProgramTest, EveryButtonShowsItsPictureAndFindNextItsDisabledOne) {
    // clang-format off
    struct Button { int command; const char* file; } buttons[] = {
        {IDM_OPTIONS, "tool_options"}, {IDM_COPY, "tool_copy"},     {IDM_NEW, "tool_new"},
        {IDM_EDIT, "tool_edit"},    {IDM_FLAG, "tool_delete"},   {IDM_UNFLAG, "tool_activate"},
        {IDM_SEARCH, "tool_search"},  {IDM_FIND_NEXT, "tool_findnext_off"}, {IDM_NEXT_BOOKMARK, "tool_bookmark"},
        {IDM_PRINT, "tool_print"},   {IDM_COPYRIGHT, "tool_copyright"}, {IDM_HELP, "tool_help"},
    };
    // clang-format on
    for (const auto& b : buttons) {
        int width = 0, height = 0;
        std::vector<uint32_t> expected = ReadBitmap16(
            wt::SourcePath(std::string("provio/resources/art/") + b.file + ".bmp"), width, height);
        HWND button = wt::Control(main_, b.command);
        ASSERT_NE(button, nullptr) << b.command;
        RECT r = wt::WindowRect(button);
        EXPECT_EQ(r.right - r.left, width) << b.command;
        EXPECT_EQ(r.bottom - r.top, height) << b.command;
        EXPECT_TRUE(wt::PixelsBecome(r, expected)) << b.file;
    }
    EXPECT_FALSE(wt::IsEnabled(wt::Control(main_, IDM_FIND_NEXT)));
    wt::Screenshot("provio_program_main");
}

TEST_F(WidgetsProgramTest, TooltipsFollowTheMouseAlongTheToolbar) {
    HWND bookmark = wt::Control(main_, IDM_NEXT_BOOKMARK);
    // Timed from before the move: never less than the program's delay.
    const DWORD before = GetTickCount();
    MoveMouseToCentre(bookmark);
    ASSERT_TRUE(WaitForTooltip("Markieren", 3000));
    EXPECT_GE(static_cast<int>(GetTickCount() - before), provio::widgets::kShowDelayMs)
        << "shown before the one-second delay";
    RECT tip = InClientOf(main_, Tooltip());
    EXPECT_EQ(tip.left, wt::WindowRect(bookmark).left - wt::WindowRect(main_).left);
    EXPECT_EQ(tip.top, 32);
    // Painted, and then on the screen once Wine has copied it there.
    wt::Painted(Tooltip());
    EXPECT_TRUE(wt::WaitUntil([&] { return ClientPixel(Tooltip(), 2, 2) == kTooltipYellow; }))
        << std::hex << ClientPixel(Tooltip(), 2, 2);

    MoveMouseToCentre(wt::Control(main_, IDM_PRINT));
    ASSERT_TRUE(WaitForTooltip("Sprichw\xF6rter drucken", 400));
    wt::Painted(Tooltip());
    wt::Screenshot("provio_program_tooltip");

    // Pressing a button removes its tooltip (the copyright dialog opens meanwhile).
    HWND copyright = wt::Control(main_, IDM_COPYRIGHT);
    MoveMouseToCentre(copyright);
    ASSERT_TRUE(WaitForTooltip("Copyright", 400));
    RECT r = wt::ClientRect(copyright);
    wt::ClickAt(copyright, r.right / 2, r.bottom / 2);
    EXPECT_TRUE(wt::WaitUntil([&] { return Tooltip() == nullptr; }, 2000));
    ParkMouse();
    if (HWND dialog = wt::WaitForWindow(wt::WindowQuery{"", "#32770", program_->Pid()}, 3000)) {
        wt::Screenshot("provio_program_copyright");
        wt::PressKey(VK_ESCAPE);
        EXPECT_TRUE(wt::WaitForWindowGone(dialog));
    }
}

TEST_F(WidgetsProgramTest, ListsFramesAndStatusLineHaveTheSunkenLook) {
    for (int id : {IDC_LIST_ENGLISH, IDC_LIST_GERMAN}) {
        RECT list = InClientOf(main_, wt::Control(main_, id));
        EXPECT_TRUE(
            wt::ClientPixelBecomes(main_, list.left - 1, (list.top + list.bottom) / 2, kDarkGrey))
            << id;
        EXPECT_TRUE(wt::ClientPixelBecomes(main_, (list.left + list.right) / 2, list.top - 1, kDarkGrey))
            << id;
        EXPECT_TRUE(wt::ClientPixelBecomes(main_, (list.left + list.right) / 2, list.bottom, kWhite))
            << id;
        EXPECT_TRUE(wt::ClientPixelBecomes(main_, list.right, (list.top + list.bottom) / 2, kWhite))
            << id;
    }
    // The outer QX_3DBorder frame at 12, 41, 497 x 276: grey inside at top and left, white
    // just outside at right and bottom.
    EXPECT_TRUE(wt::ClientPixelBecomes(main_, 12, 100, kDarkGrey));
    EXPECT_TRUE(wt::ClientPixelBecomes(main_, 200, 41, kDarkGrey));
    EXPECT_TRUE(wt::ClientPixelBecomes(main_, 12 + 497, 100, kWhite));
    EXPECT_TRUE(wt::ClientPixelBecomes(main_, 200, 41 + 276, kWhite));
    // Toolbar band: white line along the top, grey along y = 33, light grey between.
    EXPECT_TRUE(wt::ClientPixelBecomes(main_, 400, 0, kWhite));
    EXPECT_TRUE(wt::ClientPixelBecomes(main_, 400, 33, kDarkGrey));
    EXPECT_TRUE(wt::ClientPixelBecomes(main_, 400, 20, kLightGrey));
    // Status separator: grey at client height - 22, white below it.
    RECT client = wt::ClientRect(main_);
    EXPECT_TRUE(wt::ClientPixelBecomes(main_, 200, client.bottom - 22, kDarkGrey));
    EXPECT_TRUE(wt::ClientPixelBecomes(main_, 200, client.bottom - 21, kWhite));
}

}  // namespace
}  // namespace provio_test
