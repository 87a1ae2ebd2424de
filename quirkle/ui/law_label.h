// A transparent, word-wrapping text label: it shows its parent's background (and the picture
// on it) through, and keeps its text as the window text so that it can be read back.
#pragma once

#include <windows.h>

namespace quirkle {

constexpr char kLabelClass[] = "QuirkleLabel";

bool RegisterLawLabelClass(HINSTANCE instance);

// format: DT_CENTER or DT_LEFT. The label starts hidden.
HWND CreateLawLabel(HWND parent, int id, UINT format);

// The font stays owned by the caller and must outlive its use by the label.
void SetLabelLook(HWND label, HFONT font, COLORREF color);

}  // namespace quirkle
