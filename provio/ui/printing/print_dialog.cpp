// DLG_PRINT: fields, attributes, output, first page number and selection of the proverb list,
// with a small sample that shows the field and header options as they are set.
#include <cstdlib>
#include <string>

#include "common/win32/gdi.h"
#include "common/win32/window_state.h"
#include "provio/ui/dialog_common.h"
#include "provio/app/groups.h"
#include "provio/ui/printing/printing.h"
#include "provio/ui/program.h"
#include "provio/resources/resource.h"
#include "provio/app/texts.h"

namespace provio {

namespace {

using namespace settings_field;

// The selection texts are typed up to 40 characters and read with room for 44, so a typed
// text always comes back whole.
constexpr int kSelectionLimit = 40;
constexpr int kSelectionRoom = 44;

// The option check boxes and their fields in the settings record.
struct OptionBox {
    int control;
    size_t field;
};
// clang-format off
constexpr OptionBox kOptionBoxes[] = {
    {IDC_PRINT_ENGLISH, kPrintEnglish},   {IDC_PRINT_GERMAN, kPrintGerman},
    {IDC_PRINT_BOOK, kPrintBook},         {IDC_PRINT_FIELD_NAMES, kPrintFieldNames},
    {IDC_PRINT_HEADER, kPrintHeader},
};
// clang-format on

// The small help buttons and their pop-up topics.
struct PopupHelp {
    int control;
    DWORD context;
};
// clang-format off
constexpr PopupHelp kPopupHelp[] = {
    {IDC_PRINT_HELP_FIELDS, 1},  {IDC_PRINT_HELP_ATTRIBUTES, 10}, {IDC_PRINT_HELP_OUTPUT, 11},
    {IDC_PRINT_HELP_PAGE, 5},    {IDC_PRINT_HELP_SELECTION, 6},
};
// clang-format on
constexpr DWORD kPrintHelpContext = 15;

struct PrintDialog {
    // Working copies of the option fields, including the one without a control.
    int32_t options[5] = {};
    int32_t unused = 1;
    // What OK's job or preview prints on the sheets.
    const Marks* marks = nullptr;
};

// The sample page number survives from one use of the dialog to the next.
int samplePage = 1;

bool Option(const PrintDialog& d, int control) {
    for (size_t i = 0; i < std::size(kOptionBoxes); ++i) {
        if (kOptionBoxes[i].control == control) return d.options[i] == 1;
    }
    return false;
}

RECT SampleRect(HWND dialog) {
    RECT area{};
    HWND frame = GetDlgItem(dialog, IDC_PRINT_SAMPLE);
    GetWindowRect(frame, &area);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&area), 2);
    InflateRect(&area, -1, -1);
    return area;
}

void DrawSample(HWND dialog, const PrintDialog& d) {
    const RECT area = SampleRect(dialog);
    suite::win32::WindowDc dc(dialog);
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    suite::win32::Font font(CreateFontA(10, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET,
                                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                        VARIABLE_PITCH | FF_SWISS, "ARIAL"));
    // Given back by RestoreDC below, before the font goes at the end of the function.
    SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    const int left = area.left + 3;
    const int right = area.right - 3;
    int y = area.top + 3;
    auto line = [&](const char* text) {
        SetTextAlign(dc, TA_LEFT | TA_TOP);
        TextOutA(dc, left, y, text, lstrlenA(text));
        y += 10;
    };
    if (Option(d, IDC_PRINT_HEADER)) {
        const std::string pageText = kPageWord + std::to_string(samplePage);
        const bool pageLeft = Option(d, IDC_PRINT_BOOK) && samplePage % 2 == 0;
        const char* leftText = pageLeft ? pageText.c_str() : kProgramName;
        const char* rightText = pageLeft ? kProgramName : pageText.c_str();
        SetTextAlign(dc, TA_LEFT | TA_TOP);
        TextOutA(dc, left, y, leftText, lstrlenA(leftText));
        SetTextAlign(dc, TA_RIGHT | TA_TOP);
        TextOutA(dc, right, y, rightText, lstrlenA(rightText));
        MoveToEx(dc, left, y + 15, nullptr);
        LineTo(dc, right, y + 15);
        y += 2 * 10;
    }
    if (Option(d, IDC_PRINT_ENGLISH)) {
        if (Option(d, IDC_PRINT_FIELD_NAMES)) line(kEnglishLabel);
        line(kSampleEnglish);
    }
    if (Option(d, IDC_PRINT_GERMAN)) {
        if (Option(d, IDC_PRINT_FIELD_NAMES)) line(kGermanLabel);
        line(kSampleGerman);
    }
    RestoreDC(dc, saved);
}

void RedrawSample(HWND dialog) {
    const RECT area = SampleRect(dialog);
    InvalidateRect(dialog, &area, TRUE);
}

void Init(HWND dialog, PrintDialog& d) {
    const SettingsRecord& settings = TheProgram().settings;
    for (size_t i = 0; i < std::size(kOptionBoxes); ++i) {
        d.options[i] = settings.Number(kOptionBoxes[i].field);
        CheckDlgButton(dialog, kOptionBoxes[i].control, d.options[i] == 1 ? BST_CHECKED : BST_UNCHECKED);
    }
    d.unused = settings.Number(kPrintUnused);
    const int32_t output = settings.Number(kPrintToScreen);
    if (output == kOutputToPrinter) CheckDlgButton(dialog, IDC_PRINT_TO_PRINTER, BST_CHECKED);
    if (output == kOutputToScreen) CheckDlgButton(dialog, IDC_PRINT_TO_SCREEN, BST_CHECKED);
    SendDlgItemMessageA(dialog, IDC_PRINT_PAGE, EM_LIMITTEXT, 2, 0);
    SendDlgItemMessageA(dialog, IDC_PRINT_SELECT_ENGLISH, EM_LIMITTEXT, kSelectionLimit, 0);
    SendDlgItemMessageA(dialog, IDC_PRINT_SELECT_GERMAN, EM_LIMITTEXT, kSelectionLimit, 0);
    SetDlgItemTextA(dialog, IDC_PRINT_PAGE, "1");
    SetGroupCaptions(dialog);
    PlaceOverMain(dialog);
}

void TakeOver(HWND dialog, const PrintDialog& d) {
    SettingsRecord& settings = TheProgram().settings;
    for (size_t i = 0; i < std::size(kOptionBoxes); ++i)
        settings.SetNumber(kOptionBoxes[i].field, d.options[i]);
    settings.SetNumber(kPrintUnused, d.unused);
    if (IsDlgButtonChecked(dialog, IDC_PRINT_TO_PRINTER) == BST_CHECKED)
        settings.SetNumber(kPrintToScreen, kOutputToPrinter);
    if (IsDlgButtonChecked(dialog, IDC_PRINT_TO_SCREEN) == BST_CHECKED)
        settings.SetNumber(kPrintToScreen, kOutputToScreen);

    PrintState& s = ThePrintState();
    s.selection.english = SelectionText(ControlText(dialog, IDC_PRINT_SELECT_ENGLISH, kSelectionRoom));
    s.selection.german = SelectionText(ControlText(dialog, IDC_PRINT_SELECT_GERMAN, kSelectionRoom));
    const int page = std::atoi(ControlText(dialog, IDC_PRINT_PAGE, 2).c_str());
    s.pageNumber = page == 0 ? 1 : page;
    s.selection.groupMask = CheckedGroups(dialog);
    s.mode = PrintMode::ProverbList;
    // A settings record with another output value checks neither button: until the user
    // chooses one, OK takes the options over and starts nothing.
    switch (settings.Number(kPrintToScreen)) {
    case kOutputToPrinter: PrintJob(TheProgram().mainWindow, *d.marks); break;
    case kOutputToScreen: OpenPreview(*d.marks); break;
    }
}

}  // namespace

INT_PTR CALLBACK DLGDrucken(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        Init(dialog, *suite::win32::AttachDialogState<PrintDialog>(dialog, lParam));
        return TRUE;
    }
    if (INT_PTR brush = suite::win32::GreyDialogColours(message, wParam)) return brush;
    auto* d = suite::win32::StateOf<PrintDialog>(dialog);
    if (!d) return FALSE;
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(dialog, &paint);
        EndPaint(dialog, &paint);
        DrawSample(dialog, *d);
        return TRUE;
    }
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        for (size_t i = 0; i < std::size(kOptionBoxes); ++i) {
            if (kOptionBoxes[i].control == id && HIWORD(wParam) == BN_CLICKED) {
                d->options[i] = d->options[i] == 1 ? 0 : 1;
                RedrawSample(dialog);
                return TRUE;
            }
        }
        for (const PopupHelp& help : kPopupHelp) {
            if (help.control == id) {
                WinHelpA(dialog, HelpFile().c_str(), HELP_CONTEXTPOPUP, help.context);
                return TRUE;
            }
        }
        switch (id) {
        case IDC_PRINT_PAGE:
            if (HIWORD(wParam) == EN_KILLFOCUS) {
                const int page = std::atoi(ControlText(dialog, IDC_PRINT_PAGE, 2).c_str());
                samplePage = page >= 1 && page <= 99 ? page : 1;
                InvalidateRect(dialog, nullptr, TRUE);
            }
            return TRUE;
        case IDOK:
            // The job this OK started is still running (its abort procedure lets the click
            // through): the dialog stays as it is.
            if (PrintJobRunning()) return TRUE;
            TakeOver(dialog, *d);
            EndDialog(dialog, 1);
            return TRUE;
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        case IDC_HELP_BUTTON:
            WinHelpA(dialog, HelpFile().c_str(), HELP_CONTEXT, kPrintHelpContext);
            return TRUE;
        }
        break;
    }
    }
    return FALSE;
}

INT_PTR RunPrintDialog(HWND owner, const Marks& marks) {
    if (PrintJobRunning()) return 0;
    PrintDialog state;
    state.marks = &marks;
    return DialogBoxParamA(TheProgram().instance, "DLG_PRINT", owner, DLGDrucken,
                           reinterpret_cast<LPARAM>(&state));
}

}  // namespace provio
