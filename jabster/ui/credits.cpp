#include "ui/credits.h"

#include "resources/resource.h"
#include "ui/form_kit.h"

namespace {
constexpr char kProductName[] = "The Jabster";
constexpr char kVersion[] = "Beta Version 0.5";
constexpr char kCredit1[] = "\xA9 1996 by the Jabbo Crew";
constexpr char kCredit2[] = "Published by Mudpuddle Soft, purveyors of fine nonsense";
}  // namespace

void AddCredits(HWND window, Credits& credits, int panelX, int panelY, POINT firstLine,
                int secondLineColor) {
    credits.productFont = CreateFormFont(20, true);
    credits.secondLineColor = secondLineColor;
    credits.productName = AddControl(window, "STATIC", kProductName, SS_LEFT | SS_NOPREFIX,
                                     panelX + 88, panelY + 16, 180, 24, IDC_ABOUT_PRODUCTNAME,
                                     credits.productFont);
    AddControl(window, "STATIC", kVersion, SS_LEFT | SS_NOPREFIX, panelX + 92, panelY + 40, 150,
               14, IDC_ABOUT_VERSION);
    // The first line is centred on the same axis as the second.
    int center = 28 + 224 / 2;
    int width = 2 * (center - firstLine.x);
    credits.firstLine = AddControl(window, "STATIC", kCredit1, SS_CENTER | SS_NOPREFIX,
                                   panelX + firstLine.x, panelY + firstLine.y, width, 14,
                                   IDC_ABOUT_CREDIT1);
    credits.secondLine = AddControl(window, "STATIC", kCredit2, SS_CENTER | SS_NOPREFIX,
                                    panelX + 28, panelY + 92, 224, 26, IDC_ABOUT_CREDIT2);
}

LRESULT CreditsColor(const Credits& credits, HWND control, HDC dc) {
    int color = COLOR_BTNTEXT;
    if (control == credits.productName || control == credits.firstLine)
        color = COLOR_ACTIVECAPTION;
    else if (control == credits.secondLine)
        color = credits.secondLineColor;
    return ColorStatic(dc, GetSysColor(color));
}

void DestroyCredits(Credits& credits) {
    if (credits.productFont) DeleteObject(credits.productFont);
    credits.productFont = nullptr;
}
