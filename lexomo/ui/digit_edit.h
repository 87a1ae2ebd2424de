// An edit control that passes on only the typed digits 0 to 9. Every other typed character is
// dropped, backspace included; deleting works with the Delete key or by overtyping.
#pragma once

#include <windows.h>

namespace lexomo {

// The display-time field of the "Lernmethode" page.
class CDigitEdit {
public:
    // Makes an existing edit control of a dialog a digit field.
    static void Attach(HWND edit);
};

}  // namespace lexomo
