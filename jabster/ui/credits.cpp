/*
 * Builds the product name, version and two credit lines shared by the About box and the splash,
 * and picks each label's colour on request. AddCredits must run first: it stores the label handles
 * and the second line's colour in the Credits record that CreditsColor compares against when
 * answering WM_CTLCOLORSTATIC.
 */
#include "jabster/ui/credits.h"

#include "common/win32/child_control.h"
#include "jabster/core/texts.h"
#include "jabster/resources/resource.h"
#include "jabster/ui/application.h"
#include "jabster/ui/form_kit.h"

namespace jabster::ui {

using suite::win32::CreateChild;

void AddCredits(HWND window, Credits& credits, int panelX, int panelY, POINT firstLine,
                int secondLineColor) {
    credits.productFont = CreateFormFont(20, true);
    credits.secondLineColor = secondLineColor;
    credits.productName =
        CreateChild(window, "STATIC", text::kProductName, SS_LEFT | SS_NOPREFIX,
                    {panelX + 88, panelY + 16, 180, 24}, IDC_ABOUT_PRODUCTNAME, credits.productFont);
    CreateChild(window, "STATIC", text::kVersion, SS_LEFT | SS_NOPREFIX,
                {panelX + 92, panelY + 40, 150, 14}, IDC_ABOUT_VERSION, App().font);
    // The first line is centred on the same axis as the second.
    int center = 28 + 224 / 2;
    // Twice the distance from the line's left edge to the axis, so both edges sit evenly about x
    // 140; a first line starting at x 40 is 200 wide and ends at 240.
    int width = 2 * (center - firstLine.x);
    credits.firstLine = CreateChild(window, "STATIC", text::kCredit1, SS_CENTER | SS_NOPREFIX,
                                    {panelX + firstLine.x, panelY + firstLine.y, width, 14},
                                    IDC_ABOUT_CREDIT1, App().font);
    credits.secondLine = CreateChild(window, "STATIC", text::kCredit2, SS_CENTER | SS_NOPREFIX,
                                     {panelX + 28, panelY + 92, 224, 26}, IDC_ABOUT_CREDIT2, App().font);
}

LRESULT CreditsColor(const Credits& credits, HWND control, HDC dc) {
    // The version label, and any other static that is not one of the three stored handles, keeps
    // the button text colour.
    int color = COLOR_BTNTEXT;
    if (control == credits.productName || control == credits.firstLine)
        color = COLOR_ACTIVECAPTION;
    else if (control == credits.secondLine)
        color = credits.secondLineColor;
    return ColorStatic(dc, GetSysColor(color));
}

}  // namespace jabster::ui
