// Shared pieces of provio's Windows tests: tables built with the engine and the build's key,
// the program started in a fresh directory, its main window, lists and message boxes.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "testing/harness/harness.h"
#include "provio/resources/resource.h"

namespace provio_test {

struct Proverb {
    std::string english;
    std::string german;
    std::string group = "0";
    bool flagged = false;
    bool operator==(const Proverb& o) const {
        return english == o.english && german == o.german && group == o.group && flagged == o.flagged;
    }
};

// Writes a table with the fields ENGLISCH (80), DEUTSCH (80), GRUPPE (3).
void WriteTable(const std::string& path, const std::vector<Proverb>& rows);
// Reads a table back (trimmed texts).
std::vector<Proverb> ReadTable(const std::string& path);
// "English n" / "Deutsch n" for n = 0 ... count - 1, group n % 256.
std::vector<Proverb> NumberedProverbs(int count);

inline const char kMainTitle[] = "Provio f\xFCr Windows V1.0";

// Closes a dialog or message box with a button and waits until it is gone.
using wt::Press;

// One run of provio.exe in its own directory.
class ProvioTest : public ::testing::Test {
protected:
    wt::TempDir dir;
    std::optional<wt::Program> program;
    HWND main = nullptr;

    void SetUp() override;
    void TearDown() override;

    std::string TablePath() const { return dir.File("provio.dat"); }
    void UseTable(const std::vector<Proverb>& rows) { WriteTable(TablePath(), rows); }
    void UseShippedTable() { dir.Copy(wt::BinPath("provio.dat"), "provio.dat"); }
    // Starts the program and waits for its main window.
    void Start();
    // Ends the program through its menu and waits for it.
    void Quit();

    HWND EnglishList() const { return wt::Control(main, IDC_LIST_ENGLISH); }
    HWND GermanList() const { return wt::Control(main, IDC_LIST_GERMAN); }
    std::vector<std::string> EnglishLines() const { return wt::ListItems(EnglishList()); }
    std::vector<std::string> GermanLines() const { return wt::ListItems(GermanList()); }
    int Selection() const { return wt::ListSelection(EnglishList()); }
    std::string Counter() const { return wt::Text(wt::Control(main, IDC_RECORD_COUNT)); }
    void SelectLine(int line) const;
    // The record shown on list line 0 (read from the line's text, "English n").
    void Command(int id) const;
    // Presses a key with the English list focused.
    void ListKey(WORD key) const;

    // A window of the program by title (dialog or message box).
    HWND WaitDialog(const std::string& title, int timeoutMs = 10000) const;
    // A message box: its text (the static with id 65535).
    static std::string BoxText(HWND box);
    // Waits until the list's lines are these.
    bool WaitLines(const std::vector<std::string>& lines, int timeoutMs = 5000) const;
    // Saves a screenshot of the running program for the eye (wt::ScreenshotOf).
    void Screenshot(const std::string& name) const;
};

// ---- printing ----------------------------------------------------------------------------------
// The test run's own CUPS queue writes every job as a PDF into SUITE_PRINT_OUTPUT (a host
// path); the tests read the PDFs back with the host's poppler tools.

// Runs a shell command on the host and returns its standard output; no value when it did not
// finish in time or failed.
std::optional<std::string> RunHost(const std::string& command, int timeoutMs = 60000);
// True when the run has a print queue (the suite's test run starts one).
bool HavePrintQueue();
// Removes the PDFs of earlier jobs from the queue's output folder.
void ClearPrintOutput();
// Waits for the next job's PDF to be complete; its host path, "" if none came.
std::string WaitForPdf(int timeoutMs = 60000);
// The texts of a PDF's pages (pdftotext -layout), one string per page.
std::vector<std::string> PdfPages(const std::string& hostPdf);

// A grey picture (pdftoppm, or a screen capture), one byte per pixel, 0 = black.
struct GreyPicture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
    unsigned char At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};
// Page `page` (1-based) of a PDF at the given resolution.
GreyPicture RenderPdfPage(const std::string& hostPdf, int page, int dpi);

// " \tEnglish 3" style line.
std::string Line(const std::string& text, bool flagged = false);

}  // namespace provio_test
