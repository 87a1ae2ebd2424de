// New, edit, clean-up and group deletion, checked in the program's window and on disk.
#include "provio/tests/provio_fixture.h"

#include <algorithm>

namespace provio_test {
namespace {

// The eight group check boxes in the order CheckedBoxes reports them; their ids are not
// consecutive, so the tests walk this table instead of counting up from IDC_GROUP1.
const int kGroupBoxes[8] = {IDC_GROUP1, IDC_GROUP2, IDC_GROUP3, IDC_GROUP4,
                            IDC_GROUP5, IDC_GROUP6, IDC_GROUP7, IDC_GROUP8};

class EditTest : public ProvioTest {
protected:
    void Check(HWND dialog, int id) const {
        wt::Send(wt::Control(dialog, id), BM_SETCHECK, BST_CHECKED);
    }
    // The result follows kGroupBoxes order, so a dialog with boxes 1 and 8 ticked yields
    // {IDC_GROUP1, IDC_GROUP8}, and one with nothing ticked yields an empty vector.
    std::vector<int> CheckedBoxes(HWND dialog) const {
        std::vector<int> checked;
        for (int id : kGroupBoxes) {
            if (wt::IsChecked(wt::Control(dialog, id))) checked.push_back(id);
        }
        return checked;
    }
    // Picks the first 3D border child of the main window that is exactly 106 pixels wide; nullptr
    // when no child matches, which the group deletion test treats as a failure.
    HWND ProgressPanel() const {
        for (HWND border : wt::Children(main, "QX_3DBorder")) {
            RECT r = wt::WindowRect(border);
            if (r.right - r.left == 106) return border;
        }
        return nullptr;
    }
    // Captures the panel shrunk by 3 pixels on each side and counts pixels exactly equal to
    // 0x808080; the group deletion test reads a count above 0 as the bar having moved.
    int DarkPixels(HWND panel) const {
        RECT r = wt::WindowRect(panel);
        RECT inner{r.left + 3, r.top + 3, r.right - 3, r.bottom - 3};
        int dark = 0;
        for (uint32_t pixel : wt::CapturePixels(inner)) dark += pixel == 0x808080;
        return dark;
    }
};

TEST_F(EditTest, NewAppendsAtTheEndWithItsGroups) {
    UseTable(NumberedProverbs(10));
    Start();
    Command(IDM_NEW);
    HWND dialog = WaitDialog("Neues Sprichwort");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(wt::Text(wt::Control(dialog, IDC_GROUP1)), "Gruppe1");
    EXPECT_EQ(wt::Text(wt::Control(dialog, IDC_GROUP8)), "Gruppe8");
    EXPECT_TRUE(CheckedBoxes(dialog).empty());
    EXPECT_EQ(wt::Send(wt::Control(dialog, IDC_EDIT_ENGLISH), EM_GETLIMITTEXT), 78);
    wt::SetText(wt::Control(dialog, IDC_EDIT_ENGLISH), "Practice makes perfect");
    // The "\xDC" escape is a literal of its own because "b" is a hex digit: written as one
    // literal, "\xDCbung" would read "\xDCb" as a single escape.
    wt::SetText(wt::Control(dialog, IDC_EDIT_GERMAN),
                "\xDC"
                "bung macht den Meister");
    Check(dialog, IDC_GROUP1);
    Check(dialog, IDC_GROUP8);
    Screenshot("new");
    Press(dialog, IDOK);
    EXPECT_TRUE(wt::WaitUntil([&] { return Counter() == "11"; }));
    const std::vector<Proverb> rows = ReadTable(TablePath());
    ASSERT_EQ(rows.size(), 11u);
    // Group "129" is the value of boxes 1 and 8 together, 1 + 128, just as the edit test's "5" is
    // 1 + 4 for boxes 1 and 3.
    EXPECT_EQ(rows[10], (Proverb{"Practice makes perfect",
                                 "\xDC"
                                 "bung macht den Meister",
                                 "129"}));
    // The first record is unchanged, so the new one was appended and did not overwrite an existing
    // record.
    EXPECT_EQ(rows[0], NumberedProverbs(1)[0]);
    // The new proverb's line is selected, on the last page, so Entf or Kopieren can follow.
    EXPECT_TRUE(wt::WaitUntil([&] { return Selection() == 7; }));
    EXPECT_EQ(EnglishLines()[7], Line("Practice makes perfect"));
    EXPECT_EQ(EnglishLines()[0], Line("English 3"));
    EXPECT_EQ(wt::ListSelection(GermanList()), 7);

    // Abbruch keeps the line that was selected.
    SelectLine(4);
    Command(IDM_NEW);
    dialog = WaitDialog("Neues Sprichwort");
    ASSERT_NE(dialog, nullptr);
    Press(dialog, IDCANCEL);
    EXPECT_EQ(Selection(), 4);
    EXPECT_EQ(wt::ListSelection(GermanList()), 4);
    EXPECT_EQ(Counter(), "11");
}

TEST_F(EditTest, EditingAFlaggedRecordStoresItAsActive) {
    std::vector<Proverb> rows = NumberedProverbs(10);
    rows[3] = {"Old habits die hard", "Der Mensch ist ein Gewohnheitstier", "129", true};
    UseTable(rows);
    Start();
    EXPECT_EQ(EnglishLines()[3], Line("Old habits die hard", true));
    SelectLine(3);
    Command(IDM_EDIT);
    HWND dialog = WaitDialog("Sprichwort editieren");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(wt::Text(wt::Control(dialog, IDC_EDIT_ENGLISH)), "Old habits die hard");
    EXPECT_EQ(wt::Text(wt::Control(dialog, IDC_EDIT_GERMAN)), "Der Mensch ist ein Gewohnheitstier");
    EXPECT_EQ(CheckedBoxes(dialog), (std::vector<int>{IDC_GROUP1, IDC_GROUP8}));
    wt::SetText(wt::Control(dialog, IDC_EDIT_ENGLISH), "Old habits die hard, really");
    wt::Send(wt::Control(dialog, IDC_GROUP8), BM_SETCHECK, BST_UNCHECKED);
    Check(dialog, IDC_GROUP3);
    Screenshot("edit");
    Press(dialog, IDOK);
    EXPECT_TRUE(wt::WaitUntil([&] { return EnglishLines()[3] == Line("Old habits die hard, really"); }));
    EXPECT_EQ(Selection(), 3);
    // Unticking box 8 and ticking box 3 turns 129 into 1 + 4 = 5, and saving through the dialog
    // clears the record's flag.
    rows[3] = {"Old habits die hard, really", "Der Mensch ist ein Gewohnheitstier", "5", false};
    EXPECT_EQ(ReadTable(TablePath()), rows);

    // Abbruch changes nothing; without a selection the dialog only reports.
    Command(IDM_EDIT);
    dialog = WaitDialog("Sprichwort editieren");
    ASSERT_NE(dialog, nullptr);
    wt::SetText(wt::Control(dialog, IDC_EDIT_ENGLISH), "discarded");
    Press(dialog, IDCANCEL);
    EXPECT_EQ(ReadTable(TablePath()), rows);
    // Clears the selection in both lists, so IDM_EDIT has no record to work on.
    SelectLine(-1);
    Command(IDM_EDIT);
    HWND box = WaitDialog("Fehler");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(BoxText(box), "Kein Datensatz markiert !");
    Press(box, IDOK);
    EXPECT_EQ(ReadTable(TablePath()), rows);
}

TEST_F(EditTest, CleanUpAsksWithTheCountAndPacksTheTable) {
    std::vector<Proverb> rows = NumberedProverbs(20);
    for (int n : {2, 9, 15}) rows[n].flagged = true;
    UseTable(rows);
    // Another writer's flags read as deleted too: they are counted and removed like '*'.
    std::string table = wt::ReadWholeFile(TablePath());
    // Offset 129 + 9 × 164 is the first byte of record 9, and the record length 164 is one more
    // than the field widths 80 + 80 + 3 that WriteTable creates; records 9 and 15 get marks other
    // than the one the engine wrote for record 2.
    const size_t kHeader = 129, kRecord = 164;
    table[kHeader + 9 * kRecord] = 'X';
    table[kHeader + 15 * kRecord] = '\0';
    wt::WriteWholeFile(TablePath(), table);
    Start();
    wt::Send(main, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 6), 0);
    SelectLine(4);
    Command(IDM_CLEANUP);
    HWND dialog = WaitDialog("Bereinigen");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(wt::WaitUntil(
        [&] { return wt::Text(wt::Control(dialog, IDC_CLEANUP_HEADING)) == "SICHERHEITSABFRAGE"; }));
    EXPECT_EQ(wt::Text(wt::Control(dialog, IDC_CLEANUP_QUESTION)),
              "Sollen 3 Datens\xE4tze gel\xF6scht werden ?");
    Screenshot("cleanup");
    Press(dialog, IDOK);
    // The 20 records minus the three marked ones, 2, 9 and 15, leave 17.
    EXPECT_TRUE(wt::WaitUntil([&] { return Counter() == "17"; }));
    std::vector<Proverb> kept;
    for (const Proverb& row : rows) {
        if (!row.flagged) kept.push_back(row);
    }
    EXPECT_EQ(ReadTable(TablePath()), kept);
    EXPECT_EQ(EnglishLines()[0], Line("English 0"));
    EXPECT_EQ(EnglishLines()[2], Line("English 3"));
    EXPECT_EQ(Selection(), 0);
    EXPECT_FALSE(dir.Exists("XZXZX.DBF"));

    // One flagged record: the singular; Nein keeps it.
    SelectLine(1);
    // Flags record 1 of the packed table, English 1, so the question uses the singular.
    Command(IDM_FLAG);
    Command(IDM_CLEANUP);
    dialog = WaitDialog("Bereinigen");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(wt::WaitUntil([&] {
        return wt::Text(wt::Control(dialog, IDC_CLEANUP_QUESTION)) ==
               "Soll 1 Datensatz gel\xF6scht werden ?";
    }));
    Press(dialog, IDCANCEL);
    EXPECT_EQ(Counter(), "17");
    EXPECT_EQ(ReadTable(TablePath()).size(), 17u);
}

TEST_F(EditTest, CleanUpWithNothingFlaggedSaysSo) {
    UseTable(NumberedProverbs(5));
    Start();
    Command(IDM_CLEANUP);
    HWND box = WaitDialog("Hinweis");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(BoxText(box), "Keine Sprichw\xF6rter zum L\xF6schen markiert !");
    // The note must be owned by the main window, and no Bereinigen dialog of the program may be
    // open.
    EXPECT_EQ(wt::Owner(box), main);
    Press(box, IDOK);
    EXPECT_TRUE(wt::FindWindows({"Bereinigen", "#32770", program->Pid()}).empty());
    EXPECT_EQ(Counter(), "5");
}

TEST_F(EditTest, GroupDeletionRemovesTheGroupsAndClearsEveryFlag) {
    std::vector<Proverb> rows = NumberedProverbs(3000);
    for (size_t n = 0; n < rows.size(); ++n) {
        // Groups cycle through 7, 6 and 129 by n % 3, and the records with n % 5 == 0 start out
        // flagged.
        rows[n].group = n % 3 == 0 ? "7" : n % 3 == 1 ? "6" : "129";
        rows[n].flagged = n % 5 == 0;
    }
    UseTable(rows);
    Start();
    HWND panel = ProgressPanel();
    ASSERT_NE(panel, nullptr);
    Command(IDM_DELETE_GROUPS);
    HWND dialog = WaitDialog("Gruppen l\xF6schen");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(wt::Text(wt::Control(dialog, IDC_GROUP3)), "Gruppe3");
    Check(dialog, IDC_GROUP2);
    Check(dialog, IDC_GROUP3);
    Screenshot("groups");
    // Clicked rather than pressed, because Press waits until the dialog is gone while the panel
    // has to be sampled as the dialog is still shown.
    wt::Click(wt::Control(dialog, IDOK));
    int mostDark = 0;
    // Polls for up to 60 s, keeping the largest dark count seen until the dialog is destroyed or
    // hidden.
    ASSERT_TRUE(wt::WaitUntil(
        [&] {
            mostDark = std::max(mostDark, DarkPixels(panel));
            return !::IsWindow(dialog) || !wt::IsVisible(dialog);
        },
        60000));
    EXPECT_GT(mostDark, 0) << "the progress bar never moved";
    EXPECT_TRUE(wt::WaitUntil([&] { return DarkPixels(panel) == 0; }, 5000));
    const std::vector<Proverb> after = ReadTable(TablePath());
    ASSERT_EQ(after.size(), rows.size());
    for (size_t n = 0; n < after.size(); ++n) {
        // Deleting groups 2 and 3 clears their values 2 and 4: 7 becomes 1, 6 becomes 0, and 129,
        // which holds neither, stays; the record count does not change.
        EXPECT_EQ(after[n].group, n % 3 == 0 ? "1" : n % 3 == 1 ? "0" : "129") << n;
        EXPECT_FALSE(after[n].flagged) << n;
    }
    EXPECT_EQ(EnglishLines()[0], Line("English 0"));
}

}  // namespace
}  // namespace provio_test
