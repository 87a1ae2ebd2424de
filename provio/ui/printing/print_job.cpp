// The current printer and the print job: device context, abort procedure, pages.
#include <cstring>
#include <vector>

#include "provio/ui/printing/gdi_canvas.h"
#include "provio/app/groups.h"
#include "provio/app/print_outcome.h"
#include "provio/ui/printing/printing.h"
#include "provio/ui/program.h"

namespace provio {

namespace {

constexpr int kPrinterTextLimit = 99;

// The printer settings block, locked while a device or information context is made.
class LockedSettings {
public:
    explicit LockedSettings(HGLOBAL block)
        : block_(block), mode_(block ? static_cast<DEVMODEA*>(GlobalLock(block)) : nullptr) {}
    ~LockedSettings() {
        if (mode_) GlobalUnlock(block_);
    }
    LockedSettings(const LockedSettings&) = delete;
    LockedSettings& operator=(const LockedSettings&) = delete;
    const DEVMODEA* Mode() const { return mode_; }

private:
    HGLOBAL block_;
    DEVMODEA* mode_;
};

}  // namespace

HDC CreatePrinterContext(bool informationOnly) {
    const PrintState& s = ThePrintState();
    if (s.device.empty()) return nullptr;
    LockedSettings settings(s.settingsBlock);
    return informationOnly
               ? CreateICA(s.driver.c_str(), s.device.c_str(), s.port.c_str(), settings.Mode())
               : CreateDCA(s.driver.c_str(), s.device.c_str(), s.port.c_str(), settings.Mode());
}

BOOL CALLBACK AbortProc(HDC, int) {
    PrintState& s = ThePrintState();
    MSG message;
    while (s.printingActive && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // Ending the program waits for the job; the main loop gets the request back.
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (!s.abortDialog || !IsDialogMessageA(s.abortDialog, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    return s.printingActive ? TRUE : FALSE;
}

namespace {

// What a job prints, fixed when it starts: commands that reach the program while the job runs
// change the print state, never the job.
struct PrintOrder {
    PrintMode mode = PrintMode::ProverbList;
    Marks marks;
    SheetTexts texts;
    ListOptions options;
    RecordSelection selection;
    int pageNumber = 1;
};

PrintOrder CurrentOrder(const Marks& marks) {
    const PrintState& s = ThePrintState();
    PrintOrder order;
    order.mode = s.mode;
    order.marks = marks;
    order.texts = CurrentSheetTexts();
    order.options = CurrentListOptions();
    order.selection = s.selection;
    order.pageNumber = s.pageNumber;
    return order;
}

void DrawJobPages(GdiCanvas& canvas, const PageSize& page, PrintOrder& order) {
    EngineRecordSource source;
    switch (order.mode) {
    case PrintMode::Bookmarks: DrawBookmarkSheet(canvas, page, order.marks, source, order.texts); break;
    case PrintMode::Tasks: DrawTaskSheet(canvas, page, order.marks, source, order.texts); break;
    case PrintMode::ProverbList: {
        RecordIterator records;
        DrawProverbPages(ListTarget::Printer, canvas, page, order.options, order.pageNumber, records,
                         source, order.selection);
        break;
    }
    }
}

// Marks the job as running for as long as it lives.
class RunningJob {
public:
    RunningJob() { ThePrintState().jobRunning = true; }
    ~RunningJob() { ThePrintState().jobRunning = false; }
    RunningJob(const RunningJob&) = delete;
    RunningJob& operator=(const RunningJob&) = delete;
};

}  // namespace

PrintState& ThePrintState() {
    static PrintState state;
    return state;
}

bool EngineRecordSource::Read(int32_t n, PrintRecord& record) {
    LumbraEngine& engine = TheProgram().engine;
    if (engine.DbRead(n) == kNoRecord) return false;
    record.english = engine.DbGetField(kFieldEnglish);
    record.german = engine.DbGetField(kFieldGerman);
    record.group = ParseGroupValue(engine.DbGetField(kFieldGroup));
    return true;
}

SheetTexts CurrentSheetTexts() {
    const SettingsRecord& settings = TheProgram().settings;
    return {settings.BookmarkTitle(), settings.TaskTitle(), settings.Footer()};
}

ListOptions CurrentListOptions() {
    using namespace settings_field;
    const SettingsRecord& settings = TheProgram().settings;
    ListOptions options;
    options.english = settings.Number(kPrintEnglish) == 1;
    options.german = settings.Number(kPrintGerman) == 1;
    options.fieldNames = settings.Number(kPrintFieldNames) == 1;
    options.header = settings.Number(kPrintHeader) == 1;
    options.book = settings.Number(kPrintBook) == 1;
    return options;
}

void DefaultPrinter() {
    // The print spooler keeps the entry, and the program does not load the spooler at start:
    // loading it takes stock of the system's printers, which is slow. Where the entry is missing
    // because no spooler has written it yet (a fresh Wine installation publishes its default
    // printer only when the spooler is first loaded), the spooler is loaded and asked again.
    // A missing entry reads as the default, nothing but commas and blanks; an entry that is
    // there is read once (each read walks through the registry).
    std::vector<char> entry(kPrinterTextLimit + 1, '\0');
    GetProfileStringA("windows", "device", ", , , ", entry.data(), kPrinterTextLimit);
    if (std::strspn(entry.data(), ", ") == std::strlen(entry.data())) {
        LoadLibraryA("winspool.drv");
        GetProfileStringA("windows", "device", ", , , ", entry.data(), kPrinterTextLimit);
    }
    std::vector<std::string> parts;
    std::string part;
    for (const char* c = entry.data(); *c; ++c) {
        if (*c == ',') {
            parts.push_back(part);
            part.clear();
        } else {
            part += *c;
        }
    }
    parts.push_back(part);
    if (parts.size() < 3) return;
    PrintState& s = ThePrintState();
    s.device = parts[0];
    s.driver = parts[1];
    s.port = parts[2];
}

bool PrintJobRunning() { return ThePrintState().jobRunning; }

void PrintJob(HWND owner, const Marks& marks) {
    PrintState& s = ThePrintState();
    if (PrintJobRunning()) return;
    const RunningJob running;
    PrintOrder order = CurrentOrder(marks);
    HDC dc = CreatePrinterContext(false);
    if (!dc) {
        MessageBoxA(owner, kNoPrinter, kPrintErrorTitle, MB_OK | MB_ICONINFORMATION);
        return;
    }
    SetAbortProc(dc, AbortProc);
    s.printingActive = true;
    s.abortDialog = CreateAbortDialog(owner);
    if (s.abortDialog) ShowWindow(s.abortDialog, SW_SHOW);

    RewindPreview();
    DOCINFOA doc{};
    doc.cbSize = sizeof doc;
    doc.lpszDocName = kDocumentName;
    bool failed = StartDocA(dc, &doc) <= 0;
    bool started = !failed;
    if (started && StartPage(dc) <= 0) failed = true;
    if (!failed) {
        const PageSize page{GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES)};
        GdiCanvas canvas(dc, page);
        canvas.SetContinue([dc] { return AbortProc(dc, 0) != FALSE; });
        DrawJobPages(canvas, page, order);
        failed = !canvas.PagesOk();
    }
    const bool cancelled = !s.printingActive;
    if (cancelled || failed) {
        if (started) AbortDoc(dc);
    } else if (EndPage(dc) <= 0 || EndDoc(dc) <= 0) {
        failed = true;
    }
    s.printingActive = false;
    if (s.abortDialog) DestroyWindow(s.abortDialog);
    s.abortDialog = nullptr;
    DeleteDC(dc);
    if (const char* text = PrintJobFailureText({started, failed, cancelled}))
        MessageBoxA(owner, text, kPrintErrorTitle, MB_OK | MB_ICONERROR);
}

void ShowBookmarkSheet(HWND main, const Marks& marks) {
    if (PrintJobRunning()) return;
    if (marks.Bookmark(1) == kEmptySlot) {
        ShowError(main, kNoBookmarks);
        return;
    }
    ThePrintState().mode = PrintMode::Bookmarks;
    OpenPreview(marks);
}

void ShowTaskSheet(HWND main, const Marks& marks) {
    if (PrintJobRunning()) return;
    if (marks.TaskAt(1).question == kEmptySlot) {
        ShowError(main, kNoTasks);
        return;
    }
    ThePrintState().mode = PrintMode::Tasks;
    OpenPreview(marks);
}

void ReleasePrinterSettings() {
    PrintState& s = ThePrintState();
    if (s.settingsBlock) GlobalFree(s.settingsBlock);
    s.settingsBlock = nullptr;
}

}  // namespace provio
