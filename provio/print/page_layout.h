// The three printouts as device-independent drawing: the proverb list (many pages), the
// bookmark sheet and the task worksheet. Sizes are thousandths of the printable page, so the
// same calls serve a printer page and the scaled preview page; native tests record them.
#pragma once

#include <cstdint>
#include <string>

#include "provio/app/marks.h"
#include "provio/print/record_iterator.h"

namespace provio {

// The printable area in device units and its page units u and v (thousandths, truncated).
struct PageSize {
    int width = 0;
    int height = 0;
    int U() const { return width / 1000; }
    int V() const { return height / 1000; }
};

// The faces of a printout; all are ARIAL.
enum class PrintFont { Title, Footer, Label, Text, TaskHeading };

struct PrintFontStyle {
    int height;
    int weight;
    bool underline;
};
PrintFontStyle FontStyle(PrintFont font, const PageSize& page);

enum class TextAlign { Left, Right, Centre };

// Where a layout draws. Texts hang from their y (top alignment), with a transparent
// background. Boxes are outlined with the current pen; FillBox fills in light grey.
class PageCanvas {
public:
    virtual ~PageCanvas() = default;
    virtual void PutText(int x, int y, const std::string& text, PrintFont font, TextAlign align) = 0;
    virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;
    virtual void FillBox(int left, int top, int right, int bottom) = 0;
    virtual void EmptyBox(int left, int top, int right, int bottom) = 0;
    // A printer job: true once the user cancelled it. Asked before every record.
    virtual bool Cancelled() { return false; }
    // A printer job: ends the page and starts the next one.
    virtual void NextPage() {}
};

// The grey of the title boxes.
constexpr uint32_t kTitleBoxRgb = 0xD2D2D2;

// The print options of the settings record.
struct ListOptions {
    bool english = true;
    bool german = true;
    bool fieldNames = true;
    bool header = true;
    bool book = true;
};

// The texts of the sheets from the settings record.
struct SheetTexts {
    std::string bookmarkTitle;
    std::string taskTitle;
    std::string footer;
};

// Height of one proverb block.
int BlockHeight(const ListOptions& options, const PageSize& page);

// Draws the header of a list page (when the option is on) and returns the y of its first block.
int DrawPageHeader(PageCanvas& canvas, const PageSize& page, const ListOptions& options, int pageNumber);

enum class ListTarget { Printer, Preview };

// The proverb list. Printer: every selected record from the iterator's position, a new page
// (and pageNumber + 1) before a block that does not fit, until the records run out or the job
// is cancelled. Preview: one page that ends one block after less than two blocks' height is
// left. Returns true when a preview page ended because it was full (there may be more).
bool DrawProverbPages(ListTarget target, PageCanvas& canvas, const PageSize& page,
                      const ListOptions& options, int& pageNumber, RecordIterator& iterator,
                      PrintRecordSource& source, const RecordSelection& selection);

// The bookmarked proverbs in slot order up to the first empty slot.
void DrawBookmarkSheet(PageCanvas& canvas, const PageSize& page, const Marks& marks,
                       PrintRecordSource& source, const SheetTexts& texts);

// The tasks up to the first one without a question, each with a box before every choice.
void DrawTaskSheet(PageCanvas& canvas, const PageSize& page, const Marks& marks,
                   PrintRecordSource& source, const SheetTexts& texts);

}  // namespace provio
