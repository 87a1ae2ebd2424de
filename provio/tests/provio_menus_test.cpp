// The menu bar's items: bookmarks, tasks, find next and the status texts. The main window
// runs inside this test's process, because menus of another process cannot be read here.
#include <functional>
#include <thread>

#include "build_key.h"
#include "provio/ui/main_window.h"
#include "provio/ui/program.h"
#include "provio/tests/provio_fixture.h"

namespace provio_test {
namespace {

// Runs the main window in this process: SetUp writes a 30-row table into a temporary directory,
// makes that the current directory, opens the engine on it and shows the window, and TearDown
// undoes these steps in reverse order; the tests send WM_COMMAND straight to the window and pump
// its queue.
class MenusTest : public ::testing::Test {
protected:
    wt::TempDir dir;
    std::string oldDirectory;
    HWND main = nullptr;

    void SetUp() override {
        std::vector<Proverb> rows = NumberedProverbs(30);
        // A long English text shows how a menu item cuts a proverb short: "&2.A friend in need is
        // a frien" keeps 27 of its 35 characters.
        rows[1].english = "A friend in need is a friend indeed";
        WriteTable(dir.File("provio.dat"), rows);
        // The current directory is saved and changed because DbOpen below is given the bare name
        // "provio.dat".
        char cwd[MAX_PATH] = {};
        GetCurrentDirectoryA(MAX_PATH, cwd);
        oldDirectory = cwd;
        SetCurrentDirectoryA(dir.Path().c_str());

        provio::Program& program = provio::TheProgram();
        program.instance = GetModuleHandleA(nullptr);
        // The function-local static registers the classes once per process, so later tests reuse
        // the first result instead of registering again.
        static const bool registered = provio::RegisterProgramClasses(program.instance);
        ASSERT_TRUE(registered);
        ASSERT_TRUE(program.engine.DbOpen("provio.dat"));
        program.engine.DbSetKey(provio::kBuildScrambleKey);
        main = provio::CreateMainWindow(program.instance);
        ASSERT_NE(main, nullptr);
        ShowWindow(main, SW_SHOW);
        UpdateWindow(main);
        // Handles the messages queued by creating and painting the window before any test reads
        // its menus.
        Pump();
    }
    void TearDown() override {
        // A test may already have destroyed the window, so IsWindow guards against destroying it
        // twice; the pump then handles what the destruction queued before the engine closes.
        if (main && IsWindow(main)) DestroyWindow(main);
        Pump();
        provio::TheProgram().engine.DbClose();
        SetCurrentDirectoryA(oldDirectory.c_str());
    }
    // Drains this thread's queue without blocking; a WM_QUIT is dropped because there is no loop
    // here for it to end.
    static void Pump() {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) continue;
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    // Both lists get the same line; with -1 neither list has a selection.
    void Select(int line) const {
        SendDlgItemMessageA(main, IDC_LIST_ENGLISH, LB_SETCURSEL, line, 0);
        SendDlgItemMessageA(main, IDC_LIST_GERMAN, LB_SETCURSEL, line, 0);
    }
    void Command(int id) const {
        // SendMessage runs the window procedure before it returns, so the command has finished;
        // Pump then handles anything it posted.
        SendMessageA(main, WM_COMMAND, id, 0);
        Pump();
    }
    void Mark(int line) const {
        Select(line);
        Command(IDM_NEXT_BOOKMARK);
    }
    // A command that opens a modal window: `act` runs on a helper thread once the window
    // shows, while this thread sits in the window's modal loop.
    bool CommandWithWindow(int id, const std::string& title,
                           const std::function<void(HWND)>& act) const {
        // SendMessage below blocks in the window's modal loop, so the helper thread waits up to
        // 10000 ms for a dialog-class window with this title in this process; `act` must close it,
        // or SendMessage never returns. `found` is read only after join.
        bool found = false;
        std::thread helper([&] {
            HWND window = wt::WaitForWindow({title, "#32770", GetCurrentProcessId()}, 10000);
            found = window != nullptr;
            if (found) act(window);
        });
        SendMessageA(main, WM_COMMAND, id, 0);
        helper.join();
        Pump();
        return found;
    }
    // The status line is found as the Static child that is 390 pixels wide; without one, a text
    // comes back that no expected status text equals.
    std::string StatusText() const {
        for (HWND child : wt::Children(main, "Static")) {
            RECT r = wt::WindowRect(child);
            if (r.right - r.left == 390) return wt::Text(child);
        }
        return "(no status line)";
    }
    bool Enabled(int id) const { return wt::MenuItemEnabled(main, id); }
    bool Checked(int id) const { return wt::MenuItemChecked(main, id); }
    std::string ItemText(int id) const { return wt::MenuItemText(main, id); }
};

TEST_F(MenusTest, MarkierenFillsTheSlotsInOrderAndTasksFollowTheSecondBookmark) {
    // At the start only the first bookmark slot can be chosen.
    EXPECT_TRUE(Enabled(IDM_BOOKMARK1));
    for (int id : {IDM_BOOKMARK2, IDM_BOOKMARK3, IDM_BOOKMARK4, IDM_BOOKMARK5, IDM_CLEAR_BOOKMARKS,
                   IDM_TASK1, IDM_TASK2, IDM_CLEAR_TASKS})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_EQ(ItemText(IDM_CLEAR_BOOKMARKS), "&L\xF6schen der Merker");

    Mark(0);
    EXPECT_EQ(ItemText(IDM_BOOKMARK1), "&1.English 0");
    EXPECT_TRUE(Checked(IDM_BOOKMARK1));
    EXPECT_TRUE(Enabled(IDM_BOOKMARK2));
    EXPECT_TRUE(Enabled(IDM_CLEAR_BOOKMARKS));
    EXPECT_FALSE(Enabled(IDM_TASK1));
    // Marking leaves the selected line where it was.
    EXPECT_EQ(SendDlgItemMessageA(main, IDC_LIST_ENGLISH, LB_GETCURSEL, 0, 0), 0);

    Mark(1);
    EXPECT_EQ(ItemText(IDM_BOOKMARK2), "&2.A friend in need is a frien");
    // A task needs two bookmarks: after the second mark task 1 becomes available, task 2 not yet.
    EXPECT_TRUE(Enabled(IDM_TASK1));
    EXPECT_FALSE(Enabled(IDM_TASK2));
    Mark(2);

    // A task from bookmark 2; the empty slots 4 and 5 cannot be chosen.
    std::string texts[5];
    bool fourthEnabled = true;
    // The helper thread fills `texts` and `fourthEnabled` while the dialog is open; clicking the
    // second button takes bookmark 2 as the question.
    ASSERT_TRUE(CommandWithWindow(IDM_TASK1, "Bestimmen der Frage", [&](HWND dialog) {
        for (int i = 0; i < 5; ++i) texts[i] = wt::Text(wt::Control(dialog, IDC_TASK_TEXT1 + i));
        fourthEnabled = wt::IsEnabled(wt::Control(dialog, IDC_TASK_BUTTON1 + 3));
        wt::Click(wt::Control(dialog, IDC_TASK_BUTTON1 + 1));
    }));
    EXPECT_EQ(texts[0], "English 0");
    EXPECT_EQ(texts[1], "A friend in need is a friend indeed");
    EXPECT_EQ(texts[3], "");
    EXPECT_FALSE(fourthEnabled);
    EXPECT_TRUE(Checked(IDM_TASK1));
    EXPECT_EQ(ItemText(IDM_TASK1), "&1.A friend in need is a frien");
    EXPECT_TRUE(Enabled(IDM_TASK2));
    EXPECT_TRUE(Enabled(IDM_CLEAR_TASKS));

    // Abbruch defines nothing.
    ASSERT_TRUE(CommandWithWindow(IDM_TASK2, "Bestimmen der Frage",
                                  [](HWND dialog) { wt::Click(wt::Control(dialog, IDCANCEL)); }));
    // After the cancel, task 2 stays unchecked and its item holds only its number.
    EXPECT_FALSE(Checked(IDM_TASK2));
    EXPECT_EQ(ItemText(IDM_TASK2), "&2.");

    Mark(3);
    Mark(4);
    EXPECT_EQ(ItemText(IDM_BOOKMARK5), "&5.English 4");
    // A sixth mark finds no free slot.
    Mark(5);  // all five slots are used: nothing changes
    EXPECT_EQ(ItemText(IDM_BOOKMARK5), "&5.English 4");
    EXPECT_EQ(ItemText(IDM_BOOKMARK1), "&1.English 0");

    // Clearing the bookmarks greys the task items but keeps the task.
    Command(IDM_CLEAR_BOOKMARKS);
    EXPECT_EQ(ItemText(IDM_BOOKMARK1), "&1.");
    EXPECT_FALSE(Checked(IDM_BOOKMARK1));
    EXPECT_FALSE(Enabled(IDM_BOOKMARK2));
    EXPECT_FALSE(Enabled(IDM_TASK1));
    EXPECT_TRUE(Enabled(IDM_CLEAR_TASKS));
    EXPECT_TRUE(Checked(IDM_TASK1));
    // This caption differs from the one checked at the start, so clearing also rewrites the item's
    // text.
    EXPECT_EQ(ItemText(IDM_CLEAR_BOOKMARKS), "&L\xF6schen der Markierungen");

    Command(IDM_CLEAR_TASKS);
    EXPECT_EQ(ItemText(IDM_TASK1), "&1.");
    EXPECT_FALSE(Enabled(IDM_TASK1));
    EXPECT_FALSE(Enabled(IDM_CLEAR_TASKS));
}

TEST_F(MenusTest, ABookmarkNeedsASelectedLine) {
    // With no line selected, the bookmark command shows an error box and fills no slot.
    Select(-1);
    std::string text;
    ASSERT_TRUE(CommandWithWindow(IDM_BOOKMARK1, "Fehler", [&](HWND box) {
        text = wt::MessageBoxText(box);
        wt::Click(wt::Control(box, IDOK));
    }));
    EXPECT_EQ(text, "Kein Sprichwort markiert !");
    EXPECT_EQ(ItemText(IDM_BOOKMARK1), "&1.");
    EXPECT_FALSE(Checked(IDM_BOOKMARK1));
}

TEST_F(MenusTest, FindNextIsAvailableOnlyAfterASuccessfulSearch) {
    EXPECT_FALSE(Enabled(IDM_FIND_NEXT));
    ASSERT_TRUE(CommandWithWindow(IDM_SEARCH, "Suchen", [](HWND dialog) {
        // The search text differs in case from the row "English 2", yet the search succeeds, as
        // Find next becomes enabled.
        wt::SetText(wt::Control(dialog, IDC_SEARCH_ENGLISH), "english 2");
        wt::Click(wt::Control(dialog, IDOK));
    }));
    EXPECT_TRUE(Enabled(IDM_FIND_NEXT));
    ASSERT_TRUE(CommandWithWindow(IDM_SEARCH, "Suchen",
                                  [](HWND dialog) { wt::Click(wt::Control(dialog, IDCANCEL)); }));
    // A cancelled search disables Find next again.
    EXPECT_FALSE(Enabled(IDM_FIND_NEXT));
}

TEST_F(MenusTest, ItemsShowTheirKeysAndTheStatusLineDescribesThem) {
    EXPECT_EQ(ItemText(IDM_SEARCH), "&Suchen\tF2");
    // The help item's key follows a \x08 character, not a tab.
    EXPECT_EQ(ItemText(IDM_HELP), "&Hilfe\x08  F1");
    EXPECT_EQ(ItemText(IDM_DELETE_GROUPS), "&Gruppen l\xF6schen");
    // clang-format off
    const struct { int id; const char* text; } cases[] = {
        {IDM_CLEANUP, "Sprichw\xF6rter mit L\xF6schmarkierungen l\xF6schen"},
        {IDM_FIND_NEXT, "Das n\xE4" "chste Sprichwort suchen"},
        {IDM_BOOKMARK4, "Merker 4 setzen"},
        {IDM_CLEAR_TASKS, "Alle Aufgaben l\xF6schen"},
    };
    // clang-format on
    for (const auto& c : cases) {
        // The item id goes in the low word and the flags in the high word, with the menu handle in
        // lParam; the status text is read right after SendMessage returns.
        SendMessageA(main, WM_MENUSELECT, MAKEWPARAM(c.id, MF_STRING),
                     reinterpret_cast<LPARAM>(GetMenu(main)));
        EXPECT_EQ(StatusText(), c.text) << c.id;
    }
    // A popup title clears the text.
    SendMessageA(main, WM_MENUSELECT, MAKEWPARAM(0, MF_POPUP), reinterpret_cast<LPARAM>(GetMenu(main)));
    EXPECT_EQ(StatusText(), "");
}

}  // namespace
}  // namespace provio_test
