// TTrayIcon on its own, in this process: its hidden window, the shell's notifications turned
// into events, the tool tip's limit, and the icon coming and going with Active.
#include <gtest/gtest.h>

#include "jabster/tests/jabster_driver.h"
#include "jabster/ui/tray_icon.h"

namespace jabster_test {
namespace {

using jabster::ui::TMouseButton;
using jabster::ui::TTrayIcon;

class JabsterTrayIconComponent : public ::testing::Test {
protected:
    JabsterTrayIconComponent() {
        tray.OnClick = [this](TTrayIcon& sender) { clicks += &sender == &tray; };
        tray.OnDblClick = [this](TTrayIcon& sender) { doubleClicks += &sender == &tray; };
        tray.OnRightClick = [this](TTrayIcon&, TMouseButton button, unsigned shift, int, int) {
            rightClicks += button == TMouseButton::Right && shift == 0;
        };
    }

    void Notify(LPARAM mouse) { SendMessageA(tray.Handle(), kTrayCallback, 0, mouse); }

    HICON LoadJester() {
        return static_cast<HICON>(LoadImageA(nullptr,
                                             wt::SourcePath("jabster/resources/jabster.ico").c_str(),
                                             IMAGE_ICON, 32, 32, LR_LOADFROMFILE));
    }

    TTrayIcon tray{GetModuleHandleA(nullptr)};
    int clicks = 0, doubleClicks = 0, rightClicks = 0;
};

TEST_F(JabsterTrayIconComponent, TheHiddenWindowTurnsNotificationsIntoEvents) {
    ASSERT_NE(tray.Handle(), nullptr);
    EXPECT_FALSE(IsWindowVisible(tray.Handle()));
    EXPECT_FALSE(tray.Active());

    Notify(WM_LBUTTONUP);
    EXPECT_EQ(clicks, 1);
    // A double click: release, double click, release.
    Notify(WM_LBUTTONUP);
    Notify(WM_LBUTTONDBLCLK);
    Notify(WM_LBUTTONUP);
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(doubleClicks, 1);
    // With no menu a right click only fires OnRightClick.
    Notify(WM_RBUTTONUP);
    EXPECT_EQ(rightClicks, 1);
    // Presses, moves and the middle button fire nothing.
    for (LPARAM mouse : {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MOUSEMOVE, WM_MBUTTONUP, WM_RBUTTONDBLCLK})
        Notify(mouse);
    EXPECT_EQ(clicks + doubleClicks + rightClicks, 5);

    // With no handlers nothing happens either.
    tray.OnClick = nullptr;
    tray.OnRightClick = nullptr;
    Notify(WM_LBUTTONUP);
    Notify(WM_RBUTTONUP);
    EXPECT_EQ(clicks + rightClicks, 4);
}

TEST_F(JabsterTrayIconComponent, AToolTipIsCutTo62Characters) {
    tray.SetToolTip(std::string(62, 'x'));
    EXPECT_EQ(tray.ToolTip().size(), 62u);
    tray.SetToolTip(std::string(63, 'y'));
    EXPECT_EQ(tray.ToolTip(), std::string(62, 'y'));
    tray.SetToolTip("Jabbo!!!");
    EXPECT_EQ(tray.ToolTip(), "Jabbo!!!");
}

TEST_F(JabsterTrayIconComponent, ActiveAddsAndRemovesTheIconAndSoDoesDestruction) {
    const int before = JesterIcons();
    HICON jester = LoadJester();
    ASSERT_NE(jester, nullptr);
    tray.SetIcon(jester);  // inactive: kept for the next add
    tray.SetToolTip("component test");
    DestroyIcon(jester);  // the component keeps its own copy
    EXPECT_EQ(JesterIcons(), before);

    tray.SetActive(true);
    EXPECT_TRUE(wt::WaitUntil([&] { return JesterIcons() == before + 1; }, 3000));
    tray.SetActive(true);  // no change
    tray.SetActive(false);
    EXPECT_TRUE(wt::WaitUntil([&] { return JesterIcons() == before; }, 3000));

    {
        TTrayIcon second(GetModuleHandleA(nullptr));
        HICON icon = LoadJester();
        second.SetIcon(icon);
        DestroyIcon(icon);
        second.SetActive(true);
        EXPECT_TRUE(wt::WaitUntil([&] { return JesterIcons() == before + 1; }, 3000));
    }
    EXPECT_TRUE(wt::WaitUntil([&] { return JesterIcons() == before; }, 3000))
        << "destroying an active component left its icon";
}

}  // namespace
}  // namespace jabster_test
