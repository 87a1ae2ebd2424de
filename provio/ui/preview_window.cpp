// The preview window "Druckvorschau": the current print mode drawn on a white page scaled into
// the window, page by page for the proverb list ("Weiter"), with "Drucken" and "Schließen".
#include "common/win32/child_control.h"
#include "common/win32/gdi.h"
#include "common/win32/window_state.h"
#include "provio/ui/gdi_canvas.h"
#include "provio/ui/printing.h"
#include "provio/ui/program.h"
#include "provio/widgets/widgets.h"
#include "provio/resources/resource.h"
#include "provio/app/texts.h"

namespace provio {

namespace {

// Height of the top strip that holds the Weiter button. A line is drawn at it, and the page is
// placed below it.
constexpr int kBandHeight = 35;
// Without a printer the page keeps the shape of an A4 sheet at 300 dots per inch.
constexpr PageSize kFallbackPage{2480, 3508};

// Owned by the window: it is attached at WM_NCCREATE and deleted at WM_NCDESTROY.
struct PreviewWindow {
    HWND window = nullptr;
    HWND next = nullptr;
    suite::win32::Font buttonFont;
};

// Page size in printer pixels, read from an information context. If either side is below 1000 the
// fallback is used; e.g. 2400 by 3300 is kept, but 800 by 1100 gives 2480 by 3508.
PageSize PrinterPage() {
    HDC ic = CreatePrinterContext(true);
    if (!ic) return kFallbackPage;
    const PageSize page{GetDeviceCaps(ic, HORZRES), GetDeviceCaps(ic, VERTRES)};
    DeleteDC(ic);
    return page.width >= 1000 && page.height >= 1000 ? page : kFallbackPage;
}

void OnCreate(PreviewWindow& p) {
    PrintState& s = ThePrintState();
    s.previewPage = PrinterPage();
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // The window is 90 percent of the screen height and 60 percent of that wide. On a 1080-pixel
    // screen that is 972 by 583, centred.
    const int height = static_cast<int>(screenHeight * 0.9);
    const int width = static_cast<int>(height * 0.6);
    MoveWindow(p.window, (screenWidth - width) / 2, (screenHeight - height) / 2, width, height, FALSE);
    p.buttonFont.Reset(CreateHelvFont(FW_BOLD));
    p.next = suite::win32::CreateChild(p.window, "Button", kPreviewNext, BS_PUSHBUTTON, {7, 6, 50, 25},
                                       IDC_PREVIEW_NEXT, p.buttonFont);
    // Weiter is enabled only for the proverb list, the one mode with several pages.
    EnableWindow(p.next, s.mode == PrintMode::ProverbList);
    s.previewOpen = true;
    s.iterator.Reset();
}

void OnPaint(PreviewWindow& p) {
    PrintState& s = ThePrintState();
    suite::win32::PaintDc dc(p.window);
    RECT client;
    GetClientRect(p.window, &client);
    const int clientWidth = client.right;
    const int clientHeight = client.bottom;
    MoveToEx(dc, 0, kBandHeight, nullptr);
    LineTo(dc, clientWidth, kBandHeight);

    const PageSize page = s.previewPage;
    SetMapMode(dc, MM_ISOTROPIC);
    SetWindowExtEx(dc, page.width, page.height, nullptr);
    SetViewportExtEx(dc, static_cast<int>(clientWidth * 0.9),
                     static_cast<int>((clientHeight - kBandHeight) * 0.9), nullptr);
    SIZE chosen;
    // With MM_ISOTROPIC the system may shrink one viewport extent to keep the page's shape. The
    // chosen extents are read back to centre the page below the band.
    GetViewportExtEx(dc, &chosen);
    SetViewportOrgEx(dc, (clientWidth - chosen.cx) / 2,
                     (clientHeight - kBandHeight - chosen.cy) / 2 + kBandHeight, nullptr);

    {
        // The black shadow is offset by 2 percent of the page and drawn first; the white sheet
        // then covers all of it except the offset edge.
        suite::win32::Selection shadow(dc, GetStockObject(BLACK_BRUSH));
        Rectangle(dc, static_cast<int>(page.width * 0.02), static_cast<int>(page.height * 0.02),
                  static_cast<int>(page.width * 1.02), static_cast<int>(page.height * 1.02));
    }
    {
        suite::win32::Selection sheet(dc, GetStockObject(WHITE_BRUSH));
        Rectangle(dc, 0, 0, page.width, page.height);
    }
    // The paper ends at its edge: text longer than the page stops there, as on the printer.
    IntersectClipRect(dc, 0, 0, page.width, page.height);

    {
        GdiCanvas canvas(dc, page);
        EngineRecordSource source;
        static const Marks kNoMarks;
        // With no marks in the print state the sheets are drawn from an empty set.
        const Marks& marks = s.marks ? *s.marks : kNoMarks;
        switch (s.mode) {
        case PrintMode::ProverbList: {
            // Each paint calls GoBack before drawing, and only the Weiter handler calls Remember
            // and advances the page number.
            s.iterator.GoBack();
            // A local copy, so the stored page number changes only through Weiter.
            int pageNumber = s.pageNumber;
            const bool full = DrawProverbPages(ListTarget::Preview, canvas, page, CurrentListOptions(),
                                               pageNumber, s.iterator, source, s.selection);
            // Weiter follows the result of DrawProverbPages.
            EnableWindow(p.next, full);
            break;
        }
        case PrintMode::Bookmarks:
            DrawBookmarkSheet(canvas, page, marks, source, CurrentSheetTexts());
            break;
        case PrintMode::Tasks: DrawTaskSheet(canvas, page, marks, source, CurrentSheetTexts()); break;
        }
    }
}

void OnCommand(PreviewWindow& p, int id) {
    PrintState& s = ThePrintState();
    switch (id) {
    case IDC_PREVIEW_NEXT:
        s.iterator.Remember();
        ++s.pageNumber;
        InvalidateRect(p.window, nullptr, TRUE);
        break;
    case IDM_PREVIEW_PRINT:
        // Ignored while a print job runs. Otherwise the preview closes before the job starts.
        if (PrintJobRunning()) break;
        ClosePreview();
        PrintJob(TheProgram().mainWindow);
        break;
    case IDM_PREVIEW_CLOSE: ClosePreview(); break;
    }
}

}  // namespace

LRESULT CALLBACK BlattWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The state comes from the creation parameters. Messages that arrive while no state is
    // attached go straight to DefWindowProcA.
    if (message == WM_NCCREATE)
        suite::win32::TakeCreateState<PreviewWindow>(window, lParam)->window = window;
    PreviewWindow* p = suite::win32::StateOf<PreviewWindow>(window);
    if (!p) return DefWindowProcA(window, message, wParam, lParam);
    switch (message) {
    case WM_CREATE: OnCreate(*p); return 0;
    case WM_PAINT: OnPaint(*p); return 0;
    case WM_SIZE: InvalidateRect(window, nullptr, TRUE); return 0;
    case WM_GETMINMAXINFO: {
        auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
        // The preview cannot be dragged smaller than 125 by 225 pixels.
        info->ptMinTrackSize = {125, 225};
        return 0;
    }
    case WM_COMMAND: OnCommand(*p, LOWORD(wParam)); return 0;
    case WM_DESTROY: {
        PrintState& s = ThePrintState();
        // The print state is cleared only if it still refers to this window, not to a newer
        // preview.
        if (s.preview == window) {
            s.preview = nullptr;
            s.previewOpen = false;
        }
        return 0;
    }
    case WM_NCDESTROY:
        // WM_NCDESTROY is the last message, so the state is deleted here and never read again.
        suite::win32::DeleteState<PreviewWindow>(window);
        return DefWindowProcA(window, message, wParam, lParam);
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

void OpenPreview() {
    // Any open preview is closed first, so there is at most one.
    ClosePreview();
    PrintState& s = ThePrintState();
    // "BlattClass" is the preview window's class; the window owns its state from WM_NCCREATE.
    auto state = std::make_unique<PreviewWindow>();
    s.preview = CreateWindowExA(0, "BlattClass", kPreviewTitle, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                CW_USEDEFAULT, 300, 500, nullptr, nullptr, TheProgram().instance,
                                suite::win32::HandOver(state));
    // If creation fails, s.preview stays null and nothing is shown.
    if (!s.preview) return;
    ShowWindow(s.preview, SW_SHOW);
    UpdateWindow(s.preview);
}

void ClosePreview() {
    PrintState& s = ThePrintState();
    // previewOpen is cleared before DestroyWindow; the WM_DESTROY handler would also clear it for
    // this window.
    s.previewOpen = false;
    if (s.preview) DestroyWindow(s.preview);
    s.preview = nullptr;
}

void RedrawPreview() {
    const PrintState& s = ThePrintState();
    // Only an open preview is repainted.
    if (s.previewOpen && s.preview) InvalidateRect(s.preview, nullptr, TRUE);
}

}  // namespace provio
