// Rules of the options pages that do not depend on the controls: repetitions stay on while
// random selection is off, and the display-time field takes digits only.
#pragma once

#include "lexomo/core/texts.h"

namespace lexomo {

// The two check boxes of the selection as the page shows them.
struct SelectionBoxes {
    bool random = false;
    bool repetitions = false;
};

// After a click on "Wörter zufällig auswählen": switching it off switches repetitions on,
// because sequential order without repetitions skips every other task.
void AfterRandomClicked(SelectionBoxes& boxes);
// After a click on "Wiederholungen zulassen": while random selection is off, repetitions are
// switched on again and the caller shows kRepetitionsStayOnMessage (true).
bool AfterRepetitionsClicked(SelectionBoxes& boxes);

// The display-time field passes on only the typed digits 0 to 9; every other character,
// backspace included, is dropped.
inline bool IsDigitKey(unsigned char c) { return c >= '0' && c <= '9'; }

}  // namespace lexomo
