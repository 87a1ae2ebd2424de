/*
 * Lays out the proverb list, the bookmark sheet and the task worksheet as text, line and box calls
 * on a PageCanvas. Every size comes from the page units u and v, so one layout serves any page
 * size. DrawProverbPages pulls selected records from the RecordIterator, measures each one against
 * BlockHeight and draws it with DrawBlock; each page starts with DrawPageHeader. The two sheets
 * read fixed slots from Marks through ReadOrEmpty and end with DrawFooter. Vertical steps of 21.6
 * v go through Down, which truncates, so BlockHeight must truncate the same way to agree with what
 * DrawBlock advances.
 */
#include "provio/print/page_layout.h"

#include <cstdio>

#include "provio/app/texts.h"

namespace provio {

namespace {

// y + factor * v, truncated toward zero at this step.
int Down(int y, double factor, int v) { return static_cast<int>(y + factor * v); }

// A record the sheet cannot read (a slot beyond the end of the table after a clean-up)
// shows empty texts.
PrintRecord ReadOrEmpty(PrintRecordSource& source, int32_t n) {
    PrintRecord record;
    // On a failed Read the result is a fresh record, not whatever Read may have left in record. A
    // negative slot number never reaches Read.
    if (n < 0 || !source.Read(n, record)) return PrintRecord{};
    return record;
}

void DrawFooter(PageCanvas& canvas, const PageSize& page, const SheetTexts& texts) {
    // The footer hangs 18 v above the bottom edge, centred on the page: 6600 - 108 = 6492 for a
    // page 6600 high.
    canvas.PutText(page.width / 2, page.height - 18 * page.V(), texts.footer, PrintFont::Footer,
                   TextAlign::Centre);
}

// Draws one proverb block from y and returns the y after it.
int DrawBlock(PageCanvas& canvas, const PageSize& page, const ListOptions& options, int y,
              const PrintRecord& record) {
    const int x0 = 50 * page.U();
    const int v = page.V();
    if (options.english) {
        if (options.fieldNames) {
            // Each label sits one truncated 21.6 v step below the previous y, and its text 18 v
            // below the label. With fieldNames off, the text follows 18 v down directly.
            y = Down(y, 21.6, v);
            canvas.PutText(x0, y, kEnglishProverbsLabel, PrintFont::Label, TextAlign::Left);
        }
        y += 18 * v;
        canvas.PutText(x0, y, record.english, PrintFont::Text, TextAlign::Left);
    }
    if (options.german) {
        if (options.fieldNames) {
            y = Down(y, 21.6, v);
            canvas.PutText(x0, y, kGermanProverbsLabel, PrintFont::Label, TextAlign::Left);
        }
        y += 18 * v;
        canvas.PutText(x0, y, record.german, PrintFont::Text, TextAlign::Left);
    }
    // The returned y is the top of the last text plus 20 v. A full block with v = 6 therefore
    // advances 129 + 108 + 129 + 108 + 120 = 594, the value BlockHeight gives.
    return y + 20 * v;
}

}  // namespace

PrintFontStyle FontStyle(PrintFont font, const PageSize& page) {
    const int v = page.V();
    switch (font) {
    // Heights scale with v, 700 is the bold weight, and only TaskHeading is underlined. Values not
    // listed fall through to the Text style.
    case PrintFont::Title: return {50 * v, 400, false};
    case PrintFont::Footer: return {10 * v, 400, false};
    case PrintFont::Label: return {18 * v, 700, false};
    case PrintFont::TaskHeading: return {18 * v, 700, true};
    case PrintFont::Text:
    default: return {18 * v, 400, false};
    }
}

int BlockHeight(const ListOptions& options, const PageSize& page) {
    const int v = page.V();
    // Truncated once here, as Down truncates on each step, so this measure equals DrawBlock's
    // advance.
    const int labelStep = static_cast<int>(21.6 * v);
    int h = (options.english ? 18 * v : 0) + (options.german ? 18 * v : 0);
    if (options.fieldNames) {
        if (options.english) h += labelStep;
        if (options.german) h += labelStep;
    }
    return h + 20 * v;
}

int DrawPageHeader(PageCanvas& canvas, const PageSize& page, const ListOptions& options,
                   int pageNumber) {
    const int v = page.V();
    if (!options.header) return 30 * v;
    const int x0 = 50 * page.U();
    const int y = 40 * v;
    const std::string pageText = kPageWord + std::to_string(pageNumber);
    // In book mode, even pages put the page text left and the program name right, so facing pages
    // mirror each other. Odd pages, and every page outside book mode, keep the page text right.
    if (options.book && pageNumber % 2 == 0) {
        canvas.PutText(x0, y, pageText, PrintFont::Text, TextAlign::Left);
        canvas.PutText(page.width - x0, y, kProgramName, PrintFont::Text, TextAlign::Right);
    } else {
        canvas.PutText(page.width - x0, y, pageText, PrintFont::Text, TextAlign::Right);
        canvas.PutText(x0, y, kProgramName, PrintFont::Text, TextAlign::Left);
    }
    // The rule and the returned first-block y are offsets in device units, not in v. With v = 6
    // the text is at 240, the line at 294 and the first block at 330.
    canvas.DrawLine(x0, y + 54, page.width - x0, y + 54);
    return y + 90;
}

bool DrawProverbPages(ListTarget target, PageCanvas& canvas, const PageSize& page,
                      const ListOptions& options, int& pageNumber, RecordIterator& iterator,
                      PrintRecordSource& source, const RecordSelection& selection) {
    const int h = BlockHeight(options, page);
    int y = DrawPageHeader(canvas, page, options, pageNumber);
    PrintRecord record;
    while (iterator.Advance(source, selection, record)) {
        bool lastOnPage = false;
        if (target == ListTarget::Printer) {
            // Cancellation is asked once per record, after Advance has already moved past it and
            // before it is drawn. A cancel ends the job with false.
            if (canvas.Cancelled()) return false;
            // A block moves to a new page only when it would cross the bottom; with h = 594, 594
            // units left still hold it exactly. pageNumber is the caller's counter and ends on the
            // last page drawn.
            if (page.height - y < h) {
                ++pageNumber;
                canvas.NextPage();
                y = DrawPageHeader(canvas, page, options, pageNumber);
            }
        } else {
            // Preview never starts a new page. The block that begins with less than two block
            // heights left is still drawn, and then it ends the page. With v = 6 and the header
            // on, the ninth block starts with 1518 left and the tenth with under 1188, so a page
            // holds ten.
            lastOnPage = page.height - y < 2 * h;
        }
        y = DrawBlock(canvas, page, options, y, record);
        if (lastOnPage) return true;
    }
    // Reached when the iterator runs out, so a printer job returns false whether it finished or
    // was cancelled.
    return false;
}

void DrawBookmarkSheet(PageCanvas& canvas, const PageSize& page, const Marks& marks,
                       PrintRecordSource& source, const SheetTexts& texts) {
    const int u = page.U();
    const int v = page.V();
    // Grey title band from 30 v to 100 v, inset 30 u on each side; the title hangs at 40 v inside
    // it.
    canvas.FillBox(30 * u, 30 * v, page.width - 30 * u, 100 * v);
    canvas.PutText(page.width / 2, 40 * v, texts.bookmarkTitle, PrintFont::Title, TextAlign::Centre);
    const int x = 50 * u;
    int y = 100 * v;
    // Slots count from 1. The first empty slot ends the list even when later slots hold records.
    for (int slot = 1; slot <= kSlotCount && marks.Bookmark(slot) != kEmptySlot; ++slot) {
        const PrintRecord record = ReadOrEmpty(source, marks.Bookmark(slot));
        // Unlike DrawBlock, this draws both labels and both texts whatever the list options say.
        // The next block starts 20 v below the German text.
        const int y1 = Down(y, 21.6, v);
        canvas.PutText(x, y1, kEnglishProverbsLabel, PrintFont::Label, TextAlign::Left);
        canvas.PutText(x, y1 + 18 * v, record.english, PrintFont::Text, TextAlign::Left);
        const int y2 = Down(y1 + 18 * v, 21.6, v);
        canvas.PutText(x, y2, kGermanProverbsLabel, PrintFont::Label, TextAlign::Left);
        canvas.PutText(x, y2 + 18 * v, record.german, PrintFont::Text, TextAlign::Left);
        y = y2 + 18 * v + 20 * v;
    }
    DrawFooter(canvas, page, texts);
}

void DrawTaskSheet(PageCanvas& canvas, const PageSize& page, const Marks& marks,
                   PrintRecordSource& source, const SheetTexts& texts) {
    const int u = page.U();
    const int v = page.V();
    canvas.FillBox(30 * u, 20 * v, page.width - 30 * u, 90 * v);
    canvas.PutText(page.width / 2, 30 * v, texts.taskTitle, PrintFont::Title, TextAlign::Centre);
    const int x = 90 * u;
    int b = 90 * v;
    for (int k = 1; k <= kSlotCount && marks.TaskAt(k).question != kEmptySlot; ++k) {
        const Task& task = marks.TaskAt(k);
        char heading[16];
        // snprintf cuts the heading to 15 characters plus the terminator if the format yields
        // more.
        std::snprintf(heading, sizeof heading, kTaskHeadingFormat, k);
        int y = Down(b, 21.6, v);
        canvas.PutText(x, y, heading, PrintFont::TaskHeading, TextAlign::Left);
        y = Down(y, 21.6, v);
        canvas.PutText(x, y, kTaskQuestionLabel, PrintFont::Label, TextAlign::Left);
        const PrintRecord question = ReadOrEmpty(source, task.question);
        y += 18 * v;
        canvas.PutText(x, y, question.english, PrintFont::Text, TextAlign::Left);
        y = Down(y, 21.6, v);
        canvas.PutText(x, y, kTaskAnswerLabel, PrintFont::Label, TextAlign::Left);
        // Choices also stop at the first empty entry, and there are at most kSlotCount of them.
        for (int c = 0; c < kSlotCount && task.choices[c] != kEmptySlot; ++c) {
            const PrintRecord choice = ReadOrEmpty(source, task.choices[c]);
            // The box is drawn before y moves, so its top lies 20 v below the old y, which is 2 v
            // below the top of the choice text. The text starts 72 device units right of x.
            canvas.EmptyBox(x, y + 20 * v, x + 18 * u, y + 34 * v);
            y += 18 * v;
            canvas.PutText(x + 72, y, choice.german, PrintFont::Text, TextAlign::Left);
        }
        // b becomes the start of the next task, one truncated 21.6 v step below the last text
        // drawn.
        b = Down(y, 21.6, v);
    }
    DrawFooter(canvas, page, texts);
}

}  // namespace provio
