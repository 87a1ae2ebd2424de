// Printing in the shell: the current printer, the print job with its abort dialog, the
// preview window "Druckvorschau", the print dialog and the printer set-up. The pages
// themselves come from the portable layouts in provio/print.
#pragma once

#include <windows.h>

#include <string>

#include "provio/app/marks.h"
#include "provio/print/page_layout.h"
#include "provio/print/record_iterator.h"

namespace provio {

enum class PrintMode { Bookmarks = 0, Tasks = 1, ProverbList = 2 };

struct PrintState {
    // The current printer; the settings block lives from one printer set-up to the next.
    std::string driver;
    std::string device;
    std::string port;
    HGLOBAL settingsBlock = nullptr;

    PrintMode mode = PrintMode::ProverbList;
    int pageNumber = 1;
    // From the start of a job to its end, cancelled or not.
    bool jobRunning = false;
    // While a job runs and has not been cancelled.
    bool printingActive = false;
    HWND abortDialog = nullptr;
    // The one preview window; it keeps its page, walk and marks in its own state.
    HWND preview = nullptr;
    RecordSelection selection;
};

PrintState& ThePrintState();

// The system's default printer entry ("device" of section "windows": device, driver, port).
void DefaultPrinter();

// A device context (or only an information context) for the current printer, with its
// settings block; nullptr when there is none.
HDC CreatePrinterContext(bool informationOnly);

// True while a print job runs. The job's abort procedure lets commands through to every
// window meanwhile; the print commands (the print dialog and its OK, the sheets, the preview's
// "Drucken", the printer set-up) then do nothing, and the job prints what was asked when it
// started.
bool PrintJobRunning();

// Prints the current print mode on the current printer, with the abort dialog; the two sheets
// show the given bookmarks and tasks. The job takes its own copy of what it prints (mode,
// selection, first page number, options, texts, marks) and walks the records with its own
// iterator.
void PrintJob(HWND owner, const Marks& marks);

// Commands 1003 and 1004: the bookmark sheet or the worksheet of these marks in the preview
// window.
void ShowBookmarkSheet(HWND main, const Marks& marks);
void ShowTaskSheet(HWND main, const Marks& marks);

// Closes an open preview, then opens one for the current print mode. The preview draws the
// marks as they change (RedrawPreview) and refers to them until it closes: their owner closes
// the preview before they go.
void OpenPreview(const Marks& marks);
void ClosePreview();
// Draws an open preview again (bookmarks or tasks changed).
void RedrawPreview();
// An open preview shows the list from its first record again when next drawn.
void RewindPreview();

// The preview window's class "BlattClass", with its menu "BlattMenue".
bool RegisterPreviewClass(HINSTANCE instance);

// Command 1002: the print dialog DLG_PRINT; its OK prints or previews with these marks.
INT_PTR RunPrintDialog(HWND owner, const Marks& marks);

// Command 1006: the system's print set-up dialog chooses the current printer.
void PrinterSetup(HWND owner);

// Releases the printer settings block at program end.
void ReleasePrinterSettings();

// The modeless abort dialog of a print job, owned by owner; nullptr when it cannot be made.
HWND CreateAbortDialog(HWND owner);

// The window system's entry points of printing, exported by name: the job's abort procedure
// (it pumps messages while printing is active), the abort dialog's procedure (any command
// cancels) and the preview window's procedure.
extern "C" __declspec(dllexport) BOOL CALLBACK AbortProc(HDC dc, int error);
extern "C" __declspec(dllexport) INT_PTR CALLBACK
    AbbruchDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
extern "C" __declspec(dllexport) LRESULT CALLBACK
    BlattWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The layouts' view of the proverb table.
class EngineRecordSource : public PrintRecordSource {
public:
    bool Read(int32_t n, PrintRecord& record) override;
};

// The texts of the sheets from the settings record.
SheetTexts CurrentSheetTexts();
// The print options of the settings record.
ListOptions CurrentListOptions();

}  // namespace provio
