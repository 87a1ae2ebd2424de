/*
 * Checks the page layouts by drawing onto RecordingCanvas, which logs every call, with records
 * read from NumberedSource, which numbers its texts. The tests use a 4800 by 6600 page, or sizes
 * derived from it, where u = 4 and v = 6. The expected coordinates are therefore worked sums of
 * 129 (one truncated 21.6 v step), 108 (18 v) and 120 (20 v). HeaderSides and PreviewPages run a
 * whole printout or a run of preview pages and reduce it to what the tests compare.
 */
#include "provio/print/page_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace provio_test {
namespace {

using namespace provio;

// What a layout drew, one entry per call; "page" entries mark NextPage.
struct Drawn {
    std::string kind;  // "text", "line", "fill", "box", "page"
    int x = 0, y = 0, x2 = 0, y2 = 0;
    std::string text;
    PrintFont font = PrintFont::Text;
    TextAlign align = TextAlign::Left;
};

class RecordingCanvas : public PageCanvas {
public:
    // Every call in order, NextPage markers included, so tests can index neighbouring calls.
    std::vector<Drawn> calls;
    // -1 keeps Cancelled false. A value of 0 or more cancels once that many records have been
    // asked about.
    int cancelAfterRecords = -1;
    int recordsAsked = 0;

    void PutText(int x, int y, const std::string& text, PrintFont font, TextAlign align) override {
        calls.push_back(Drawn{"text", x, y, 0, 0, text, font, align});
    }
    void DrawLine(int x1, int y1, int x2, int y2) override { Add("line", x1, y1, x2, y2); }
    void FillBox(int l, int t, int r, int b) override { Add("fill", l, t, r, b); }
    void EmptyBox(int l, int t, int r, int b) override { Add("box", l, t, r, b); }
    // The post-increment counts every question. With 3, the first three calls return false and the
    // fourth returns true, so three blocks are drawn.
    bool Cancelled() override { return cancelAfterRecords >= 0 && recordsAsked++ >= cancelAfterRecords; }
    void NextPage() override { Add("page", 0, 0, 0, 0); }
    void Add(const char* kind, int x, int y, int x2, int y2) {
        Drawn d;
        d.kind = kind;
        d.x = x, d.y = y, d.x2 = x2, d.y2 = y2;
        calls.push_back(d);
    }

    // Only the text entries, in drawing order; tests index this list by position.
    std::vector<Drawn> Texts() const {
        std::vector<Drawn> out;
        for (const Drawn& d : calls) {
            if (d.kind == "text") out.push_back(d);
        }
        return out;
    }
    int Count(const std::string& kind) const {
        int n = 0;
        for (const Drawn& d : calls) n += d.kind == kind;
        return n;
    }
};

class NumberedSource : public PrintRecordSource {
public:
    explicit NumberedSource(int count) : count_(count) {}
    bool Read(int32_t n, PrintRecord& record) override {
        // Negative numbers, and numbers from count on, lie beyond the table, which ends the
        // iterator's walk.
        if (n < 0 || n >= count_) return false;
        // The group n % 4 only fills the field, since every layout test here uses the empty
        // selection.
        record = {"English " + std::to_string(n), "Deutsch " + std::to_string(n), n % 4};
        return true;
    }

private:
    int count_;
};

// A page of 4800 x 6600 device units: u = 4, v = 6.
const PageSize kPage{4800, 6600};

TEST(ProvioPrintLayout, PageUnitsAndFontsFollowThePrintableArea) {
    EXPECT_EQ(kPage.U(), 4);
    EXPECT_EQ(kPage.V(), 6);
    EXPECT_EQ(FontStyle(PrintFont::Title, kPage).height, 300);
    EXPECT_EQ(FontStyle(PrintFont::Footer, kPage).height, 60);
    EXPECT_EQ(FontStyle(PrintFont::Label, kPage).weight, 700);
    EXPECT_TRUE(FontStyle(PrintFont::TaskHeading, kPage).underline);
    EXPECT_EQ(FontStyle(PrintFont::Text, kPage).weight, 400);
    // 18 + 18 + 2 x trunc(21.6 x 6) + 20, in v = 6
    EXPECT_EQ(BlockHeight({}, kPage), 108 + 108 + 129 + 129 + 120);
    // English only and without field names: one 18 v text plus the 20 v gap.
    EXPECT_EQ(BlockHeight({true, false, false, true, true}, kPage), 108 + 120);
}

TEST(ProvioPrintLayout, ABlockIsLabelTextLabelTextThenAGap) {
    // x0 = 50 u = 200; the first block starts at 30 v = 180 without the header and at
    // 40 v + 90 = 330 below it.
    const struct {
        bool header;
        int firstBlock;
    } cases[] = {{false, 180}, {true, 330}};
    for (const auto& c : cases) {
        RecordingCanvas canvas;
        NumberedSource source(1);
        RecordIterator it;
        int page = 1;
        ListOptions options;
        options.header = c.header;
        DrawProverbPages(ListTarget::Printer, canvas, kPage, options, page, it, source, {});
        std::vector<Drawn> t;
        for (const Drawn& d : canvas.Texts()) {
            // Drops the header's page text and program name, so only the block's four texts remain
            // whether or not the header is on.
            if (d.text != "Provio" && d.text.rfind("Seite ", 0) != 0) t.push_back(d);
        }
        ASSERT_EQ(t.size(), 4u) << "header " << c.header;
        const int y = c.firstBlock;
        EXPECT_EQ(t[0].text,
                  "Englische Spr\xFC"
                  "che");
        EXPECT_EQ(t[0].font, PrintFont::Label);
        EXPECT_EQ(t[0].y, y + 129) << "header " << c.header;
        EXPECT_EQ(t[1].text, "English 0");
        EXPECT_EQ(t[1].y, y + 129 + 108) << "header " << c.header;
        EXPECT_EQ(t[2].text,
                  "Deutsche Spr\xFC"
                  "che");
        EXPECT_EQ(t[2].y, y + 129 + 108 + 129) << "header " << c.header;
        EXPECT_EQ(t[3].text, "Deutsch 0");
        EXPECT_EQ(t[3].font, PrintFont::Text);
        EXPECT_EQ(t[3].y, y + 129 + 108 + 129 + 108) << "header " << c.header;
        // All four texts share x0 = 50 u.
        for (const Drawn& d : t) EXPECT_EQ(d.x, 200);
    }
}

// The header's page text and "Provio" on each page of a printed list.
struct HeaderSide {
    int page;
    bool pageTextLeft;
};

// Prints 40 records, four pages of ten blocks, from firstPage on, and reports for each header
// whether the page text stood on the left.
std::vector<HeaderSide> HeaderSides(bool book, int firstPage) {
    RecordingCanvas canvas;
    NumberedSource source(40);
    RecordIterator it;
    int page = firstPage;
    ListOptions options;
    options.book = book;
    DrawProverbPages(ListTarget::Printer, canvas, kPage, options, page, it, source, {});
    std::vector<HeaderSide> sides;
    for (const Drawn& d : canvas.calls) {
        if (d.kind == "text" && d.text.rfind("Seite ", 0) == 0) {
            // The page number follows the six-character prefix of the page text.
            sides.push_back({std::stoi(d.text.substr(6)), d.align == TextAlign::Left});
            // Left means x0 = 200, and right-aligned text ends at width - x0 = 4600. Every header
            // hangs at 40 v = 240.
            EXPECT_EQ(d.x, d.align == TextAlign::Left ? 200 : 4600);
            EXPECT_EQ(d.y, 240);
        }
    }
    return sides;
}

TEST(ProvioPrintLayout, BookPrintingMirrorsTheHeaderOnEvenPages) {
    // Starting at page 2 makes the first page even, so the mirrored side comes first.
    const std::vector<HeaderSide> book = HeaderSides(true, 2);
    ASSERT_GE(book.size(), 3u);
    for (const HeaderSide& s : book) EXPECT_EQ(s.pageTextLeft, s.page % 2 == 0) << s.page;
    EXPECT_EQ(book[0].page, 2);
    EXPECT_EQ(book[1].page, 3);
    // Without book mode, even pages keep the page text on the right as well.
    for (const HeaderSide& s : HeaderSides(false, 2)) EXPECT_FALSE(s.pageTextLeft) << s.page;
}

TEST(ProvioPrintLayout, PrinterTakesANewPageBeforeABlockThatDoesNotFit) {
    // header ends at 40 v + 90 = 330; a block is 594 high (v = 6 on every page below).
    const struct {
        const char* what;
        PageSize page;
        int records;
        int pages;
    } cases[] = {
        // 6270 left: ten blocks fit, with 66 to spare.
        {"40 records", kPage, 40, 4},
        // 5940 left: the tenth block fills the page to its last unit and stays on it.
        {"exactly full", {4800, 330 + 10 * 594}, 10, 1},
        {"one more than full", {4800, 330 + 10 * 594}, 11, 2},
        {"one unit short", {4800, 330 + 10 * 594 - 1}, 10, 2},
    };
    for (const auto& c : cases) {
        RecordingCanvas canvas;
        NumberedSource source(c.records);
        RecordIterator it;
        int page = 1;
        const ListOptions options;
        // The block height 594 and the header end 330 used in the cases hold only for v = 6.
        ASSERT_EQ(c.page.V(), 6) << c.what;
        DrawProverbPages(ListTarget::Printer, canvas, c.page, options, page, it, source, {});
        // Pages are one plus the number of NextPage calls, and the caller's page counter must end
        // on the same number.
        EXPECT_EQ(canvas.Count("page") + 1, c.pages) << c.what;
        EXPECT_EQ(page, c.pages) << c.what;
        // Every record once and in order; no text below the page.
        int expected = 0;
        for (const Drawn& d : canvas.Texts()) {
            // Each text's top plus its font height must stay on the page, which shows no block was
            // drawn past the bottom.
            EXPECT_LE(d.y + FontStyle(d.font, c.page).height, c.page.height) << c.what << ": " << d.text;
            if (d.text.rfind("English ", 0) == 0) {
                EXPECT_EQ(d.text, "English " + std::to_string(expected++)) << c.what;
            }
        }
        EXPECT_EQ(expected, c.records) << c.what;
    }
    // 6270 / 594 truncates to 10 blocks per default page, which is why 40 records take 4 pages.
    EXPECT_EQ((kPage.height - 330) / BlockHeight({}, kPage), 10);
}

TEST(ProvioPrintLayout, CancellingStopsBeforeTheNextRecord) {
    RecordingCanvas canvas;
    canvas.cancelAfterRecords = 3;
    NumberedSource source(40);
    RecordIterator it;
    int page = 1;
    // Cancelled is asked before each record, so with the limit at 3 the fourth record is never
    // drawn.
    DrawProverbPages(ListTarget::Printer, canvas, kPage, {}, page, it, source, {});
    int blocks = 0;
    for (const Drawn& d : canvas.Texts()) blocks += d.text.rfind("English ", 0) == 0;
    EXPECT_EQ(blocks, 3);
}

// Records on each preview page and whether "Weiter" stays available after it.
std::vector<std::pair<int, bool>> PreviewPages(int records, const PageSize& size) {
    NumberedSource source(records);
    RecordIterator it;
    int page = 1;
    std::vector<std::pair<int, bool>> pages;
    // Stops after 20 pages, so a preview that never reports its end cannot loop forever.
    for (int guard = 0; guard < 20; ++guard) {
        RecordingCanvas canvas;
        // Saves the page's first record as a preview caller would; the walk itself goes on from
        // where the last page stopped.
        it.Remember();
        const bool more = DrawProverbPages(ListTarget::Preview, canvas, size, {}, page, it, source, {});
        int blocks = 0;
        for (const Drawn& d : canvas.Texts()) blocks += d.text.rfind("English ", 0) == 0;
        pages.emplace_back(blocks, more);
        if (!more) break;
        ++page;
    }
    return pages;
}

TEST(ProvioPrintLayout, PreviewEndsItsPageOneBlockAfterTwoBlocksFromTheBottom) {
    // y runs 330, 924, ... ; a record is the last when less than 2 h = 1188 remain before it:
    // at y = 5682 (the 10th block), 918 remain, so the page holds 10 blocks.
    using P = std::vector<std::pair<int, bool>>;
    EXPECT_EQ(PreviewPages(25, kPage), (P{{10, true}, {10, true}, {5, false}}));
    // A page exactly filled by the last record keeps "Weiter"; the next page is empty.
    EXPECT_EQ(PreviewPages(20, kPage), (P{{10, true}, {10, true}, {0, false}}));
    // Nine blocks never reach the point with under 1188 left, so the only page ends when the
    // records run out.
    EXPECT_EQ(PreviewPages(9, kPage), (P{{9, false}}));
}

// Bookmarks, tasks and a table to read them from.
struct SheetFixture {
    Marks marks;
    // Records 0 to 9; any slot number from 10 on reads as empty texts.
    NumberedSource source{10};
    SheetTexts texts{"Merkzettel", "Arbeitsblatt Provio", "Fu\xDFzeile"};
};

TEST(ProvioPrintLayout, BookmarkSheetListsSlotsInOrderUpToTheFirstEmptyOne) {
    SheetFixture f;
    f.marks.SetBookmark(1, 7, "x");
    f.marks.SetBookmark(2, 2, "x");
    f.marks.SetBookmark(4, 5, "x");  // after the empty slot 3: not on the sheet
    RecordingCanvas canvas;
    DrawBookmarkSheet(canvas, kPage, f.marks, f.source, f.texts);
    const std::vector<Drawn> t = canvas.Texts();
    // The title, four texts for each of the two bookmarks before the empty slot, and the footer.
    ASSERT_EQ(t.size(), 1u + 8u + 1u);
    EXPECT_EQ(t[0].text, "Merkzettel");
    EXPECT_EQ(t[0].align, TextAlign::Centre);
    // The title is centred on width / 2 = 2400 and hangs at 40 v = 240.
    EXPECT_EQ(t[0].x, 2400);
    EXPECT_EQ(t[0].y, 240);
    EXPECT_EQ(t[2].text, "English 7");
    // The first block starts at 100 v = 600, with the label 129 below it and the text 108 below
    // the label.
    EXPECT_EQ(t[2].y, 600 + 129 + 108);
    EXPECT_EQ(t[4].text, "Deutsch 7");
    EXPECT_EQ(t[6].text, "English 2");
    // A bookmark block spans 129 + 108 + 129 + 108 + 120 = 594, so the second English text lies at
    // 1431.
    EXPECT_EQ(t[6].y, 600 + 2 * (129 + 108) + 120 + 129 + 108);
    EXPECT_EQ(t[9].text, "Fu\xDFzeile");
    EXPECT_EQ(t[9].font, PrintFont::Footer);
    EXPECT_EQ(t[9].y, 6600 - 108);
    ASSERT_EQ(canvas.Count("fill"), 1);
    // The grey band is the first call, and its edges sit 30 u = 120 in from each side.
    EXPECT_EQ(canvas.calls[0].x, 120);
    EXPECT_EQ(canvas.calls[0].x2, 4680);
}

TEST(ProvioPrintLayout, TaskWorksheetHasABoxBeforeEachChoice) {
    SheetFixture f;
    f.marks.SetBookmark(1, 1, "x");
    f.marks.SetBookmark(2, 2, "x");
    f.marks.SetBookmark(3, 3, "x");
    f.marks.DefineTask(1, 2, "x");
    RecordingCanvas canvas;
    DrawTaskSheet(canvas, kPage, f.marks, f.source, f.texts);
    // One box for each of the three choices in the expected texts.
    EXPECT_EQ(canvas.Count("box"), 3);
    std::vector<std::string> texts;
    for (const Drawn& d : canvas.Texts()) texts.push_back(d.text);
    // Only the question's English text and the choices' German texts are printed.
    EXPECT_EQ(texts, (std::vector<std::string>{"Arbeitsblatt Provio", "1.Aufgabe", "Englischer Spruch",
                                               "English 2", "Deutsche Bedeutung", "Deutsch 1",
                                               "Deutsch 2", "Deutsch 3", "Fu\xDFzeile"}));
    // Each box stands left of its German text, its top 2 v below the text's top.
    int box = 0;
    for (size_t i = 0; i < canvas.calls.size(); ++i) {
        if (canvas.calls[i].kind != "box") continue;
        const Drawn& b = canvas.calls[i];
        // The text follows its box directly in the call log, because the layout draws each box
        // before its text.
        const Drawn& text = canvas.calls[i + 1];
        EXPECT_EQ(b.x, 360);
        // The box is 18 u = 72 wide, and the text starts 72 device units right of x, so with u = 4
        // the two meet.
        EXPECT_EQ(b.x2, 360 + 72);
        EXPECT_EQ(text.x, 360 + 72);
        // The box top is the old y + 20 v and the text top the old y + 18 v, so they lie 2 v
        // apart.
        EXPECT_EQ(b.y, text.y + 2 * 6);
        ++box;
    }
    EXPECT_EQ(box, 3);
    EXPECT_EQ(canvas.Texts()[1].font, PrintFont::TaskHeading);
}

TEST(ProvioPrintLayout, SlotsBeyondTheTableShowEmptyTexts) {
    SheetFixture f;
    f.marks.SetBookmark(1, 3, "x");
    // Record 400 lies beyond the ten records, so this bookmark prints with empty texts instead of
    // ending the sheet.
    f.marks.SetBookmark(2, 400, "x");  // the table was cleaned up since
    f.marks.DefineTask(1, 2, "x");
    RecordingCanvas bookmarks;
    DrawBookmarkSheet(bookmarks, kPage, f.marks, f.source, f.texts);
    // Index 6 is the second block's English text: after the title, the first block's label, text,
    // label and text, and then the second block's label.
    EXPECT_EQ(bookmarks.Texts()[6].text, "");
    RecordingCanvas tasks;
    DrawTaskSheet(tasks, kPage, f.marks, f.source, f.texts);
    // Index 3 is the question's text, after the title, heading and label, and it is empty. The two
    // boxes show that both choices are still drawn.
    EXPECT_EQ(tasks.Texts()[3].text, "");
    EXPECT_EQ(tasks.Count("box"), 2);
}

}  // namespace
}  // namespace provio_test
