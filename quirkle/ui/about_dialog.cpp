/*
 * Shows the modal About dialog. ShowAboutForm keeps an AboutForm on its stack and passes its
 * address through DialogBoxParamA, and AboutProc attaches it to the dialog at WM_INITDIALOG.
 * Initialisation reads the screen scale, loads the picture, creates the brush and fonts, then
 * sizes the dialog and OK button from twip constants, centres it and raises it to the topmost
 * band. Painting converts each twip place through that same scale to draw the etched frame, the
 * picture and the layered texts. The form stays alive until DialogBoxParamA returns, which happens
 * only after EndDialog.
 */
#include "quirkle/ui/about_dialog.h"

#include "common/win32/gdi.h"
#include "common/win32/window_state.h"
#include "quirkle/ui/form_support.h"
#include "quirkle/ui/picture.h"
#include "quirkle/resources/resource.h"
#include "quirkle/core/texts.h"

namespace quirkle {

namespace {

constexpr char kTitleFace[] = "Times New Roman";
constexpr COLORREF kBackground = RGB(192, 192, 192);
constexpr COLORREF kDarkBlue = RGB(0, 0, 128);
constexpr COLORREF kGrey = RGB(128, 128, 128);

// Places in twips, as the window is laid out.
constexpr int kWidth = 6285, kHeight = 2505;
// Fields are left, top, width, height; at 96 dpi (15 twips a pixel) the frame runs from 4 to 413
// pixels across.
constexpr TwipRect kFrame = {60, 0, 6135, 2415};
constexpr TwipRect kOkButton = {5340, 1980, 675, 315};
constexpr TwipRect kPicture = {120, 180, 1200, 2160};

// Copies are drawn in array order, so each later copy covers the earlier ones where they overlap.
struct TextPlace {
    int left, top;
    COLORREF color;
};
// The grey copy 60 twips right and below gives the product name its shadow.
constexpr TextPlace kProductNamePlaces[] = {{1320, 300, kGrey}, {1260, 240, kDarkBlue}};
// White, black and grey copies a few twips apart make the credit look embossed.
constexpr TextPlace kCreditPlaces[] = {
    {2550, 1470, RGB(255, 255, 255)}, {2565, 1485, RGB(0, 0, 0)}, {2580, 1500, kGrey}};

// One open dialog's state; the scale is read once at WM_INITDIALOG so layout and painting convert
// alike.
struct AboutForm {
    ScreenScale scale;
    Picture picture;
    suite::win32::Brush background;
    suite::win32::Font productFont;
    suite::win32::Font creditFont;
    suite::win32::Font buttonFont;
};

// Messages that arrive before WM_INITDIALOG can find no form, which is why AboutProc checks for
// null.
AboutForm* FormOf(HWND dialog) { return suite::win32::StateOf<AboutForm>(dialog); }

void DrawTexts(HDC dc, const AboutForm& form, HFONT font, const char* text, const TextPlace* places,
               size_t count) {
    suite::win32::Selection selected(dc, font);
    // A transparent background lets each copy overlap the previous one without erasing it.
    SetBkMode(dc, TRANSPARENT);
    for (size_t i = 0; i < count; ++i) {
        SetTextColor(dc, places[i].color);
        // Each copy's place is converted on its own: at 96 dpi the grey shadow lands at (88, 20)
        // and the blue name at (84, 16).
        TextOutA(dc, form.scale.PixelsX(places[i].left), form.scale.PixelsY(places[i].top), text,
                 lstrlenA(text));
    }
}

void OnPaint(HWND dialog, AboutForm& form) {
    suite::win32::PaintDc dc(dialog);
    const ScreenScale& s = form.scale;
    // The frame around everything: an etched line like a group box without caption.
    RECT frame = {s.PixelsX(kFrame.left), s.PixelsY(kFrame.top), s.PixelsX(kFrame.left + kFrame.width),
                  s.PixelsY(kFrame.top + kFrame.height)};
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    form.picture.Draw(dc, s.PixelsX(kPicture.left), s.PixelsY(kPicture.top), s.PixelsX(kPicture.width),
                      s.PixelsY(kPicture.height));
    DrawTexts(dc, form, form.productFont, kApplicationTitle, kProductNamePlaces,
              sizeof kProductNamePlaces / sizeof kProductNamePlaces[0]);
    DrawTexts(dc, form, form.creditFont, kCredit, kCreditPlaces,
              sizeof kCreditPlaces / sizeof kCreditPlaces[0]);
}

// The product name at 48 points; a stand-in face wider than the real one is made smaller until
// the name and its shadow stay inside the frame.
HFONT CreateProductNameFont(HWND dialog, const ScreenScale& scale) {
    // Measured from the shadow copy, the rightmost start, so both copies fit; at 96 dpi this is
    // 413 - 4 - 88 = 321 pixels.
    const int room =
        scale.PixelsX(kFrame.left + kFrame.width) - 4 - scale.PixelsX(kProductNamePlaces[0].left);
    suite::win32::WindowDc dc(dialog);
    suite::win32::Font font;
    // Tries 48, 46, … down to 24 points; the first size whose text fits wins.
    for (double points = 48; points >= 24; points -= 2) {
        font.Reset(CreatePointFont(kTitleFace, points, true, true));
        SIZE size = {};
        {
            // The inner block ends the selection before the font can be reset, so it is never
            // deleted while selected.
            suite::win32::Selection selected(dc, font);
            GetTextExtentPoint32A(dc, kApplicationTitle, lstrlenA(kApplicationTitle), &size);
        }
        if (size.cx <= room) break;
        font.Reset();
    }
    // The font is empty only when even 24 points was too wide; that size is then made again and
    // used anyway.
    return font ? font.Release() : CreatePointFont(kTitleFace, 24, true, true);
}

void OnInitDialog(HWND dialog, AboutForm& form) {
    // Must come first: every size and place below is converted through it.
    form.scale = CurrentScreenScale();
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(dialog, GWLP_HINSTANCE));
    form.picture.Load(instance, IDB_ABOUT);
    form.background.Reset(CreateSolidBrush(kBackground));
    form.productFont.Reset(CreateProductNameFont(dialog, form.scale));
    form.creditFont.Reset(CreatePointFont(kTitleFace, 12, true));
    form.buttonFont.Reset(CreatePointFont("MS Sans Serif", 8, false));
    // The size must be set before CenterForm, which centres using the current window rectangle.
    SetWindowPos(dialog, nullptr, 0, 0, form.scale.PixelsX(kWidth), form.scale.PixelsY(kHeight),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    HWND ok = GetDlgItem(dialog, IDOK);
    SendMessageA(ok, WM_SETFONT, reinterpret_cast<WPARAM>(form.buttonFont.Get()), FALSE);
    PlaceWindowTwips(ok, kOkButton, form.scale);
    // Shown centred on the screen and above all other windows.
    CenterForm(dialog);
    SetTopmost(dialog);
}

INT_PTR CALLBACK AboutProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    AboutForm* form = FormOf(dialog);
    switch (message) {
    case WM_INITDIALOG:
        OnInitDialog(dialog, *suite::win32::AttachDialogState<AboutForm>(dialog, lParam));
        return TRUE;
    case WM_CTLCOLORDLG:
    // The grey brush paints the dialog and button backgrounds; before the form is attached, 0
    // leaves the default.
    case WM_CTLCOLORBTN: return form ? reinterpret_cast<INT_PTR>(form->background.Get()) : 0;
    case WM_PAINT:
        if (!form) break;
        OnPaint(dialog, *form);
        return TRUE;
    case WM_COMMAND:
        // Escape also arrives as IDCANCEL; the button id becomes the dialog's result, which
        // ShowAboutForm ignores.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        break;
    }
    return FALSE;
}

}  // namespace

// Blocks until the dialog ends, so the stack form outlives every message sent to it.
void ShowAboutForm(HINSTANCE instance, HWND owner) {
    AboutForm form;
    DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_ABOUT), owner, AboutProc,
                    reinterpret_cast<LPARAM>(&form));
}

}  // namespace quirkle
