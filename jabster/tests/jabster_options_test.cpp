// The Options dialog: its settings on first showing, clamping and Cancel, and the archive
// page's Generate, Clear, Copy and Save.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <dlgs.h>

#include <chrono>

#include "jabster/tests/jabster_driver.h"

namespace jabster_test {
namespace {

enum Page { kInsultPage, kArchivePage, kConfigPage };

std::string Setting(const std::string& key) {
    return wt::IniRead(SettingsPath(), "Config", key, "<missing>");
}

// The window's caption without asking the window, which may be busy.
std::string CaptionOf(HWND window) {
    wchar_t text[256] = {};
    int length = InternalGetWindowText(window, text, 256);
    return std::string(text, text + length);
}

class JabsterOptions : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(run.Start());
        // The start-up insult is appended a little after the icon shows: an archive the test
        // writes before that would grow by one line.
        ASSERT_TRUE(wt::WaitUntil([&] { return !run.Archive().empty(); }, 5000));
    }

    HWND Open() {
        dlg = run.OpenOptions();
        return dlg;
    }
    HWND Item(int id) { return wt::Control(dlg, id); }
    bool Checked(int id) { return wt::IsChecked(Item(id)); }
    void Press(int id) { wt::Click(Item(id)); }
    void Page(Page page) { SelectTab(Item(IDC_OPTIONS_PAGES), page); }
    HWND List() { return Item(IDC_OPTIONS_ARCHIVE_LIST); }

    JabsterRun run;
    HWND dlg = nullptr;
};

TEST_F(JabsterOptions, FirstShowingSelectsTheDefaultsStoresThemAndCancelWritesNothing) {
    ASSERT_FALSE(wt::FileExists(SettingsPath()));
    ASSERT_NE(Open(), nullptr);
    RECT client = wt::ClientRect(dlg);
    EXPECT_EQ(client.right, 347);
    EXPECT_EQ(client.bottom, 415);
    EXPECT_TRUE(Checked(IDC_OPTIONS_GENDER_FIRST + 0));        // Male
    EXPECT_TRUE(Checked(IDC_OPTIONS_INTELLIGENCE_FIRST + 2));  // Unintelligent
    EXPECT_TRUE(Checked(IDC_OPTIONS_WEIGHT_FIRST + 0));        // Above Average
    EXPECT_TRUE(Checked(IDC_OPTIONS_LOOKS_FIRST + 2));         // Bad
    EXPECT_TRUE(Checked(IDC_OPTIONS_SUBJECT_FIRST + 0));       // You ...
    EXPECT_EQ(wt::Text(Item(IDC_OPTIONS_SUBJECT_FIRST + 3)), std::string(47, ' ') + "is...");
    EXPECT_EQ(wt::Text(Item(IDC_OPTIONS_SUBJECT_NAME)), "You");
    EXPECT_TRUE(Checked(IDC_OPTIONS_COUNT_FIRST + 1));  // 10 insults
    EXPECT_FALSE(wt::IsEnabled(Item(IDC_OPTIONS_START_SCREENS)));
    wt::Painted(dlg);
    wt::Screenshot("jabster-options-insult");

    EXPECT_EQ(Setting("Gender"), "0");
    EXPECT_EQ(Setting("Intelligence"), "2");
    EXPECT_EQ(Setting("Looks"), "2");
    EXPECT_EQ(Setting("Weight"), "0");
    EXPECT_EQ(Setting("Subject"), "0");
    EXPECT_EQ(Setting("SubjectOption"), "You");
    EXPECT_EQ(Setting("Generate"), "<missing>");

    // Cancel after a change keeps the stored value, and the next showing selects it again.
    Press(IDC_OPTIONS_GENDER_FIRST + 1);
    ASSERT_TRUE(Checked(IDC_OPTIONS_GENDER_FIRST + 1));
    Press(IDCANCEL);
    ASSERT_TRUE(wt::WaitForWindowGone(dlg, 3000));
    EXPECT_EQ(Setting("Gender"), "0");
    EXPECT_EQ(Setting("Generate"), "<missing>");

    // Out-of-range values are shown and stored corrected.
    wt::IniWrite(SettingsPath(), "Config", "Weight", "9");
    wt::IniWrite(SettingsPath(), "Config", "Gender", "-3");
    wt::IniWrite(SettingsPath(), "Config", "Generate", "7");
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(Checked(IDC_OPTIONS_GENDER_FIRST + 0) == false &&
                !Checked(IDC_OPTIONS_GENDER_FIRST + 1) && !Checked(IDC_OPTIONS_GENDER_FIRST + 2));
    EXPECT_TRUE(Checked(IDC_OPTIONS_WEIGHT_FIRST + 2));  // Below Average
    EXPECT_TRUE(Checked(IDC_OPTIONS_COUNT_FIRST + 1));   // 7 is no count: 10 stays
    EXPECT_EQ(Setting("Weight"), "2");
    EXPECT_EQ(Setting("Gender"), "-1");

    // OK stores every control, the count included.
    Press(IDC_OPTIONS_SUBJECT_FIRST + 3);
    wt::SetText(Item(IDC_OPTIONS_SUBJECT_NAME), "Bob");
    Press(IDC_OPTIONS_INTELLIGENCE_FIRST + 1);
    Press(IDOK);
    ASSERT_TRUE(wt::WaitForWindowGone(dlg, 3000));
    EXPECT_EQ(Setting("Subject"), "3");
    EXPECT_EQ(Setting("SubjectOption"), "Bob");
    EXPECT_EQ(Setting("Intelligence"), "1");
    EXPECT_EQ(Setting("Generate"), "10");

    // The composition follows at once: "Bob is a ..." with a noun of the unknown gender.
    run.LeftClick();
    HWND insult = run.Window("Insult", "TForm2");
    ASSERT_NE(insult, nullptr);
    EXPECT_EQ(run.Archive().back().rfind("Bob is a ", 0), 0u) << run.Archive().back();
}

TEST_F(JabsterOptions, TestComposesIntoTheEditAndTheArchive) {
    ASSERT_NE(Open(), nullptr);
    Press(IDC_OPTIONS_WEIGHT_FIRST + 1);
    Press(IDC_OPTIONS_LOOKS_FIRST + 1);
    Press(IDC_OPTIONS_INTELLIGENCE_FIRST + 1);
    Press(IDC_OPTIONS_SUBJECT_FIRST + 1);
    Press(IDC_OPTIONS_TEST);
    ASSERT_TRUE(wt::WaitUntil([&] { return run.Archive().size() == 2; }, 3000));
    std::string tried = wt::Text(Item(IDC_OPTIONS_TRIED_INSULT));
    EXPECT_EQ(tried, run.Archive().back());
    EXPECT_EQ(tried.rfind("He is a ", 0), 0u) << tried;
    EXPECT_EQ(Setting("Weight"), "1");
}

TEST_F(JabsterOptions, GenerateFillsTheArchiveAndTheListShowsEveryLine) {
    ASSERT_NE(Open(), nullptr);
    Page(kConfigPage);
    EXPECT_TRUE(wt::IsVisible(Item(IDC_OPTIONS_COUNT_FIRST)));
    EXPECT_FALSE(wt::IsVisible(Item(IDC_OPTIONS_GENDER_FIRST)));
    wt::Screenshot("jabster-options-config");
    Press(IDC_OPTIONS_COUNT_FIRST + 2);  // 50
    Page(kArchivePage);
    ASSERT_TRUE(wt::IsVisible(List()));
    ASSERT_EQ(ListViewCount(List()), 1);

    wt::Post(Item(IDC_OPTIONS_GENERATE), BM_CLICK);
    bool sawPatience = false;
    ASSERT_TRUE(wt::WaitUntil(
        [&] {
            std::string caption = CaptionOf(dlg);
            sawPatience = sawPatience || caption == "Generating Insults...patience!";
            return run.Archive().size() == 51 && caption == "Options";
        },
        20000))
        << run.Archive().size();
    EXPECT_TRUE(sawPatience);
    EXPECT_EQ(Setting("Generate"), "50");
    std::vector<std::string> archive = run.Archive();
    ASSERT_TRUE(wt::WaitUntil([&] { return ListViewCount(List()) == 51; }, 3000));
    EXPECT_EQ(ListViewText(List(), 0), archive[0]);
    EXPECT_EQ(ListViewText(List(), 25), archive[25]);
    EXPECT_EQ(ListViewText(List(), 50), archive[50]);
    wt::Screenshot("jabster-options-archive");

    // Copy with no line selected fails and leaves the clipboard alone.
    wt::SetClipboardText("untouched");
    Press(IDC_OPTIONS_COPY);
    HWND box = run.ErrorBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(wt::MessageBoxText(box), "List index out of bounds.");
    wt::Click(wt::Control(box, IDOK));
    ASSERT_TRUE(wt::WaitForWindowGone(box, 3000));
    EXPECT_EQ(wt::ClipboardText(), "untouched");
    EXPECT_TRUE(wt::IsVisible(dlg));

    // Copy of a selected line puts its text on the clipboard.
    ListViewSelect(List(), 7);
    ASSERT_EQ(ListViewSelection(List()), 7);
    Press(IDC_OPTIONS_COPY);
    EXPECT_TRUE(wt::WaitUntil([&] { return wt::ClipboardText() == archive[7]; }, 3000))
        << wt::ClipboardText();

    // Clear empties the list and the file; the next showing still finds them empty.
    Press(IDC_OPTIONS_CLEAR);
    EXPECT_TRUE(wt::WaitUntil([&] { return ListViewCount(List()) == 0; }, 3000));
    EXPECT_TRUE(run.Dir().Exists("insults.isl"));
    EXPECT_EQ(run.Dir().Read("insults.isl"), "");
    Press(IDCANCEL);
    ASSERT_TRUE(wt::WaitForWindowGone(dlg, 3000));
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(ListViewCount(List()), 0);
}

// The top-level window a click at a point of the screen would reach.
HWND TopLevelAt(POINT point) { return GetAncestor(WindowFromPoint(point), GA_ROOT); }

POINT CentreOf(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// The insult window stays on top of other windows in the middle of the screen, where the error
// box comes up too. The box must show above it, the program's other windows wait for its
// answer, and the dialog that raised it has the keyboard again afterwards.
TEST_F(JabsterOptions, TheErrorBoxShowsAboveTheInsultWindowAndTheDialogWaitsForIt) {
    run.LeftClick();
    HWND insult = run.Window("Insult", "TForm2");
    ASSERT_NE(insult, nullptr);
    ASSERT_NE(Open(), nullptr);
    Page(kArchivePage);
    wt::Post(Item(IDC_OPTIONS_COPY), BM_CLICK);  // no line selected
    HWND box = run.ErrorBox();
    ASSERT_NE(box, nullptr);
    wt::Handled(box);
    HWND onTop = TopLevelAt(CentreOf(wt::WindowRect(box)));
    EXPECT_EQ(onTop, box) << "the box is under a window of class " << wt::ClassOf(onTop);
    EXPECT_FALSE(IsWindowEnabled(dlg)) << "the dialog takes clicks while the box waits";
    EXPECT_FALSE(IsWindowEnabled(insult)) << "the insult window takes clicks while the box waits";
    wt::Click(wt::Control(box, IDOK));
    ASSERT_TRUE(wt::WaitForWindowGone(box, 3000));
    EXPECT_TRUE(wt::WaitUntil([&] { return IsWindowEnabled(dlg) && IsWindowEnabled(insult); }, 3000));
    EXPECT_TRUE(wt::WaitUntil([&] { return GetForegroundWindow() == dlg; }, 3000))
        << "the dialog lost the keyboard to the box's hidden owner";
    EXPECT_TRUE(wt::IsVisible(insult));
}

TEST_F(JabsterOptions, AFailedGenerateKeepsTheArchiveAndTheDialogOpen) {
    ASSERT_NE(Open(), nullptr);
    Page(kArchivePage);
    ASSERT_EQ(ListViewCount(List()), 1);
    wt::RemoveFile(run.Dir().File("stupid.isl"));
    Press(IDC_OPTIONS_GENERATE);
    HWND box = run.ErrorBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(wt::MessageBoxText(box), "Cannot open file stupid.isl.");
    wt::Click(wt::Control(box, IDOK));
    ASSERT_TRUE(wt::WaitForWindowGone(box, 3000));
    EXPECT_EQ(run.Archive().size(), 1u);
    EXPECT_EQ(ListViewCount(List()), 1);
    EXPECT_EQ(CaptionOf(dlg), "Options");
    EXPECT_TRUE(wt::IsVisible(dlg));
}

// The save dialog's file name box, in either of the dialog's layouts.
HWND FileNameBox(HWND saveDialog) {
    if (HWND combo = wt::Control(saveDialog, cmb13)) {
        if (HWND edit = FindWindowExA(combo, nullptr, "Edit", nullptr)) return edit;
        return combo;
    }
    return wt::Control(saveDialog, edt1);
}

// The dialog's own button with the id IDOK (its shell view has that id too).
HWND SaveButton(HWND saveDialog) {
    for (HWND button : wt::Children(saveDialog, "Button"))
        if (GetDlgCtrlID(button) == IDOK) return button;
    return nullptr;
}

TEST_F(JabsterOptions, SaveWritesEveryLineToATxtFileWithCrLf) {
    run.Dir().Write("insults.isl", "first\r\nsecond\nthird");  // read with the word-list rules
    ASSERT_NE(Open(), nullptr);
    Page(kArchivePage);
    ASSERT_EQ(ListViewCount(List()), 3);

    wt::Post(Item(IDC_OPTIONS_SAVE), BM_CLICK);
    HWND save = wt::WaitForDialog("Save Insults", run.Pid());
    ASSERT_NE(save, nullptr);
    wt::ProgramPainted(run.Pid());
    wt::Screenshot("jabster-save-dialog");
    std::vector<std::string> filters = wt::ListItems(wt::Control(save, cmb1));
    ASSERT_FALSE(filters.empty());
    EXPECT_EQ(filters[0].rfind("Text File", 0), 0u) << filters[0];
    wt::SetText(FileNameBox(save), run.Dir().File("saved"));
    wt::Click(SaveButton(save));
    ASSERT_TRUE(wt::WaitForWindowGone(save, 5000));
    ASSERT_TRUE(wt::WaitUntil([&] { return run.Dir().Exists("saved.txt"); }, 3000));
    EXPECT_EQ(run.Dir().Read("saved.txt"), "first\r\nsecond\r\nthird\r\n");
    EXPECT_FALSE(run.Dir().Exists("saved"));

    // A path that does not exist is refused by the dialog itself; nothing is written.
    wt::Post(Item(IDC_OPTIONS_SAVE), BM_CLICK);
    save = wt::WaitForDialog("Save Insults", run.Pid());
    ASSERT_NE(save, nullptr);
    wt::SetText(FileNameBox(save), run.Dir().File("no-such-folder\\x"));
    wt::Click(SaveButton(save));
    // The dialog says so in a box of its own and stays open.
    std::vector<HWND> refusals;
    EXPECT_TRUE(wt::WaitUntil([&] {
        refusals.clear();
        for (HWND box : wt::FindWindows({"", "#32770", run.Pid(), true, false}))
            if (box != save && box != dlg) refusals.push_back(box);
        return !refusals.empty();
    })) << "no word about the missing folder";
    EXPECT_TRUE(wt::IsVisible(save));
    EXPECT_FALSE(run.Dir().Exists("no-such-folder\\x.txt"));
    for (HWND box : refusals) wt::Deliver(box, WM_COMMAND, IDOK);
    wt::Post(save, WM_COMMAND, IDCANCEL);
    ASSERT_TRUE(wt::WaitForWindowGone(save, 5000));
    EXPECT_TRUE(wt::IsVisible(dlg));
}

// The width of a text in the list's own font, as the list measures it.
int StringWidth(HWND list, const std::string& text) {
    RemoteBuffer buffer(list, text.size() + 1);
    buffer.Write(text.c_str(), text.size() + 1);
    return static_cast<int>(wt::Send(list, LVM_GETSTRINGWIDTHA, 0, buffer.Param()));
}

int ColumnWidth(HWND list) { return static_cast<int>(wt::Send(list, LVM_GETCOLUMNWIDTH, 0)); }

TEST_F(JabsterOptions, AnArchiveOf100000LinesOpensWholeAndItsLongestLineScrollsIntoView) {
    const std::string longLine =
        "You are an extraordinarily, spectacularly, unbelievably and quite remarkably muddle-headed "
        "half-baked flat-footed pompous, pig-headed old windbag of a man !";
    std::string text;
    for (int i = 0; i < 100000; ++i) {
        text += i == 77777 ? longLine : "You are line " + std::to_string(i) + " of a long archive !";
        text += "\r\n";
    }
    run.Dir().Write("insults.isl", text);
    ASSERT_NE(Open(), nullptr);
    auto started = std::chrono::steady_clock::now();
    Page(kArchivePage);
    ASSERT_EQ(ListViewCount(List()), 100000);
    auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                      started);
    printf("opening the Archive page with 100,000 lines: %lld ms (including the page click)\n",
           static_cast<long long>(took.count()));
    EXPECT_EQ(ListViewText(List(), 0), "You are line 0 of a long archive !");
    EXPECT_EQ(ListViewText(List(), 99999), "You are line 99999 of a long archive !");
    // The list answers at once: scroll to the end and select the last line.
    ListViewSelect(List(), 99999);
    wt::Send(List(), LVM_ENSUREVISIBLE, 99999, FALSE);
    EXPECT_EQ(ListViewSelection(List()), 99999);
    wt::Screenshot("jabster-options-100000");

    // The column holds the longest line whole, and the list scrolls sideways to its end.
    const int longWidth = StringWidth(List(), longLine);
    ASSERT_GT(longWidth, wt::ClientRect(List()).right) << "the long line would fit anyway";
    EXPECT_GE(ColumnWidth(List()), longWidth);
    EXPECT_TRUE(wt::StyleOf(List()) & WS_HSCROLL);
    wt::Send(List(), LVM_ENSUREVISIBLE, 77777, FALSE);
    wt::Send(List(), LVM_SCROLL, longWidth, 0);
    wt::Painted(dlg);
    wt::Screenshot("jabster-options-long-line-end");

    // A short archive brings the column back to the list's width: no needless scroll bar.
    run.Dir().Write("insults.isl", "short\r\n");
    Page(kConfigPage);
    Page(kArchivePage);
    ASSERT_EQ(ListViewCount(List()), 1);
    EXPECT_LE(ColumnWidth(List()), wt::ClientRect(List()).right);
    EXPECT_FALSE(wt::StyleOf(List()) & WS_HSCROLL);
}

// A row of the list in screen coordinates.
RECT RowOnScreen(HWND list, int row) {
    RemoteBuffer buffer(list, sizeof(RECT));
    RECT rect = {LVIR_BOUNDS, 0, 0, 0};
    buffer.Write(&rect, sizeof rect);
    wt::Send(list, LVM_GETITEMRECT, row, buffer.Param());
    buffer.Read(&rect, sizeof rect);
    MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Dark pixels in a rectangle of the screen: the text drawn there.
int Ink(const RECT& rect) {
    int ink = 0;
    for (uint32_t p : wt::CapturePixels(rect))
        ink += ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 200;
    return ink;
}

// The archive's lines are 13 pixels apart, as the form lays them out, so that 21 whole lines
// fit the list's 285-pixel inside (14-pixel lines fit 20). Each row shows its line.
TEST_F(JabsterOptions, TheArchiveListsLinesAre13PixelsApart) {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "You are line " + std::to_string(i) + " !\r\n";
    run.Dir().Write("insults.isl", text);
    ASSERT_NE(Open(), nullptr);
    Page(kArchivePage);
    ASSERT_EQ(ListViewCount(List()), 40);
    const RECT first = RowOnScreen(List(), 0);
    const RECT second = RowOnScreen(List(), 1);
    EXPECT_EQ(first.bottom - first.top, 13);
    EXPECT_EQ(second.top - first.top, 13);
    const int inside = wt::ClientRect(List()).bottom;
    const int perPage = static_cast<int>(wt::Send(List(), LVM_GETCOUNTPERPAGE));
    printf("archive list: %d pixels inside, rows %ld pixels apart, %d whole rows\n", inside,
           static_cast<long>(second.top - first.top), perPage);
    EXPECT_EQ(inside, 285);
    EXPECT_EQ(perPage, 21);

    // The last whole row and the selected one show their text too.
    ListViewSelect(List(), 3);
    const RECT selected = RowOnScreen(List(), 3);
    const auto rowEndPixel = [](const RECT& row) {
        return wt::CapturePixels({row.right - 3, row.top + 1, row.right - 2, row.top + 2})[0];
    };
    EXPECT_TRUE(wt::WaitUntil([&] { return rowEndPixel(selected) != rowEndPixel(first); }))
        << "the selected row is not drawn in other colours";
    const RECT last = RowOnScreen(List(), 20);
    for (const RECT& row : {first, last})
        EXPECT_TRUE(wt::WaitUntil([&] { return Ink(row) > 20; }))
            << Ink(row) << " dark pixels in row " << row.top;
    wt::Screenshot("jabster-options-archive-lines");
}

// Pixels of a control's caption in the last columns of the control: a caption that does not
// fit is cut off there, in the middle of a letter.
int InkAtRightEdge(HWND control) {
    // Signed, so that a dark background's threshold below zero counts no pixel as ink.
    auto luminance = [](uint32_t p) -> int {
        return (((p >> 16) & 0xFF) * 3 + ((p >> 8) & 0xFF) * 6 + (p & 0xFF)) / 10;
    };
    auto ink = [&](const std::vector<uint32_t>& pixels) {
        const int background = luminance(pixels.front());  // the top row is clear of the caption
        int n = 0;
        for (uint32_t p : pixels) n += luminance(p) < background - 48;
        return n;
    };
    // A caption missing from the edge proves nothing until the caption is on the screen.
    const RECT whole = wt::WindowRect(control);
    RECT caption = whole;
    caption.left += 16;  // right of the box or circle
    const auto shown = [&](const std::vector<uint32_t>& p) { return ink(p) > 0; };
    if (!shown(wt::WaitForPixels(caption, shown))) {
        ADD_FAILURE() << "\"" << wt::Text(control) << "\" is not on the screen";
        return 0;
    }
    RECT edge = whole;
    edge.left = edge.right - 3;
    return ink(wt::CapturePixels(edge));
}

TEST_F(JabsterOptions, TheConfigPageShowsEveryCaptionWhole) {
    ASSERT_NE(Open(), nullptr);
    Page(kConfigPage);
    std::vector<int> ids = {IDC_OPTIONS_START_SCREENS};
    for (int item = 0; item < 6; ++item) ids.push_back(IDC_OPTIONS_COUNT_FIRST + item);
    for (int id : ids) {
        HWND control = Item(id);
        ASSERT_NE(control, nullptr) << id;
        EXPECT_EQ(InkAtRightEdge(control), 0) << "\"" << wt::Text(control) << "\" is cut off";
    }
    // The two columns of counts: the left column's items end before the right column begins.
    for (int left = 0; left < 3; ++left) {
        RECT item = wt::WindowRect(Item(IDC_OPTIONS_COUNT_FIRST + left));
        for (int right = 3; right < 6; ++right)
            EXPECT_LE(item.right, wt::WindowRect(Item(IDC_OPTIONS_COUNT_FIRST + right)).left)
                << wt::Text(Item(IDC_OPTIONS_COUNT_FIRST + left));
    }
}

}  // namespace
}  // namespace jabster_test
