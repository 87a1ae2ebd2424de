// Search and find next: where a hit lands, F3, the messages, and which field is searched.
#include "provio/tests/provio_fixture.h"

namespace provio_test {
namespace {

class SearchTest : public ProvioTest {
protected:
    std::vector<Proverb> rows;

    void SetUp() override {
        rows = NumberedProverbs(30);
        rows[5] = {"Civility costs nothing",
                   "H\xF6"
                   "flichkeit kostet nichts",
                   "1"};
        rows[12] = {"Nothing ventured, nothing gained", "Wer wagt, gewinnt", "2", true};
        rows[27] = {"Much ado about nothing", "Viel L\xE4rm um nichts", "4"};
        UseTable(rows);
        Start();
    }
    std::vector<std::string> PageFrom(int first) const {
        std::vector<std::string> lines;
        for (int n = first; n < first + 8 && n < static_cast<int>(rows.size()); ++n) {
            lines.push_back(Line(rows[n].english, rows[n].flagged));
        }
        return lines;
    }
    HWND OpenSearch() const {
        Command(IDM_SEARCH);
        return WaitDialog("Suchen");
    }
    // Fills the dialog and presses OK.
    void Fill(HWND dialog, const std::string& english, const std::string& german) const {
        wt::SetText(wt::Control(dialog, IDC_SEARCH_ENGLISH), english);
        wt::SetText(wt::Control(dialog, IDC_SEARCH_GERMAN), german);
        wt::Click(wt::Control(dialog, IDOK));
    }
    void Search(const std::string& english, const std::string& german = "") const {
        HWND dialog = OpenSearch();
        ASSERT_NE(dialog, nullptr);
        const wt::DialogEnd end(dialog);
        Fill(dialog, english, german);
        ASSERT_TRUE(end.Wait());
    }
    void ExpectShown(int first, int line) const {
        // After the search dialog has gone the main window still scrolls and selects.
        EXPECT_TRUE(WaitLines(PageFrom(first))) << EnglishLines()[0];
        EXPECT_TRUE(wt::WaitUntil([&] { return Selection() == line; })) << Selection();
        EXPECT_TRUE(wt::WaitUntil([&] { return wt::ListSelection(GermanList()) == line; }))
            << wt::ListSelection(GermanList());
    }
};

TEST_F(SearchTest, APieceOfAWordInAnyCaseFindsItAndF3FindsTheNext) {
    Search("VILIT");
    ExpectShown(5, 0);
    EXPECT_TRUE(wt::IsEnabled(wt::Control(main, IDM_FIND_NEXT)));

    Search("nOtHiNg");
    ExpectShown(5, 0);
    // The flagged record 12 is found as well; 27 lies on the last page.
    ListKey(VK_F3);
    ExpectShown(12, 0);
    ListKey(VK_F3);
    ExpectShown(22, 5);

    ListKey(VK_F3);
    HWND box = WaitDialog("Hinweis");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(BoxText(box),
              "Keine weitere \xDC"
              "bereinstimmung gefunden !");
    Press(box, IDOK);
    ExpectShown(22, 5);
    EXPECT_TRUE(wt::IsEnabled(wt::Control(main, IDM_FIND_NEXT)));
}

TEST_F(SearchTest, BothFieldsFilledSearchesOnlyTheEnglishText) {
    Search("costs", "gewinnt");
    ExpectShown(5, 0);

    HWND dialog = OpenSearch();
    ASSERT_NE(dialog, nullptr);
    Fill(dialog, "zzz", "kostet");
    HWND box = WaitDialog("Hinweis");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(BoxText(box),
              "Keine \xDC"
              "bereinstimmung gefunden !");
    Press(box, IDOK);
    EXPECT_TRUE(wt::IsVisible(dialog));

    // Only the German text: searched in the German field, umlauts compare exactly.
    Fill(dialog, "", "L\xC4RM");
    box = WaitDialog("Hinweis");
    ASSERT_NE(box, nullptr);
    Press(box, IDOK);
    Fill(dialog, "   ", "VIEL L\xE4RM");
    ASSERT_TRUE(wt::WaitForWindowGone(dialog));
    ExpectShown(22, 5);
}

TEST_F(SearchTest, OnlySpacesKeepTheDialogOpenAndCancelDisablesFindNext) {
    Search("costs");
    ExpectShown(5, 0);
    HWND dialog = OpenSearch();
    ASSERT_NE(dialog, nullptr);
    Fill(dialog, "   ", "  ");
    EXPECT_TRUE(wt::IsVisible(dialog));
    EXPECT_TRUE(wt::FindWindows({"Hinweis", "#32770", program->Pid()}).empty());
    Screenshot("dialog");
    Press(dialog, IDCANCEL);
    EXPECT_FALSE(wt::IsEnabled(wt::Control(main, IDM_FIND_NEXT)));
    // F3 now does nothing.
    ListKey(VK_F3);
    EXPECT_TRUE(wt::FindWindows({"Hinweis", "#32770", program->Pid()}).empty());
    ExpectShown(5, 0);
}

// Both fields take 30 characters, but only the first 29 are searched: a text whose 30th
// character matches nothing still finds the proverb its first 29 begin.
TEST_F(SearchTest, ThirtyCharactersAreTypedAndTheFirstTwentyNineSearched) {
    HWND dialog = OpenSearch();
    ASSERT_NE(dialog, nullptr);
    for (int id : {IDC_SEARCH_ENGLISH, IDC_SEARCH_GERMAN})
        EXPECT_EQ(wt::Send(wt::Control(dialog, id), EM_GETLIMITTEXT), 30) << id;
    const std::string typed = "Nothing ventured, nothing gaiX";
    ASSERT_EQ(typed.size(), 30u);
    Fill(dialog, typed, "");
    ASSERT_TRUE(wt::WaitForWindowGone(dialog));
    ExpectShown(12, 0);
}

}  // namespace
}  // namespace provio_test
