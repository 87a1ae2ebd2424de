// The proverb list: paging through the shipped table, the keys in the lists, the deletion
// flag commands and the clipboard copy.
#include "provio/tests/provio_fixture.h"

#include <sstream>

#include "provio/app/settings.h"

namespace provio_test {
namespace {

class ListTest : public ProvioTest {
protected:
    std::vector<Proverb> rows;

    std::vector<std::string> PageFrom(int first) const {
        std::vector<std::string> lines;
        for (int n = first; n < first + 8 && n < static_cast<int>(rows.size()); ++n) {
            lines.push_back(Line(rows[n].english, rows[n].flagged));
        }
        return lines;
    }
    void Scroll(int code, int position = 0) const {
        wt::Send(main, WM_VSCROLL, MAKEWPARAM(code, position),
                 reinterpret_cast<LPARAM>(wt::Control(main, IDC_SCROLLBAR)));
    }
    // The flag column of every record as provio-table prints it.
    std::vector<std::string> DumpedFlags() const {
        dir.Copy(wt::BinPath("provio-table.exe"), "provio-table.exe");
        wt::Program tool =
            wt::Program::Start("C:\\windows\\system32\\cmd.exe",
                               "/c provio-table.exe dump provio.dat > dump.txt", dir.Path());
        EXPECT_TRUE(tool.WaitExit(15000));
        std::istringstream dump(dir.Read("dump.txt"));
        std::vector<std::string> flags;
        for (std::string line; std::getline(dump, line);) {
            const size_t tab = line.find('\t');
            if (tab != std::string::npos) flags.push_back(line.substr(tab + 1, 1));
        }
        return flags;
    }
    void WriteSettings(int32_t copyMode, int32_t editOnEnter = 1) const {
        provio::SettingsRecord settings;
        provio::DefaultSettings(settings, {"Fu\xDF", "Aufgaben", "Merker"});
        settings.SetCopyMode(copyMode);
        settings.SetNumber(provio::settings_field::kEditOnEnter, editOnEnter);
        dir.Write("provio.set", settings.ByteString());
    }
    // Moves the mouse to client coordinates of a window (no button), through the input queue.
    void MoveMouseToLine(HWND list, int line) const {
        const int height = static_cast<int>(wt::Send(list, LB_GETITEMHEIGHT, 0));
        wt::MoveMouseTo(list, 60, height * line + height / 2);
    }
    std::vector<HWND> Tips() const { return wt::FindWindows({"", "ProvioLineTip", program->Pid()}); }
    // The text of the tip that appears within the wait, or "(none)".
    std::string TipText(int timeoutMs) const {
        if (!wt::WaitUntil([&] { return !Tips().empty(); }, timeoutMs)) return "(none)";
        return wt::Text(Tips().front());
    }
    void DoubleClickLine(int line) const {
        const int height = static_cast<int>(wt::Send(EnglishList(), LB_GETITEMHEIGHT, 0));
        wt::ClickAt(EnglishList(), 40, height * line + height / 2);
        wt::ClickAt(EnglishList(), 40, height * line + height / 2);
    }
};

TEST_F(ListTest, PagingThroughTheShippedTable) {
    UseShippedTable();
    rows = ReadTable(TablePath());
    const int count = static_cast<int>(rows.size());
    ASSERT_GE(count, 300);
    Start();
    EXPECT_EQ(Counter(), std::to_string(count));
    EXPECT_EQ(EnglishLines(), PageFrom(0));

    // Page down near the end shows the last eight.
    Scroll(SB_THUMBPOSITION, count - 12);
    EXPECT_EQ(EnglishLines(), PageFrom(count - 12));
    Scroll(SB_PAGEDOWN);
    EXPECT_EQ(EnglishLines(), PageFrom(count - 8));
    Scroll(SB_PAGEUP);
    EXPECT_EQ(EnglishLines(), PageFrom(count - 16));

    // Home, then End selects line 7 of the last page.
    ListKey(VK_HOME);
    EXPECT_EQ(EnglishLines(), PageFrom(0));
    EXPECT_EQ(Selection(), 0);
    ListKey(VK_END);
    EXPECT_EQ(EnglishLines(), PageFrom(count - 8));
    EXPECT_EQ(Selection(), 7);
    EXPECT_EQ(wt::ListSelection(GermanList()), 7);

    // Down on line 7 scrolls one line and keeps line 7 selected.
    ListKey(VK_HOME);
    SelectLine(7);
    ListKey(VK_DOWN);
    EXPECT_EQ(EnglishLines(), PageFrom(1));
    EXPECT_EQ(Selection(), 7);
    // Up on line 0 scrolls one line back.
    SelectLine(0);
    ListKey(VK_UP);
    EXPECT_EQ(EnglishLines(), PageFrom(0));

    // Page up from first shown record 5 goes to 0.
    Scroll(SB_THUMBPOSITION, 5);
    Scroll(SB_PAGEUP);
    EXPECT_EQ(EnglishLines(), PageFrom(0));
    Screenshot("main");
}

TEST_F(ListTest, DelAndInsFlagAndUnflagTheSelectedProverb) {
    rows = NumberedProverbs(12);
    UseTable(rows);
    Start();
    SelectLine(2);
    ListKey(VK_DELETE);
    rows[2].flagged = true;
    EXPECT_TRUE(WaitLines(PageFrom(0))) << EnglishLines()[2];
    EXPECT_EQ(GermanLines()[2], Line("Deutsch 2", true));
    EXPECT_EQ(Selection(), 2);
    EXPECT_EQ(DumpedFlags()[2], "*");

    ListKey(VK_INSERT);
    rows[2].flagged = false;
    EXPECT_TRUE(WaitLines(PageFrom(0))) << EnglishLines()[2];
    EXPECT_EQ(DumpedFlags()[2], " ");

    // "Alle aktivieren" clears every flag.
    for (int line : {1, 4}) {
        SelectLine(line);
        Command(IDM_FLAG);
    }
    EXPECT_EQ(ReadTable(TablePath())[4].flagged, true);
    Command(IDM_UNFLAG_ALL);
    EXPECT_TRUE(WaitLines(PageFrom(0)));
    for (const Proverb& row : ReadTable(TablePath())) EXPECT_FALSE(row.flagged);
}

// A line too long for its list, or for its text in the task dialog, shows its whole English and
// German text in a tip while the mouse rests on it; a line that fits shows none.
TEST_F(ListTest, CutLinesShowTheirWholeTextInATip) {
    const std::string english =
        "RED SKY AT NIGHT, SHEPHERD'S DELIGHT; RED SKY AT MORNING, SHEPHERD'S WARNING.";
    const std::string german =
        "ABENDROT, SCH\xD6NWETTERBOT'; MORGENROT, SCHLECHT WETTER DROHT, SAGT DER SCH\xC4"
        "FER";
    rows = NumberedProverbs(10);
    rows[1].english = english;
    rows[1].german = german;
    UseTable(rows);
    Start();
    wt::Activate(main);
    const std::string whole = english + "\n" + german;
    const struct {
        const char* what;
        HWND list;
        int line;
        std::string tip;
    } cases[] = {
        {"cut English line", EnglishList(), 1, whole},
        {"short line", EnglishList(), 2, "(none)"},
        {"cut German line", GermanList(), 1, whole},
        {"short German line", GermanList(), 4, "(none)"},
    };
    for (const auto& c : cases) {
        MoveMouseToLine(c.list, c.line);
        // A tip appears after a second on the line, or not at all.
        EXPECT_EQ(TipText(c.tip == "(none)" ? 2000 : 5000), c.tip) << c.what;
        if (c.tip != "(none)") {
            ASSERT_FALSE(Tips().empty()) << c.what;  // the check above has said why
            HWND tip = Tips().front();
            const RECT line = wt::WindowRect(c.list);
            const RECT box = wt::WindowRect(tip);
            EXPECT_GE(box.left, line.left) << c.what;
            EXPECT_GT(box.right - box.left, line.right - line.left) << c.what;  // wider than the list
            Screenshot(c.list == EnglishList() ? "tip-english" : "tip-german");
        }
        // Leaving the line takes the tip away.
        wt::MoveMouseTo(main, 5, 100);
        EXPECT_TRUE(wt::WaitUntil([&] { return Tips().empty(); }, 3000)) << c.what;
    }

    // The task dialog shows the English texts of the bookmarks.
    for (int line : {1, 2}) {
        SelectLine(line);
        Command(line == 1 ? IDM_BOOKMARK1 : IDM_BOOKMARK2);
    }
    Command(IDM_TASK1);
    HWND dialog = WaitDialog("Bestimmen der Frage");
    ASSERT_NE(dialog, nullptr);
    for (const auto& [id, tip] :
         {std::pair<int, std::string>{IDC_TASK_TEXT1, whole}, {IDC_TASK_TEXT1 + 1, "(none)"}}) {
        const RECT text = wt::ClientRect(wt::Control(dialog, id));
        wt::MoveMouseTo(wt::Control(dialog, id), text.right / 2, text.bottom / 2);
        EXPECT_EQ(TipText(tip == "(none)" ? 2000 : 5000), tip) << id;
        if (tip != "(none)") Screenshot("tip-task");
        wt::MoveMouseTo(dialog, 2, 2);
        EXPECT_TRUE(wt::WaitUntil([&] { return Tips().empty(); }, 3000)) << id;
    }
    Press(dialog, IDCANCEL);
}

TEST_F(ListTest, FlagCommandsWithoutASelectionSaySoAndChangeNothing) {
    rows = NumberedProverbs(4);
    UseTable(rows);
    Start();
    for (int id : {IDM_FLAG, IDM_UNFLAG}) {
        SelectLine(-1);
        Command(id);
        HWND box = WaitDialog("Fehler");
        ASSERT_NE(box, nullptr) << id;
        EXPECT_EQ(BoxText(box), "Kein Sprichwort markiert !");
        Press(box, IDOK);
    }
    SelectLine(-1);
    Command(IDM_COPY);
    HWND box = WaitDialog("Fehler");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(BoxText(box), "Kein Datensatz markiert !");
    Press(box, IDOK);
    EXPECT_EQ(ReadTable(TablePath()), rows);
}

TEST_F(ListTest, CopyPutsTheModesTextOnTheClipboard) {
    // clang-format off
    const struct { int32_t mode; const char* text; } cases[] = {
        {0, "English 3\tDeutsch 3"}, {1, "English 3"}, {2, "Deutsch 3"},
    };
    // clang-format on
    rows = NumberedProverbs(6);
    UseTable(rows);
    for (const auto& c : cases) {
        WriteSettings(c.mode);
        Start();
        wt::SetClipboardText("vorher");
        SelectLine(3);
        Command(IDM_COPY);
        EXPECT_TRUE(wt::WaitUntil([&] { return wt::ClipboardText() == c.text; }, 5000))
            << c.mode << ": " << wt::ClipboardText();
        EXPECT_EQ(Selection(), 3);
        Quit();
    }
}

TEST_F(ListTest, EnterAndDoubleClickEditOnlyWhileTheSettingSaysSo) {
    rows = NumberedProverbs(6);
    UseTable(rows);
    for (int32_t setting : {1, 0}) {
        SCOPED_TRACE(setting);
        WriteSettings(0, setting);
        Start();
        SelectLine(2);
        ListKey(VK_RETURN);
        HWND dialog = WaitDialog("Sprichwort editieren", setting == 1 ? 5000 : 1500);
        if (setting == 1) {
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(wt::Text(wt::Control(dialog, IDC_EDIT_ENGLISH)), "English 2");
            Press(dialog, IDCANCEL);
        } else {
            EXPECT_EQ(dialog, nullptr);
        }
        wt::Activate(main);
        DoubleClickLine(4);
        dialog = WaitDialog("Sprichwort editieren", setting == 1 ? 5000 : 1500);
        if (setting == 1) {
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(wt::Text(wt::Control(dialog, IDC_EDIT_ENGLISH)), "English 4");
            Press(dialog, IDCANCEL);
        } else {
            EXPECT_EQ(dialog, nullptr);
            EXPECT_EQ(Selection(), 4);
        }
        Quit();
    }
}

}  // namespace
}  // namespace provio_test
