// Printing for real: the run's CUPS queue turns every job into a PDF, which the tests read back
// as text (pdftotext) and as a picture (pdftoppm).
#include <algorithm>
#include <atomic>
#include <functional>
#include <regex>
#include <set>
#include <thread>

#include "provio/print/page_layout.h"
#include "provio/app/settings.h"
#include "provio/tests/provio_fixture.h"

namespace provio_test {
namespace {

// The default printer's printable area, as the program sees it.
struct PrinterArea {
    provio::PageSize page;
    int dpiX = 0;
    int dpiY = 0;
    int offsetX = 0;  // printable area within the sheet, device units
    int offsetY = 0;
};

PrinterArea DefaultPrinterArea() {
    char entry[100] = {};
    GetProfileStringA("windows", "device", "", entry, sizeof entry - 1);
    std::string parts[3];
    int part = 0;
    for (const char* c = entry; *c && part < 3; ++c) {
        if (*c == ',') {
            ++part;
        } else {
            parts[part] += *c;
        }
    }
    PrinterArea area;
    HDC ic = CreateICA(parts[1].c_str(), parts[0].c_str(), parts[2].c_str(), nullptr);
    if (!ic) return area;
    area.page = {GetDeviceCaps(ic, HORZRES), GetDeviceCaps(ic, VERTRES)};
    area.dpiX = GetDeviceCaps(ic, LOGPIXELSX);
    area.dpiY = GetDeviceCaps(ic, LOGPIXELSY);
    area.offsetX = GetDeviceCaps(ic, PHYSICALOFFSETX);
    area.offsetY = GetDeviceCaps(ic, PHYSICALOFFSETY);
    DeleteDC(ic);
    return area;
}

// Pages the printer variant of the list layout takes for `records` selected records.
int PredictedPages(const provio::PageSize& page, int records) {
    struct Counter : provio::PageCanvas {
        int pages = 1;
        void PutText(int, int, const std::string&, provio::PrintFont, provio::TextAlign) override {}
        void DrawLine(int, int, int, int) override {}
        void FillBox(int, int, int, int) override {}
        void EmptyBox(int, int, int, int) override {}
        void NextPage() override { ++pages; }
    } counter;
    struct Source : provio::PrintRecordSource {
        int count;
        bool Read(int32_t n, provio::PrintRecord& r) override {
            r = {"e", "d", 0};
            return n < count;
        }
    } source;
    source.count = records;
    provio::RecordIterator it;
    int number = 1;
    provio::DrawProverbPages(provio::ListTarget::Printer, counter, page, {}, number, it, source, {});
    return counter.pages;
}

// The numbers n of the "English n" lines, in order.
std::vector<int> EnglishNumbers(const std::string& text) {
    std::vector<int> numbers;
    static const std::regex english("English (\\d+)");
    for (std::sregex_iterator it(text.begin(), text.end(), english), end; it != end; ++it) {
        numbers.push_back(std::stoi((*it)[1]));
    }
    return numbers;
}

int Occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1)) ++n;
    return n;
}

// The first non-blank line of a page, blanks squeezed.
std::string HeaderLine(const std::string& page) {
    std::string line;
    size_t start = 0;
    while (start < page.size()) {
        const size_t end = page.find('\n', start);
        line = page.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (line.find_first_not_of(' ') != std::string::npos) break;
        start = end == std::string::npos ? page.size() : end + 1;
    }
    std::string squeezed;
    for (char c : line) {
        if (c != ' ' || (!squeezed.empty() && squeezed.back() != ' ')) squeezed += c;
    }
    while (!squeezed.empty() && squeezed.back() == ' ') squeezed.pop_back();
    return squeezed;
}

class PrintTest : public ProvioTest {
protected:
    void SetUp() override {
        ProvioTest::SetUp();
        if (!HavePrintQueue()) GTEST_SKIP() << "no print queue: run through ./suite";
        ClearPrintOutput();
    }

    HWND OpenPrintDialog() {
        Command(IDM_PRINT);
        HWND dialog = WaitDialog("Provio drucken");
        EXPECT_NE(dialog, nullptr) << "no print dialog";
        return dialog;
    }
    // Prints with the dialog's settings as they are, and returns the PDF's pages.
    std::vector<std::string> PrintFromDialog(HWND dialog) {
        Press(dialog, IDOK);
        const std::string pdf = WaitForPdf();
        EXPECT_FALSE(pdf.empty()) << "no PDF";
        lastPdf = pdf;
        return pdf.empty() ? std::vector<std::string>{} : PdfPages(pdf);
    }
    // Marks list lines with the toolbar's "Markieren".
    void MarkLines(std::initializer_list<int> lines) {
        for (int line : lines) {
            SelectLine(line);
            Command(IDM_NEXT_BOOKMARK);
        }
    }
    HWND WaitPreview() const {
        return wt::WaitForWindow({"Druckvorschau", "BlattClass", program->Pid()}, 10000);
    }
    // The print dialog with "Bildschirm" chosen and confirmed: the preview window, nullptr
    // when none came.
    HWND OpenPreview() {
        HWND dialog = OpenPrintDialog();
        if (!dialog) return nullptr;
        wt::Click(wt::Control(dialog, IDC_PRINT_TO_SCREEN));
        Press(dialog, IDOK);
        HWND preview = WaitPreview();
        EXPECT_NE(preview, nullptr) << "no preview";
        return preview;
    }
    // "&Drucken" of the preview window; the PDF's pages.
    std::vector<std::string> PrintFromPreview(HWND preview) {
        wt::Post(preview, WM_COMMAND, IDM_PREVIEW_PRINT);
        const std::string pdf = WaitForPdf();
        EXPECT_FALSE(pdf.empty()) << "no PDF";
        lastPdf = pdf;
        return pdf.empty() ? std::vector<std::string>{} : PdfPages(pdf);
    }

    std::string lastPdf;
};

TEST_F(PrintTest, ProverbListWithHeaderAndBookPrinting) {
    UseTable(NumberedProverbs(40));
    Start();
    HWND dialog = OpenPrintDialog();
    ASSERT_NE(dialog, nullptr);
    wt::SetText(wt::Control(dialog, IDC_PRINT_PAGE), "2");
    const std::vector<std::string> pages = PrintFromDialog(dialog);
    const PrinterArea area = DefaultPrinterArea();
    ASSERT_GT(area.page.width, 0);
    ASSERT_EQ(static_cast<int>(pages.size()), PredictedPages(area.page, 40));
    ASSERT_GE(pages.size(), 2u);
    // Book printing: even pages carry the page text on the left, odd pages on the right.
    EXPECT_EQ(HeaderLine(pages[0]), "Seite 2 Provio");
    EXPECT_EQ(HeaderLine(pages[1]), "Provio Seite 3");
    std::vector<int> all;
    for (const std::string& page : pages) {
        const std::vector<int> numbers = EnglishNumbers(page);
        all.insert(all.end(), numbers.begin(), numbers.end());
        EXPECT_EQ(Occurrences(page,
                              "Englische Spr\xC3\xBC"
                              "che"),
                  static_cast<int>(numbers.size()));
        EXPECT_EQ(Occurrences(page,
                              "Deutsche Spr\xC3\xBC"
                              "che"),
                  static_cast<int>(numbers.size()));
    }
    std::vector<int> expected(40);
    for (int i = 0; i < 40; ++i) expected[i] = i;
    EXPECT_EQ(all, expected);
}

TEST_F(PrintTest, SelectionByTextAndByGroups) {
    UseTable({{"A friend in need is a friend indeed", "Freunde in der Not", "1"},
              {"Civility costs nothing",
               "H\xF6"
               "flichkeit kostet nichts",
               "2"},
              {"Friends are thieves of time", "Freunde stehlen Zeit", "4"},
              {"Make hay while the sun shines", "Man muss das Eisen schmieden", "5"},
              {"My FRIEND the sun", "Mein Freund die Sonne", "8"}});
    Start();
    struct Case {
        const char* english;
        std::vector<int> groupBoxes;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"friend   ", {}, {"A friend in need", "Friends are thieves", "My FRIEND the sun"}},
        {"", {IDC_GROUP2, IDC_GROUP3}, {"Civility costs", "Friends are thieves", "Make hay"}},
    };
    const char* all[] = {"A friend in need", "Civility costs", "Friends are thieves", "Make hay",
                         "My FRIEND the sun"};
    for (const Case& c : cases) {
        ClearPrintOutput();
        HWND dialog = OpenPrintDialog();
        ASSERT_NE(dialog, nullptr);
        wt::SetText(wt::Control(dialog, IDC_PRINT_SELECT_ENGLISH), c.english);
        for (int box : c.groupBoxes) wt::Send(wt::Control(dialog, box), BM_SETCHECK, BST_CHECKED);
        const std::vector<std::string> pages = PrintFromDialog(dialog);
        ASSERT_EQ(pages.size(), 1u) << c.english;
        for (const char* text : all) {
            const bool wanted =
                std::find(c.expected.begin(), c.expected.end(), text) != c.expected.end();
            EXPECT_EQ(Occurrences(pages[0], text), wanted ? 1 : 0) << "'" << c.english << "': " << text;
        }
    }
}

// Square boxes of side `side` pixels in a picture: a dark top edge, a dark bottom edge `side`
// rows further down (give or take two pixels) and a dark left edge between them.
int CountBoxes(const GreyPicture& p, int width, int height) {
    auto dark = [&](int x, int y) { return p.At(x, y) < 128; };
    int boxes = 0;
    int lastTop = -1000;
    for (int y = 0; y + height + 2 < p.height; ++y) {
        for (int x = 0; x < p.width;) {
            if (!dark(x, y)) {
                ++x;
                continue;
            }
            int end = x;
            while (end < p.width && dark(end, y)) ++end;
            const int run = end - x;
            if (run >= width - 2 && run <= width + 2 && y - lastTop > height) {
                for (int dy = height - 2; dy <= height + 2; ++dy) {
                    int bottom = 0;
                    for (int bx = x; bx < end; ++bx) bottom += dark(bx, y + dy);
                    int left = 0;
                    for (int ly = y; ly < y + dy; ++ly) left += dark(x, ly) || dark(x + 1, ly);
                    if (bottom >= run - 2 && left >= dy - 2) {
                        ++boxes;
                        lastTop = y;
                        break;
                    }
                }
            }
            x = end;
        }
    }
    return boxes;
}

TEST_F(PrintTest, BookmarkSheetAndWorksheetPrintFromThePreview) {
    UseTable(NumberedProverbs(10));
    Start();
    MarkLines({1, 3, 5});
    Command(IDM_PRINT_BOOKMARKS);
    HWND preview = WaitPreview();
    ASSERT_NE(preview, nullptr);
    std::vector<std::string> pages = PrintFromPreview(preview);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(wt::WaitForWindowGone(preview));
    // The printer font's hyphen reads back as a soft hyphen.
    for (size_t pos; (pos = pages[0].find("\xC2\xAD")) != std::string::npos;)
        pages[0].replace(pos, 2, "-");
    EXPECT_NE(pages[0].find("Provio <-> Sprichw\xC3\xB6rter"), std::string::npos) << pages[0];
    EXPECT_EQ(Occurrences(pages[0],
                          "Englische Spr\xC3\xBC"
                          "che"),
              3);
    EXPECT_EQ(Occurrences(pages[0],
                          "Deutsche Spr\xC3\xBC"
                          "che"),
              3);
    EXPECT_EQ(EnglishNumbers(pages[0]), (std::vector<int>{1, 3, 5}));
    EXPECT_NE(pages[0].find("Deutsch 5"), std::string::npos);
    EXPECT_NE(pages[0].find("frei f\xC3\xBCr den privaten Gebrauch"), std::string::npos) << "footer";

    // A task with three choices: question from bookmark 2.
    Command(IDM_TASK1);
    HWND taskDialog = WaitDialog("Bestimmen der Frage");
    ASSERT_NE(taskDialog, nullptr);
    Press(taskDialog, IDC_TASK_BUTTON1 + 1);
    ClearPrintOutput();
    Command(IDM_PRINT_TASKS);
    preview = WaitPreview();
    ASSERT_NE(preview, nullptr);
    pages = PrintFromPreview(preview);
    ASSERT_EQ(pages.size(), 1u);
    for (const char* text : {"Arbeitsblatt Provio", "1.Aufgabe", "Englischer Spruch", "English 3",
                             "Deutsche Bedeutung", "Deutsch 1", "Deutsch 3", "Deutsch 5"}) {
        EXPECT_NE(pages[0].find(text), std::string::npos) << text;
    }
    EXPECT_EQ(pages[0].find("2.Aufgabe"), std::string::npos);
    // The boxes: 18 u wide and 14 v high on the printed page.
    const PrinterArea area = DefaultPrinterArea();
    const int dpi = 150;
    const GreyPicture picture = RenderPdfPage(lastPdf, 1, dpi);
    ASSERT_GT(picture.width, 0);
    const int side = 18 * area.page.U() * dpi / area.dpiX;
    const int height = 14 * area.page.V() * dpi / area.dpiY;
    EXPECT_EQ(CountBoxes(picture, side, height), 3);
}

TEST_F(PrintTest, CancellingInTheAbortDialogAbortsTheDocument) {
    UseTable(NumberedProverbs(5000));
    Start();
    const auto jobs = [] { return RunHost("lpstat -W all -o | wc -l").value_or("?"); };
    const std::string jobsBefore = jobs();
    HWND dialog = OpenPrintDialog();
    ASSERT_NE(dialog, nullptr);
    // Posted: the job runs inside the button's click.
    wt::Post(wt::Control(dialog, IDOK), BM_CLICK);
    HWND abort = WaitDialog("Provio - Drucken");
    ASSERT_NE(abort, nullptr);
    EXPECT_EQ(wt::Text(wt::Control(abort, 2)), "&Abbrechen");
    EXPECT_EQ(wt::Text(wt::Control(abort, IDC_ABORT_TEXT)), "Druckausgabe l\xE4uft...");
    // Placed like every other dialog but the search: centred over the main window, just below
    // its menu bar.
    const RECT d = wt::WindowRect(abort);
    const RECT m = wt::WindowRect(main);
    EXPECT_EQ(d.left, std::max(0L, m.left + ((m.right - m.left) - (d.right - d.left)) / 2));
    EXPECT_EQ(d.top, std::max(0L, m.top + GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU) +
                                      GetSystemMetrics(SM_CYFRAME)));
    Screenshot("abort");
    Press(abort, IDCANCEL);
    // A cancel is quiet, also when it reached the job while the document was being started.
    EXPECT_TRUE(wt::WaitForWindowGone(dialog)) << wt::MessageBoxText(WaitDialog("Fehler !", 0));
    // The print dialog ends only when the job has ended; an aborted document never reached
    // the queue by then.
    EXPECT_EQ(jobs(), jobsBefore);
    EXPECT_EQ(WaitForPdf(2000), "");
}

// The smallest table of numbered proverbs that prints on `pages` pages.
int RecordsForPages(const provio::PageSize& page, int pages) {
    int records = 1;
    while (PredictedPages(page, records) < pages) ++records;
    return records;
}

// A message sent to the program from a second thread: a command the program carries out may
// open a modal window and answer only when that closes, and the test must stay free to look.
class SentMessage {
public:
    SentMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
        : thread_([this, window, message, wParam, lParam] {
              SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, 120000, nullptr);
              answered_ = true;
          }) {}
    ~SentMessage() { thread_.join(); }
    SentMessage(const SentMessage&) = delete;
    SentMessage& operator=(const SentMessage&) = delete;
    bool Answered() const { return answered_; }

private:
    std::atomic<bool> answered_{false};
    std::thread thread_;
};

class RunningJobTest : public PrintTest {
protected:
    std::set<HWND> ProgramWindows() const {
        const std::vector<HWND> windows = wt::FindWindows({"", "", program->Pid()});
        return {windows.begin(), windows.end()};
    }

    // A print command given while the job of the abort dialog runs: it must be answered while
    // the job still runs, and open nothing. Should it open the print dialog anyway, the user
    // there chooses "Bildschirm" and OK; any other window it opened is closed.
    void GiveWhileTheJobRuns(const char* what, HWND abort, HWND target, UINT message, WPARAM wParam,
                             LPARAM lParam = 0) {
        const std::set<HWND> before = ProgramWindows();
        HWND opened = nullptr;
        const auto look = [&] {
            for (HWND w : ProgramWindows()) {
                if (!before.count(w)) opened = w;
            }
        };
        {
            SentMessage sent(target, message, wParam, lParam);
            wt::WaitUntil(
                [&] {
                    const bool answered = sent.Answered();
                    look();
                    return answered || opened;
                },
                60000);
            EXPECT_TRUE(sent.Answered()) << what << ": not answered at once";
            EXPECT_TRUE(IsWindowVisible(abort)) << what << ": answered only after the job";
            EXPECT_EQ(opened, nullptr)
                << what << " opened \"" << (opened ? wt::Text(opened) : "") << "\"";
            if (opened && wt::Text(opened) == "Provio drucken") {
                wt::Click(wt::Control(opened, IDC_PRINT_TO_SCREEN));
                Press(opened, IDOK);
            } else if (opened) {
                wt::Post(opened, WM_CLOSE);
            }
        }
    }

    // The job's PDF: every record in order, one page after the other numbered from 1.
    void ExpectTheWholeList(int records, int pages) {
        const std::string pdf = WaitForPdf();
        ASSERT_FALSE(pdf.empty()) << "no PDF";
        const std::vector<std::string> printed = PdfPages(pdf);
        static const std::regex pageText("Seite (\\d+)");
        std::vector<int> pageNumbers, all;
        for (const std::string& page : printed) {
            std::smatch number;
            const std::string header = HeaderLine(page);
            pageNumbers.push_back(std::regex_search(header, number, pageText) ? std::stoi(number[1])
                                                                              : 0);
            const std::vector<int> numbers = EnglishNumbers(page);
            all.insert(all.end(), numbers.begin(), numbers.end());
        }
        std::vector<int> expectedPages(pages);
        for (int k = 0; k < pages; ++k) expectedPages[k] = k + 1;
        EXPECT_EQ(pageNumbers, expectedPages);
        std::vector<int> expected(records);
        for (int i = 0; i < records; ++i) expected[i] = i;
        EXPECT_EQ(all, expected);
    }
};

// While a job runs its abort procedure lets every command through; none of the print commands
// may start anything then, nor change the running job.
TEST_F(RunningJobTest, PrintCommandsDuringAJobLeaveItAsItWasAsked) {
    const PrinterArea area = DefaultPrinterArea();
    ASSERT_GT(area.page.width, 0);
    const int pages = 47;
    const int records = RecordsForPages(area.page, pages);
    UseTable(NumberedProverbs(records));
    Start();
    MarkLines({2});

    // The list from the preview's "Drucken"; meanwhile the toolbar's print button, the sheet
    // from the menu and the printer set-up.
    HWND preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    wt::Post(preview, WM_COMMAND, IDM_PREVIEW_PRINT);
    HWND abort = WaitDialog("Provio - Drucken");
    ASSERT_NE(abort, nullptr);
    HWND printButton = wt::Control(main, IDM_PRINT);
    ASSERT_NE(printButton, nullptr);
    GiveWhileTheJobRuns("the toolbar's print button", abort, printButton, BM_CLICK, 0);
    GiveWhileTheJobRuns("the bookmark sheet", abort, main, WM_COMMAND, IDM_PRINT_BOOKMARKS);
    GiveWhileTheJobRuns("the printer set-up", abort, main, WM_COMMAND, IDM_PRINTER_SETUP);
    EXPECT_TRUE(wt::WaitForWindowGone(abort, 120000));
    ExpectTheWholeList(records, pages);

    // The list from the print dialog's OK, which is pressed again with a selection while the
    // job runs.
    ClearPrintOutput();
    HWND dialog = OpenPrintDialog();
    ASSERT_NE(dialog, nullptr);
    wt::Click(wt::Control(dialog, IDC_PRINT_TO_PRINTER));
    wt::Post(wt::Control(dialog, IDOK), BM_CLICK);  // the job runs inside the click
    abort = WaitDialog("Provio - Drucken");
    ASSERT_NE(abort, nullptr);
    wt::SetText(wt::Control(dialog, IDC_PRINT_SELECT_ENGLISH), "English 1");
    GiveWhileTheJobRuns("the print dialog's OK", abort, wt::Control(dialog, IDOK), BM_CLICK, 0);
    EXPECT_TRUE(wt::WaitForWindowGone(dialog, 120000)) << "the dialog ends with its job";
    ExpectTheWholeList(records, pages);
}

TEST_F(PrintTest, WithoutAnOutputChosenOkStartsNothing) {
    UseTable(NumberedProverbs(3));
    const auto jobs = [] { return RunHost("lpstat -W all -o | wc -l").value_or("?"); };
    // Output values next to the two the buttons stand for.
    for (int32_t output : {2, -1}) {
        provio::SettingsRecord settings;
        provio::DefaultSettings(settings, {"Fu\xDF", "Aufgaben", "Merker"});
        settings.SetNumber(provio::settings_field::kPrintToScreen, output);
        dir.Write("provio.set", settings.ByteString());
        Start();
        HWND dialog = OpenPrintDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(wt::IsChecked(wt::Control(dialog, IDC_PRINT_TO_PRINTER))) << output;
        EXPECT_FALSE(wt::IsChecked(wt::Control(dialog, IDC_PRINT_TO_SCREEN))) << output;
        const std::string jobsBefore = jobs();
        // A job or a preview would be made inside the click, before the dialog ends.
        wt::Post(wt::Control(dialog, IDOK), BM_CLICK);
        ASSERT_TRUE(wt::WaitForWindowGone(dialog)) << output;
        EXPECT_TRUE(wt::FindWindows({"Provio - Drucken", "", program->Pid()}).empty()) << output;
        EXPECT_TRUE(wt::FindWindows({"Druckvorschau", "BlattClass", program->Pid()}).empty()) << output;
        EXPECT_EQ(jobs(), jobsBefore) << output;

        // Once an output is chosen, OK goes there.
        EXPECT_NE(OpenPreview(), nullptr) << output;
        Quit();
    }
}

TEST_F(PrintTest, WithoutAPrinterTheJobSaysSo) {
    const char* key = "Software\\Microsoft\\Windows NT\\CurrentVersion\\Windows";
    std::string saved;
    ASSERT_TRUE(wt::RegRead(key, "device", saved));
    wt::RegWrite(key, "device", "Nirgendwo,wineps.drv,CUPS:Nirgendwo");
    UseTable(NumberedProverbs(3));
    Start();
    HWND dialog = OpenPrintDialog();
    wt::Post(wt::Control(dialog, IDOK), BM_CLICK);
    HWND box = WaitDialog("Fehler !");
    wt::RegWrite(key, "device", saved);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(BoxText(box), "Drucker konnte nicht angesprochen werden.");
    Press(box, IDOK);
    EXPECT_EQ(WaitForPdf(2000), "");
}

// The preview window's page: the white rectangle inside its client area, in screen pixels.
RECT PreviewPage(HWND preview) {
    RECT client = wt::ClientRect(preview);
    POINT origin{0, 0};
    ClientToScreen(preview, &origin);
    const RECT screen{origin.x, origin.y, origin.x + client.right, origin.y + client.bottom};
    const std::vector<uint32_t> pixels = wt::CapturePixels(screen);
    const int width = client.right;
    RECT page{width, client.bottom, 0, 0};
    for (int y = 36; y < client.bottom; ++y) {
        for (int x = 0; x < width; ++x) {
            if ((pixels[static_cast<size_t>(y) * width + x] & 0xFFFFFF) != 0xFFFFFF) continue;
            page.left = std::min<LONG>(page.left, x);
            page.top = std::min<LONG>(page.top, y);
            page.right = std::max<LONG>(page.right, x + 1);
            page.bottom = std::max<LONG>(page.bottom, y + 1);
        }
    }
    return {page.left + origin.x, page.top + origin.y, page.right + origin.x, page.bottom + origin.y};
}

// Pixels darker than the title box's grey (210): small preview text is light grey.
bool IsPreviewInk(uint32_t p) { return ((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF)) < 3 * 200; }

// The preview's page once it is on the screen with its text: its rectangle and pixels.
struct ShownPage {
    RECT rect{};
    std::vector<uint32_t> pixels;
};
ShownPage WaitForShownPage(HWND preview) {
    ShownPage page;
    wt::WaitUntil([&] {
        page.rect = PreviewPage(preview);
        if (page.rect.right - page.rect.left < 100) return false;
        page.pixels = wt::CapturePixels(page.rect);
        return std::any_of(page.pixels.begin(), page.pixels.end(), IsPreviewInk);
    });
    return page;
}

// Which cells of a grid over a picture hold ink.
std::vector<bool> InkGrid(const std::function<bool(int, int)>& dark, int width, int height, int columns,
                          int rows) {
    std::vector<bool> ink(static_cast<size_t>(columns) * rows, false);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (dark(x, y))
                ink[static_cast<size_t>(y * rows / height) * columns + x * columns / width] = true;
        }
    }
    return ink;
}

// Inked cells of a with no inked cell of b at or next to them.
int Unmatched(const std::vector<bool>& a, const std::vector<bool>& b, int columns, int rows) {
    int n = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (!a[static_cast<size_t>(r) * columns + c]) continue;
            bool found = false;
            for (int dr = -1; dr <= 1 && !found; ++dr) {
                for (int dc = -1; dc <= 1 && !found; ++dc) {
                    const int rr = r + dr, cc = c + dc;
                    found = rr >= 0 && rr < rows && cc >= 0 && cc < columns &&
                            b[static_cast<size_t>(rr) * columns + cc];
                }
            }
            n += !found;
        }
    }
    return n;
}

TEST_F(PrintTest, ThePreviewShowsWhatThePrinterGets) {
    UseTable(NumberedProverbs(10));
    Start();
    MarkLines({0, 2, 4, 6});
    Command(IDM_TASK1);
    HWND taskDialog = WaitDialog("Bestimmen der Frage");
    ASSERT_NE(taskDialog, nullptr);
    // The third bookmark's button is enabled only when the third mark was taken.
    ASSERT_TRUE(wt::IsEnabled(wt::Control(taskDialog, IDC_TASK_BUTTON1 + 2)))
        << wt::Text(wt::Control(taskDialog, IDC_TASK_TEXT1 + 2));
    Press(taskDialog, IDC_TASK_BUTTON1 + 2);
    Command(IDM_PRINT_TASKS);
    HWND preview = WaitPreview();
    ASSERT_NE(preview, nullptr);
    const ShownPage page = WaitForShownPage(preview);
    const int pageWidth = page.rect.right - page.rect.left;
    const int pageHeight = page.rect.bottom - page.rect.top;
    ASSERT_GT(pageWidth, 100);
    const std::vector<uint32_t>& shown = page.pixels;
    Screenshot("preview");

    const std::vector<std::string> pages = PrintFromPreview(preview);
    ASSERT_EQ(pages.size(), 1u);
    const PrinterArea area = DefaultPrinterArea();
    const int dpi = 100;
    const GreyPicture printed = RenderPdfPage(lastPdf, 1, dpi);
    ASSERT_GT(printed.width, 0);
    // The printable area within the rendered sheet.
    const int left = area.offsetX * dpi / area.dpiX;
    const int top = area.offsetY * dpi / area.dpiY;
    const int width = area.page.width * dpi / area.dpiX;
    const int height = area.page.height * dpi / area.dpiY;
    ASSERT_LE(left + width, printed.width);
    ASSERT_LE(top + height, printed.height);

    const int columns = 40, rows = 56;
    const auto previewInk = InkGrid(
        [&](int x, int y) { return IsPreviewInk(shown[static_cast<size_t>(y) * pageWidth + x]); },
        pageWidth, pageHeight, columns, rows);
    const auto printInk = InkGrid([&](int x, int y) { return printed.At(left + x, top + y) < 200; },
                                  width, height, columns, rows);
    int inked = 0;
    for (bool b : printInk) inked += b;
    ASSERT_GT(inked, 20);
    EXPECT_LE(Unmatched(previewInk, printInk, columns, rows), inked / 20);
    EXPECT_LE(Unmatched(printInk, previewInk, columns, rows), inked / 20);
}

TEST_F(PrintTest, ThePreviewCutsTextAtTheEdgeOfItsPage) {
    // Eighty capital Ws run far past the right edge of the page.
    const std::string wide(80, 'W');
    UseTable({{"English 0", "Deutsch 0"}, {wide, wide}, {"English 2", "Deutsch 2"}});
    Start();
    HWND preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    const RECT client = wt::ClientRect(preview);
    POINT origin{0, 0};
    ClientToScreen(preview, &origin);
    const RECT screen{origin.x, origin.y, origin.x + client.right, origin.y + client.bottom};
    const int width = client.right;
    std::vector<uint32_t> pixels;
    RECT page{};
    const auto colour = [&](int x, int y) {
        return pixels[static_cast<size_t>(y - origin.y) * width + (x - origin.x)] & 0xFFFFFF;
    };
    // Drawn: the long lines reach the page's right edge.
    ASSERT_TRUE(wt::WaitUntil([&] {
        page = PreviewPage(preview);
        if (page.right - page.left < 100) return false;
        pixels = wt::CapturePixels(screen);
        for (int y = page.top; y < page.bottom; ++y) {
            if (colour(page.right - 2, y) != 0xFFFFFF) return true;
        }
        return false;
    }));
    Screenshot("long-text");
    // Right of the page, row by row: the page's outline and shadow in black, then only the
    // window's grey.
    int stray = 0;
    for (int y = page.top; y < page.bottom; ++y) {
        int x = page.right;
        while (x < screen.right && colour(x, y) == 0x000000) ++x;
        for (; x < screen.right; ++x) stray += colour(x, y) != 0xC0C0C0;
    }
    EXPECT_EQ(stray, 0) << "pixels of text beside the page";
}

TEST_F(PrintTest, PreviewPagesThenPrintingContinuesTheirNumbering) {
    UseTable(NumberedProverbs(25));
    Start();
    HWND preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    HWND next = wt::Control(preview, IDC_PREVIEW_NEXT);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(wt::Text(next), "Weiter");
    int presses = 0;
    while (wt::IsEnabled(next) && presses < 10) {
        wt::Click(next);
        // The preview learns whether records are left while it paints the page.
        wt::Painted(preview);
        ++presses;
    }
    // With ten blocks or so to a page, 25 records take three pages.
    const PrinterArea area = DefaultPrinterArea();
    EXPECT_EQ(presses, PredictedPages(area.page, 25) - 1);
    EXPECT_FALSE(wt::IsEnabled(next));
    const std::vector<std::string> pages = PrintFromPreview(preview);
    ASSERT_FALSE(pages.empty());
    const std::string first = "Seite " + std::to_string(1 + presses);
    EXPECT_NE(HeaderLine(pages[0]).find(first), std::string::npos) << HeaderLine(pages[0]);
    EXPECT_EQ(EnglishNumbers(pages[0]).front(), 0);
}

TEST_F(PrintTest, TheSampleFollowsTheHeaderOptionsAndThePageNumber) {
    UseTable(NumberedProverbs(3));
    Start();
    HWND dialog = OpenPrintDialog();
    ASSERT_NE(dialog, nullptr);
    wt::Painted(dialog);
    RECT sample = wt::WindowRect(wt::Control(dialog, IDC_PRINT_SAMPLE));
    InflateRect(&sample, -1, -1);
    const int width = sample.right - sample.left;
    // The header's rule: a dark row 15 pixels under the first text line, across the sample.
    const auto ruleRows = [&] {
        const std::vector<uint32_t> pixels = wt::CapturePixels(sample);
        int rows = 0;
        for (int y = 0; y < sample.bottom - sample.top; ++y) {
            int dark = 0;
            for (int x = 0; x < width; ++x)
                dark += (pixels[static_cast<size_t>(y) * width + x] & 0xFF) < 128;
            rows += dark >= width - 8;
        }
        return rows;
    };
    // Under load Wine copies a window's drawing to the screen a moment after its thread has
    // gone idle: the pixels are waited for.
    EXPECT_TRUE(wt::WaitUntil([&] { return ruleRows() == 1; }))
        << ruleRows() << " rule rows, first shown";
    Screenshot("dialog");
    wt::Click(wt::Control(dialog, IDC_PRINT_HEADER));
    EXPECT_TRUE(wt::WaitUntil([&] { return ruleRows() == 0; })) << ruleRows() << " rule rows, header off";
    wt::Click(wt::Control(dialog, IDC_PRINT_HEADER));
    EXPECT_TRUE(wt::WaitUntil([&] { return ruleRows() == 1; })) << ruleRows() << " rule rows, header on";

    // The left half of the header line: "Provio" on odd pages, the page text on even pages
    // with book printing.
    const RECT strip{sample.left, sample.top, sample.left + width / 2, sample.top + 14};
    const auto leftHeader = [&] { return wt::CapturePixels(strip); };
    // Text in the strip: the sample is filled white before its text is drawn, and that blank
    // moment may reach the screen too; it is no other text.
    const auto hasText = [](const std::vector<uint32_t>& p) {
        return std::any_of(p.begin(), p.end(), [](uint32_t pixel) { return (pixel & 0xFF) < 128; });
    };
    const std::vector<uint32_t> programName = wt::WaitForPixels(strip, hasText);
    wt::Send(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(wt::Control(dialog, IDC_PRINT_PAGE)), TRUE);
    wt::SetText(wt::Control(dialog, IDC_PRINT_PAGE), "2");
    wt::Send(dialog, WM_NEXTDLGCTL,
             reinterpret_cast<WPARAM>(wt::Control(dialog, IDC_PRINT_SELECT_ENGLISH)), TRUE);
    EXPECT_TRUE(wt::WaitUntil([&] {
        const std::vector<uint32_t> shown = leftHeader();
        return hasText(shown) && shown != programName;
    })) << "page 2";
    wt::Click(wt::Control(dialog, IDC_PRINT_BOOK));  // book printing off
    EXPECT_TRUE(wt::PixelsBecome(strip, programName)) << "no book printing";
    Press(dialog, IDCANCEL);
}

TEST_F(PrintTest, EmptyOrZeroPageNumbersPrintFromPageOneAndTheOptionsAreKept) {
    UseTable(NumberedProverbs(3));
    Start();
    for (const char* number : {"", "0"}) {
        ClearPrintOutput();
        HWND dialog = OpenPrintDialog();
        ASSERT_NE(dialog, nullptr);
        wt::SetText(wt::Control(dialog, IDC_PRINT_PAGE), number);
        if (*number == '\0') wt::Click(wt::Control(dialog, IDC_PRINT_FIELD_NAMES));  // field names off
        const std::vector<std::string> pages = PrintFromDialog(dialog);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(HeaderLine(pages[0]), "Provio Seite 1") << "'" << number << "'";
        EXPECT_EQ(Occurrences(pages[0], "Englische Spr"), 0);
        EXPECT_EQ(EnglishNumbers(pages[0]), (std::vector<int>{0, 1, 2}));
    }
    Quit();
    provio::SettingsRecord settings;
    ASSERT_TRUE(settings.Assign(dir.Read("provio.set")));
    EXPECT_EQ(settings.Number(provio::settings_field::kPrintFieldNames), 0);
    EXPECT_EQ(settings.Number(provio::settings_field::kPrintHeader), 1);
}

TEST_F(PrintTest, AQueueThatRefusesTheJobIsReported) {
    UseTable(NumberedProverbs(3));
    Start();
    ASSERT_TRUE(RunHost("cupsreject SuitePDF"));
    HWND dialog = OpenPrintDialog();
    ASSERT_NE(dialog, nullptr);
    wt::Post(wt::Control(dialog, IDOK), BM_CLICK);
    HWND box = WaitDialog("Fehler !");
    RunHost("cupsaccept SuitePDF");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(BoxText(box), "Der Drucker hat den Ausdruck nicht angenommen; er wurde abgebrochen.");
    Press(box, IDOK);
}

TEST_F(PrintTest, PrinterSetUpChoosesThePrinterThatPrints) {
    UseTable(NumberedProverbs(3));
    Start();
    Command(IDM_PRINTER_SETUP);
    HWND setup = nullptr;
    ASSERT_TRUE(wt::WaitUntil([&] {
        for (HWND w : wt::FindWindows({"", "#32770", program->Pid()})) setup = w;
        return setup != nullptr;
    }));
    Press(setup, IDOK);
    EXPECT_TRUE(wt::FindWindows({"Info", "#32770", program->Pid()}).empty());
    HWND dialog = OpenPrintDialog();
    ASSERT_NE(dialog, nullptr);
    const std::vector<std::string> pages = PrintFromDialog(dialog);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(EnglishNumbers(pages[0]), (std::vector<int>{0, 1, 2}));
}

TEST_F(PrintTest, ThePreviewIsATallSheetInTheMiddleOfTheScreen) {
    UseTable(NumberedProverbs(3));
    Start();
    MarkLines({0});
    Command(IDM_PRINT_BOOKMARKS);
    HWND preview = WaitPreview();
    ASSERT_NE(preview, nullptr);
    // Nine tenths of the screen's height, six tenths of that wide, each truncated.
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    const int height = screenHeight * 9 / 10;
    const int width = height * 6 / 10;
    const RECT r = wt::WindowRect(preview);
    EXPECT_EQ(r.right - r.left, width);
    EXPECT_EQ(r.bottom - r.top, height);
    EXPECT_EQ(r.left, (screenWidth - width) / 2);
    EXPECT_EQ(r.top, (screenHeight - height) / 2);
    EXPECT_EQ(wt::Owner(preview), nullptr);
}

TEST_F(PrintTest, SettingABookmarkRedrawsTheOpenSheet) {
    UseTable(NumberedProverbs(10));
    Start();
    MarkLines({0});
    Command(IDM_PRINT_BOOKMARKS);
    HWND preview = WaitPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(wt::IsEnabled(wt::Control(preview, IDC_PREVIEW_NEXT))) << "a sheet has one page";
    // The sheet as first drawn, once it is on the screen: else a late copy of that first
    // drawing would pass for the redraw.
    const ShownPage before = WaitForShownPage(preview);
    ASSERT_GT(before.rect.right - before.rect.left, 100);
    SelectLine(3);
    wt::Command(main, IDM_NEXT_BOOKMARK);
    // Another sheet with text: a redraw shows the page blank for a moment.
    EXPECT_TRUE(wt::WaitUntil([&] {
        const std::vector<uint32_t> shown = wt::CapturePixels(before.rect);
        return std::any_of(shown.begin(), shown.end(), IsPreviewInk) && shown != before.pixels;
    }));
}

TEST_F(PrintTest, SheetsWithoutBookmarksOrTasksSaySo) {
    UseTable(NumberedProverbs(3));
    Start();
    const struct {
        int command;
        const char* text;
    } cases[] = {{IDM_PRINT_BOOKMARKS, "Keine Markierungen vorhanden !"},
                 {IDM_PRINT_TASKS, "Keine Aufgaben definiert !"}};
    for (const auto& c : cases) {
        Command(c.command);
        HWND box = WaitDialog("Fehler");
        ASSERT_NE(box, nullptr) << c.command;
        EXPECT_EQ(BoxText(box), c.text);
        Press(box, IDOK);
        EXPECT_TRUE(wt::FindWindows({"Druckvorschau", "BlattClass", program->Pid()}).empty());
    }
}

}  // namespace
}  // namespace provio_test
