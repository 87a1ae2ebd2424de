// Every law of the table, stepped through in the running viewer: the labels show exactly the
// program's entry, the window takes the layout the core chooses, and no text is cut off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "quirkle/tests/quirkle_driver.h"
#include "quirkle/resources/resource.h"

namespace quirkle_test {
namespace {

// The height a label needs for its text, measured with the font the viewer uses.
int NeededHeight(const std::string& text, int width, double points, bool bold) {
    HDC screen = GetDC(nullptr);
    HFONT font = CreateFontA(-static_cast<int>(std::lround(points * 96 / 72.0)), 0, 0, 0,
                             bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, 0, 0,
                             DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif");
    HGDIOBJ old = SelectObject(screen, font);
    RECT r = {0, 0, width, 0};
    DrawTextA(screen, text.c_str(), static_cast<int>(text.size()), &r,
              DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(screen, old);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
    return r.bottom;
}

// The display text without the trailing line breaks of a law without extra part.
std::string VisiblePart(std::string text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
    return text;
}

TEST(QuirkleLawsTest, EveryLawIsShownWholeInTheLayoutItCallsFor) {
    ClearSettings();
    wt::TempDir dir;
    Viewer viewer = StartViewer(dir);
    ASSERT_NE(viewer.window, nullptr);
    quirkle::FormGeometry geometry = ExpectedGeometry(*LawFromProgram(1), quirkle::DesignGeometry());
    int shown = 0;
    for (int number = 1; number <= 334; ++number) {
        std::optional<ShownLaw> law = LawFromProgram(number);
        if (number == 277) {
            EXPECT_FALSE(law.has_value());
            continue;
        }
        ASSERT_TRUE(law.has_value()) << "law " << number;
        if (number > 1) {
            geometry = ExpectedGeometry(*law, geometry);
            wt::Send(viewer.window, WM_COMMAND, IDM_FILE_NEXT_LAW);
        }
        ++shown;
        ShownLaw onScreen = LawOnScreen(viewer.window);
        EXPECT_EQ(onScreen.name, law->name) << "law " << number;
        EXPECT_EQ(onScreen.display, law->display) << "law " << number;

        RECT window = wt::WindowRect(viewer.window);
        EXPECT_EQ(Width(window) * 15, geometry.width) << "law " << number;
        EXPECT_EQ(Height(window) * 15, geometry.height) << "law " << number;
        RECT name = PlaceInClient(viewer.window, LawName(viewer.window));
        RECT text = PlaceInClient(viewer.window, LawText(viewer.window));
        EXPECT_EQ(name.left * 15, geometry.lawName.left) << "law " << number;
        EXPECT_EQ(name.top * 15, geometry.lawName.top) << "law " << number;
        EXPECT_EQ(text.left * 15, geometry.lawText.left) << "law " << number;
        // The text label has its layout's height, or grows toward the Exit button when its
        // text needs more.
        const int needed = NeededHeight(VisiblePart(law->display), Width(text),
                                        geometry.lawTextFont.points, geometry.lawTextFont.bold);
        const int room = PlaceInClient(viewer.window, ExitButton(viewer.window)).top - text.top;
        EXPECT_EQ(Height(text), std::max(geometry.lawText.height / 15, std::min(needed, room)))
            << "law " << number;

        EXPECT_LE(NeededHeight(law->name, Width(name), 13.5, true), Height(name))
            << "the name of law " << number << " is cut off: " << law->name;
        EXPECT_LE(NeededHeight(VisiblePart(law->display), Width(text), geometry.lawTextFont.points,
                               geometry.lawTextFont.bold),
                  Height(text))
            << "the text of law " << number << " is cut off: " << law->display;
        // The text stays clear of the Exit button below it.
        RECT exit = PlaceInClient(viewer.window, ExitButton(viewer.window));
        EXPECT_LE(text.top + NeededHeight(VisiblePart(law->display), Width(text),
                                          geometry.lawTextFont.points, geometry.lawTextFont.bold),
                  exit.top + 2)
            << "law " << number;
    }
    EXPECT_EQ(shown, 333);
    // One more step wraps to the first law; one back from it shows the last.
    wt::Send(viewer.window, WM_COMMAND, IDM_FILE_NEXT_LAW);
    EXPECT_EQ(LawOnScreen(viewer.window).name, "Quirkle's Law #1");
    wt::Send(viewer.window, WM_COMMAND, IDM_FILE_PREVIOUS);
    EXPECT_EQ(LawOnScreen(viewer.window).name, LawFromProgram(334)->name);
    EXPECT_TRUE(CloseViewer(viewer));
    ClearSettings();
}

TEST(QuirkleLawsTest, TheProgramHoldsTheThreeEntryFormsWithBareLineFeeds) {
    std::optional<ShownLaw> programming = LawFromProgram(156);
    ASSERT_TRUE(programming.has_value());
    EXPECT_EQ(programming->name, "Laws of Programming #3");
    EXPECT_EQ(programming->display,
              "The subtlest bugs cause the greatest damage and problems.\r\n\r\n Corollary:\n"
              "A subtle bug will modify storage thereby masquerading as some other problem.");
    std::optional<ShownLaw> nameless = LawFromProgram(192);
    ASSERT_TRUE(nameless.has_value());
    EXPECT_EQ(nameless->name, "");
    EXPECT_EQ(nameless->display,
              "Help a man when he is in trouble and he will remember you when he is in trouble "
              "again.\r\n\r\n");
}

TEST(QuirkleLawsTest, PreviousFrom278ReachesTheMissingLawAndSkipsItForward) {
    ClearSettings();
    Store("Law Number", "277");  // the start shows 278
    wt::TempDir dir;
    Viewer viewer = StartViewer(dir);
    ASSERT_NE(viewer.window, nullptr);
    EXPECT_EQ(LawOnScreen(viewer.window).name, LawFromProgram(278)->name);
    wt::Send(viewer.window, WM_COMMAND, IDM_FILE_PREVIOUS);
    EXPECT_EQ(LawOnScreen(viewer.window).name, LawFromProgram(278)->name);
    EXPECT_EQ(Stored("Law Number"), "278");
    EXPECT_TRUE(CloseViewer(viewer));
    ClearSettings();
}

}  // namespace
}  // namespace quirkle_test
