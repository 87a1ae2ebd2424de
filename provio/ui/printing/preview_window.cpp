// The preview window "Druckvorschau": the current print mode drawn on a white page scaled into
// the window, page by page for the proverb list ("Weiter"), with "Drucken" and "Schließen".
#include "common/win32/child_control.h"
#include "common/win32/gdi.h"
#include "common/win32/window_class.h"
#include "common/win32/window_state.h"
#include "provio/ui/printing/gdi_canvas.h"
#include "provio/ui/printing/printing.h"
#include "provio/ui/program.h"
#include "provio/widgets/widgets.h"
#include "provio/resources/resource.h"
#include "provio/app/texts.h"
#include <memory>

namespace provio {

namespace {

constexpr char kPreviewClass[] = "BlattClass";
// Height of the button band above the page, in client pixels; the dividing line and the page area
// start below it.
constexpr int kBandHeight = 35;
// Without a printer the page keeps the shape of an A4 sheet at 300 dots per inch.
constexpr PageSize kFallbackPage{2480, 3508};

// One preview window's state, owned by the window from WM_NCCREATE to WM_NCDESTROY. marks is a
// reference, so the Marks given to OpenPreview must outlive the window.
struct PreviewWindow {
    explicit PreviewWindow(const Marks& shown) : marks(shown) {}
    HWND window = nullptr;
    HWND next = nullptr;
    suite::win32::Font buttonFont;
    // From WM_CREATE until the preview is closed: only then is it drawn again on request.
    bool open = false;
    PageSize page;
    // The proverb list's walk: "Weiter" remembers where the next page starts.
    RecordIterator records;
    const Marks& marks;
};

// Reads the current printer's printable size in dots from an information context. With no printer,
// or under 1000 dots either way, it uses the A4 fallback; for example, 600 by 900 gives 2480 by
// 3508.
PageSize PrinterPage() {
    HDC ic = CreatePrinterContext(true);
    if (!ic) return kFallbackPage;
    const PageSize page{GetDeviceCaps(ic, HORZRES), GetDeviceCaps(ic, VERTRES)};
    DeleteDC(ic);
    return page.width >= 1000 && page.height >= 1000 ? page : kFallbackPage;
}

void OnCreate(PreviewWindow& p) {
    const PrintState& s = ThePrintState();
    p.page = PrinterPage();
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // The window is 90% of the screen height and 0.6 of that wide. On a 1920 by 1080 screen that
    // is 972 by 583, centred.
    const int height = static_cast<int>(screenHeight * 0.9);
    const int width = static_cast<int>(height * 0.6);
    MoveWindow(p.window, (screenWidth - width) / 2, (screenHeight - height) / 2, width, height, FALSE);
    p.buttonFont.Reset(CreateHelvFont(FW_BOLD));
    p.next = suite::win32::CreateChild(p.window, "Button", kPreviewNext, BS_PUSHBUTTON, {7, 6, 50, 25},
                                       IDC_PREVIEW_NEXT, p.buttonFont);
    // Only the proverb list runs to more than one page, so "Weiter" starts enabled only there.
    EnableWindow(p.next, s.mode == PrintMode::ProverbList);
    p.open = true;
    p.records.Reset();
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

    const PageSize page = p.page;
    // MM_ISOTROPIC keeps the page's proportions by shrinking one viewport extent. The extent
    // actually chosen is read back so the page can be centred under the band.
    SetMapMode(dc, MM_ISOTROPIC);
    SetWindowExtEx(dc, page.width, page.height, nullptr);
    SetViewportExtEx(dc, static_cast<int>(clientWidth * 0.9),
                     static_cast<int>((clientHeight - kBandHeight) * 0.9), nullptr);
    SIZE chosen;
    GetViewportExtEx(dc, &chosen);
    SetViewportOrgEx(dc, (clientWidth - chosen.cx) / 2,
                     (clientHeight - kBandHeight - chosen.cy) / 2 + kBandHeight, nullptr);

    {
        // The black shadow is the page shifted by 2% of its size, and the white sheet drawn next
        // covers all but its right and lower edges.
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
        const Marks& marks = p.marks;
        switch (s.mode) {
        case PrintMode::ProverbList: {
            // Each paint draws from where GoBack puts the walk, so repaints show the same page;
            // "Weiter" calls Remember before asking for the next paint.
            p.records.GoBack();
            // Drawing works on a copy, so only "Weiter" advances the stored page number.
            int pageNumber = s.pageNumber;
            const bool full = DrawProverbPages(ListTarget::Preview, canvas, page, CurrentListOptions(),
                                               pageNumber, p.records, source, s.selection);
            // "Weiter" stays usable only while the drawing answers true.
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
        p.records.Remember();
        ++s.pageNumber;
        InvalidateRect(p.window, nullptr, TRUE);
        break;
    case IDM_PREVIEW_PRINT:
        // A print request while a job runs is ignored, and the preview stays open.
        if (PrintJobRunning()) break;
        {
            // The marks live on after the preview that referred to them closes.
            const Marks& marks = p.marks;
            ClosePreview();
            PrintJob(TheProgram().mainWindow, marks);
        }
        break;
    case IDM_PREVIEW_CLOSE: ClosePreview(); break;
    }
}

}  // namespace

LRESULT CALLBACK BlattWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages before WM_NCCREATE, such as WM_GETMINMAXINFO, find no state and take the default
    // handling.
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
        // This is the smallest size the user can drag the window to, so the button band and some
        // page stay visible.
        info->ptMinTrackSize = {125, 225};
        return 0;
    }
    case WM_COMMAND: OnCommand(*p, LOWORD(wParam)); return 0;
    case WM_DESTROY: {
        PrintState& s = ThePrintState();
        p->open = false;
        // s.preview is cleared only when it still names this window, so a window that is no longer
        // the recorded preview leaves it alone.
        if (s.preview == window) s.preview = nullptr;
        return 0;
    }
    case WM_NCDESTROY:
        // WM_NCDESTROY is the window's last message, so nothing reads the state after it is
        // deleted here.
        suite::win32::DeleteState<PreviewWindow>(window);
        return DefWindowProcA(window, message, wParam, lParam);
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

namespace {

// The state of the program's preview window; nullptr when none is open.
PreviewWindow* OpenPreviewState() {
    HWND preview = ThePrintState().preview;
    return preview ? suite::win32::StateOf<PreviewWindow>(preview) : nullptr;
}

}  // namespace

bool RegisterPreviewClass(HINSTANCE instance) {
    suite::win32::WindowClassLook sheet;
    sheet.icon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_PROVIO_PREVIEW));
    sheet.background = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    sheet.menu = "BlattMenue";  // the preview window's menu in the resource script
    return suite::win32::RegisterWindowClass(instance, kPreviewClass, BlattWndProc, sheet);
}

void OpenPreview(const Marks& marks) {
    // There is only one preview at a time: an open one is destroyed before the new one is made.
    ClosePreview();
    PrintState& s = ThePrintState();
    // The window owns its state from WM_NCCREATE.
    auto state = std::make_unique<PreviewWindow>(marks);
    s.preview = CreateWindowExA(0, kPreviewClass, kPreviewTitle, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                CW_USEDEFAULT, 300, 500, nullptr, nullptr, TheProgram().instance,
                                suite::win32::HandOver(state));
    if (!s.preview) return;
    ShowWindow(s.preview, SW_SHOW);
    UpdateWindow(s.preview);
}

void ClosePreview() {
    PrintState& s = ThePrintState();
    // open is cleared before DestroyWindow, so a RedrawPreview during the teardown asks for no
    // paint.
    if (PreviewWindow* p = OpenPreviewState()) p->open = false;
    if (s.preview) DestroyWindow(s.preview);
    s.preview = nullptr;
}

void RedrawPreview() {
    // A redraw is asked for only while the preview is open; with no preview this does nothing.
    if (const PreviewWindow* p = OpenPreviewState(); p && p->open)
        InvalidateRect(p->window, nullptr, TRUE);
}

void RewindPreview() {
    // Starts the open preview's list walk over; PrintJob calls this as a job begins.
    if (PreviewWindow* p = OpenPreviewState()) p->records.Reset();
}

}  // namespace provio
