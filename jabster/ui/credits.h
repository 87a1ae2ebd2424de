// The texts shared by the About box and the splash: product name, version and the two
// credit lines, with their fonts and colours.
#pragma once

#include <windows.h>

#include "common/win32/gdi.h"

namespace jabster::ui {

struct Credits {
    suite::win32::Font productFont;
    HWND productName = nullptr;
    HWND secondLine = nullptr;
    HWND firstLine = nullptr;
    int secondLineColor = COLOR_ACTIVECAPTION;
};

// Places the texts in a panel whose top left corner is (panelX, panelY); the first credit
// line starts at firstLine (panel coordinates); the second line has the given colour.
void AddCredits(HWND window, Credits& credits, int panelX, int panelY, POINT firstLine,
                int secondLineColor);
LRESULT CreditsColor(const Credits& credits, HWND control, HDC dc);

}  // namespace jabster::ui
