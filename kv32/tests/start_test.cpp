// The resident table's life: start minimised, its place on the screen, one instance only,
// command 999, the question before it leaves memory, its WIN.INI settings and the hot key.
#include <gtest/gtest.h>

#include "kv32/tests/table_session.h"
#include "testing/harness/class_style.h"

namespace kv32_test {
namespace {

using kv32_test::SettingRead;
using kv32_test::SettingWrite;

// Each test gets a temporary directory, which the table uses as its working directory. The
// SavedSection puts the WIN.INI section back when the test ends, so settings a test writes do not
// reach later tests.
class TableStart : public ::testing::Test {
protected:
    wt::TempDir dir;
    kv32_test::SavedSection section;

    // The work area leaves out the taskbar. The expected top and bottom positions and the centring
    // of dialogs are measured against it.
    static RECT WorkArea() {
        RECT work;
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
        return work;
    }
};

TEST_F(TableStart, StartsMinimisedAndComesUpCentredAtTheTopOrBottom) {
    kv32_test::Table table(dir);
    HWND window = table.Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(wt::Text(window), "Zeichentabelle");
    // The table starts minimised, but its window already exists, so it can be inspected before
    // Bring.
    EXPECT_TRUE(IsIconic(window));
    HMENU systemMenu = GetSystemMenu(window, FALSE);
    // GetMenuState answers -1 for an item that is not in the menu, so these two checks prove that
    // Maximise and Size were removed from the system menu.
    EXPECT_EQ(GetMenuState(systemMenu, SC_MAXIMIZE, MF_BYCOMMAND), static_cast<UINT>(-1));
    EXPECT_EQ(GetMenuState(systemMenu, SC_SIZE, MF_BYCOMMAND), static_cast<UINT>(-1));
    // Redrawn whole when sized; double clicks arrive (they deliver the character).
    EXPECT_EQ(wt::ClassStyleOf(window), (wt::ClassStyle{CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS, 0}));

    table.Bring();
    RECT work = WorkArea();
    // The expected left edge is half the full screen width (not the work area) minus half of the
    // 640-pixel width. For example, a 1024-pixel screen gives 512 − 320 = 192.
    int x = GetSystemMetrics(SM_CXSCREEN) / 2 - 320;
    RECT rect = wt::WindowRect(window);
    EXPECT_EQ(rect.left, x);
    EXPECT_EQ(rect.top, work.top);
    EXPECT_EQ(rect.right - rect.left, 640);
    EXPECT_EQ(rect.bottom - rect.top, 232);
    wt::Screenshot("kv32-restored");

    // Tab moves the table to the bottom of the work area, where its top is work.bottom − 232, and
    // a second Tab moves it back to the top. The left edge stays the same.
    wt::PressKey(VK_TAB);
    EXPECT_TRUE(wt::WaitUntil([&] { return wt::WindowRect(window).top == work.bottom - 232; }, 3000))
        << wt::WindowRect(window).top;
    EXPECT_EQ(wt::WindowRect(window).left, x);
    wt::PressKey(VK_TAB);
    EXPECT_TRUE(wt::WaitUntil([&] { return wt::WindowRect(window).top == work.top; }, 3000));

    // A drag of the border snaps back.
    SetWindowPos(window, nullptr, 0, 0, 300, 500, SWP_NOZORDER);
    // Only the size and the left edge are checked. SetWindowPos also moved the window to (0,0),
    // and the top is not compared here.
    EXPECT_TRUE(wt::WaitUntil(
        [&] {
            RECT r = wt::WindowRect(window);
            return r.right - r.left == 640 && r.bottom - r.top == 232 && r.left == x;
        },
        3000));

    // Escape minimises it again.
    wt::Activate(window);
    // The table is activated first, so the Escape keystroke goes to it.
    wt::PressKey(VK_ESCAPE);
    EXPECT_TRUE(wt::WaitUntil([&] { return IsIconic(window) != FALSE; }, 3000));
}

TEST_F(TableStart, ASecondStartBringsTheFirstForwardAndEndsWithZero) {
    kv32_test::Table table(dir);
    ASSERT_NE(table.Window(), nullptr);
    // The first instance must be minimised, so that a second start bringing it forward can be
    // seen.
    ASSERT_TRUE(IsIconic(table.Window()));
    wt::Program second = wt::Program::Start(wt::BinPath("kv32.exe"), "", dir.Path());
    ASSERT_TRUE(second.WaitExit(5000));
    EXPECT_EQ(second.ExitCode(), 0u);
    EXPECT_TRUE(wt::WaitUntil([&] { return !IsIconic(table.Window()); }, 3000));
    EXPECT_TRUE(table.Process().Running());
    wt::WindowQuery query;
    query.className = "clsKV32";
    // Exactly one window of the table's class may exist afterwards, counted across all processes.
    EXPECT_EQ(wt::FindWindows(query).size(), 1u);
}

TEST_F(TableStart, CommandNineNineNineEndsItAtOnceAndWritesTheSettings) {
    // The section is deleted so the table starts with its defaults; SavedSection still restores
    // the original section when the test ends.
    kv32_test::SectionDelete();
    kv32_test::Table table(dir);
    ASSERT_NE(table.Window(), nullptr);
    // A missing section gives the defaults: rich-text delivery on. (The menu's check mark
    // follows the box; Wine does not let another process read a program's menus.)
    EXPECT_TRUE(wt::IsChecked(wt::Control(table.Window(), IDC_FONT_INFO_BOX)));
    // Defaults are not written at start: the key stays absent until the table writes its settings
    // on unloading.
    EXPECT_EQ(SettingRead("RTF-Info"), "<absent>");
    // The default face "System" is no family under Wine: the first entry of the list stands in.
    std::vector<std::string> fonts = wt::ListItems(wt::Control(table.Window(), IDC_FONT_LIST));
    ASSERT_FALSE(fonts.empty());
    // An entry is the face name followed by a no-break space (0xA0) and a mark. Cutting at that
    // character leaves the face alone; an entry without one stays whole, because find returns
    // npos.
    std::string firstFace = fonts[0].substr(0, fonts[0].find('\xA0'));
    // Only neighbouring entries are compared, so this catches repeats that sit next to each other.
    for (size_t i = 1; i < fonts.size(); ++i)
        EXPECT_NE(fonts[i - 1], fonts[i]) << "one entry per family";
    bool systemListed = false;
    // Only an entry that is exactly "System", with no mark after it, counts.
    for (const std::string& entry : fonts) systemListed |= entry == "System";
    ASSERT_TRUE(table.Unload());
    EXPECT_EQ(table.Process().ExitCode(), 0u);
    EXPECT_EQ(SettingRead("RTF-Info"), "YES");
    // The face written is "System" when it was listed as a plain entry; otherwise it is the first
    // face in the list.
    EXPECT_EQ(SettingRead("Facename"), systemListed ? "System" : firstFace);
    // The user's own keys appear with their placeholders.
    EXPECT_EQ(SettingRead("F12-Programm"), "notepad.exe");
    EXPECT_EQ(SettingRead("Kontakt-Vorname-B"), "Erika");
}

TEST_F(TableStart, RtfInfoInSmallLettersIsFalseAndIsWrittenBackAsNo) {
    SettingWrite("RTF-Info", "yes");
    kv32_test::Table table(dir);
    ASSERT_NE(table.Window(), nullptr);
    // Lower-case "yes" leaves the box unchecked, and unloading writes the value back as upper-case
    // "NO".
    EXPECT_FALSE(wt::IsChecked(wt::Control(table.Window(), IDC_FONT_INFO_BOX)));
    ASSERT_TRUE(table.Unload());
    EXPECT_EQ(SettingRead("RTF-Info"), "NO");
}

TEST_F(TableStart, BackspaceAndTheCheckBoxSwitchTheDeliveryWay) {
    SettingWrite("RTF-Info", "YES");
    kv32_test::Table table(dir);
    ASSERT_NE(table.Window(), nullptr);
    HWND box = wt::Control(table.Window(), IDC_FONT_INFO_BOX);
    table.Bring();
    // Backspace turns rich-text delivery off, Alt+S turns it on, and a click on the box toggles
    // it. The last state, off, must be saved as "NO".
    wt::PressKey(VK_BACK);
    EXPECT_TRUE(wt::WaitUntil([&] { return !wt::IsChecked(box); }, 3000));
    wt::PressKey('S', false, false, true);  // Alt+S
    EXPECT_TRUE(wt::WaitUntil([&] { return wt::IsChecked(box); }, 3000));
    wt::Click(box);
    EXPECT_FALSE(wt::IsChecked(box));
    ASSERT_TRUE(table.Unload());
    EXPECT_EQ(SettingRead("RTF-Info"), "NO");
}

TEST_F(TableStart, ClosingAsksAndNoOrCancelKeepItRunning) {
    kv32_test::Table table(dir);
    HWND window = table.Window();
    ASSERT_NE(window, nullptr);
    table.Bring();
    RECT before = wt::WindowRect(window);
    // The answers are tried in the order No, Cancel, Yes. After each of the first two the table
    // must keep running, stay at the same top edge and not be minimised; Yes breaks out of the
    // loop.
    for (int answer : {IDNO, IDCANCEL, IDYES}) {
        wt::Post(window, WM_CLOSE);
        HWND box = wt::WaitForDialog("Zeichentabelle", table.Process().Pid());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(kv32_test::StaticTexts(box), "Zeichentabelle aus dem Speicher entfernen ?");
        // The table stays up behind its own question.
        EXPECT_FALSE(IsIconic(window));
        if (answer == IDNO) wt::Screenshot("kv32-confirm-unload");
        // A WM_COMMAND whose wParam is a button id closes the question as if that button had been
        // pressed.
        wt::Post(box, WM_COMMAND, answer);
        ASSERT_TRUE(wt::WaitForWindowGone(box, 3000));
        if (answer == IDYES) break;
        wt::Handled(window);
        EXPECT_TRUE(table.Process().Running());
        EXPECT_EQ(wt::WindowRect(window).top, before.top);
        EXPECT_FALSE(IsIconic(window));
    }
    // After Yes, the process must end within 5 s with exit code 0.
    ASSERT_TRUE(table.Process().WaitExit(5000));
    EXPECT_EQ(table.Process().ExitCode(), 0u);
}

TEST_F(TableStart, InfoDialogIsCentredOnTheWorkAreaAndShowsTheVersion) {
    kv32_test::Table table(dir);
    ASSERT_NE(table.Window(), nullptr);
    table.Bring();
    wt::PressKey(VK_F1);
    HWND info = wt::WaitForDialog("Info - Zeichentabelle \xB7 32-Bit", table.Process().Pid());
    ASSERT_NE(info, nullptr);
    // The first 17 characters are the version line plus the \r of its line break.
    EXPECT_EQ(wt::Text(wt::Control(info, IDC_INFO_VERSION)).substr(0, 17), "KV32 Version 1.1\r");
    std::string hotkeyText = wt::Text(wt::Control(info, IDC_INFO_HOTKEY));
    EXPECT_EQ(hotkeyText.substr(0, 40), "KV32 arbeitet unsichtbar im Hintergrund ");
    RECT work = WorkArea();
    RECT client = wt::ClientRect(info);
    RECT rect = wt::WindowRect(info);
    // Centring uses the dialog's client size, not its window size: left = work.left + (work width
    // − client width) / 2. For example, a work area 1024 wide and a client area 400 wide give 312.
    EXPECT_EQ(rect.left, work.left + (work.right - work.left - client.right) / 2);
    EXPECT_EQ(rect.top, work.top + (work.bottom - work.top - client.bottom) / 2);
    // Its own dialog does not send the table to the taskbar.
    wt::Handled(info);
    wt::Handled(table.Window());
    EXPECT_FALSE(IsIconic(table.Window()));
    EXPECT_TRUE(wt::IsVisible(info));
    wt::Screenshot("kv32-info");
    wt::Activate(info);
    wt::PressKey(VK_ESCAPE);
    EXPECT_TRUE(wt::WaitForWindowGone(info, 3000));
}

// Under Wine 8 a window hot key cannot be set (WM_SETHOTKEY answers 0): the table says so
// and runs on, reached through its taskbar button. Where it can be set, Ctrl+Alt+Z typed on
// the display brings the table up.
TEST_F(TableStart, HotKeyOrTheNoticeThatThereIsNone) {
    kv32_test::Table table(dir);
    HWND window = table.Window();
    ASSERT_NE(window, nullptr);
    // WM_GETHOTKEY answers 0 when no hot key is set. Otherwise the low byte is the virtual key and
    // the high byte the modifier flags.
    LRESULT hotkey = wt::Send(window, WM_GETHOTKEY);
    if (hotkey == 0) {
        EXPECT_EQ(table.HotkeyNotice(),
                  "Es konnte keine g\xFCltige Tastenkombination (Hotkey) erstellt werden.\r\r"
                  "Sie k\xF6nnen die Zeichentabelle jedoch auch \xFC"
                  "ber die Task-Leiste aktivieren.");
        return;
    }
    EXPECT_EQ(table.HotkeyNotice(), "");
    EXPECT_EQ(LOBYTE(hotkey), 'Z');
    // 6 is HOTKEYF_CONTROL (2) | HOTKEYF_ALT (4), that is Ctrl+Alt.
    EXPECT_EQ(HIBYTE(hotkey), 6);
    ASSERT_TRUE(IsIconic(window));
    // The second flag is Ctrl and the fourth is Alt, as in the Alt+S press above, so this types
    // Ctrl+Alt+Z.
    wt::PressKey('Z', true, false, true);
    EXPECT_TRUE(wt::WaitUntil([&] { return !IsIconic(window); }, 3000));
}

}  // namespace

namespace {

TEST_F(TableStart, F12StartsTheProgramOfItsSetting) {
    // The program under F12 is set to the key target, whose window is then looked for by its title
    // in any process (pid 0).
    SettingWrite("F12-Programm", wt::BinPath("kv32_key_target.exe"));
    kv32_test::Table table(dir);
    ASSERT_NE(table.Window(), nullptr);
    table.Bring();
    wt::PressKey(VK_F12);
    HWND started = wt::WaitForWindow("Zielanwendung", 0, 5000);
    EXPECT_NE(started, nullptr);
    // The started program is closed, so it does not outlive the test.
    if (started) wt::Post(started, WM_CLOSE);
}

TEST_F(TableStart, AChangeOfTheInstalledFontsRefillsTheListAndKeepsAFace) {
    kv32_test::Table table(dir);
    ASSERT_NE(table.Window(), nullptr);
    HWND list = wt::Control(table.Window(), IDC_FONT_LIST);
    int count = wt::ListCount(list);
    wt::Send(table.Window(), WM_FONTCHANGE);
    // The count must not change after the refill, which shows the list was emptied first rather
    // than added to.
    EXPECT_EQ(wt::ListCount(list), count);
    // The refilled list selects "Arial" again.
    ASSERT_GE(wt::ListSelection(list), 0);
    EXPECT_EQ(wt::ListItems(list).at(static_cast<size_t>(wt::ListSelection(list))), "Arial\xA0TT");
}

}  // namespace
}  // namespace kv32_test
