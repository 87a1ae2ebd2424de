// The trainer's own texts that no resource holds: its message boxes, the status bar's idle
// prompt and the relabelled buttons of the options dialog. Texts of menus, dialogs and the
// string table live in resources/lexomo.rc.
#pragma once

namespace lexomo {

// Message boxes, all with the program's title (string table) as caption.
inline constexpr const char* kCannotReadSetMessage = "Kann Vokabeldatei nicht einlesen !";
inline constexpr const char* kNoTaskLeftMessage = "Alle Wörter schon geübt";
inline constexpr const char* kNothingFoundMessage = "Du hast schon alle Wörter geübt !!";
inline constexpr const char* kRepetitionsStayOnMessage =
    "Wenn du Worte zufällig auswählen abgeschaltet hast,muß diese Funktion eingeschaltet bleiben";

// Pane 0 of the status bar while no menu command is highlighted.
inline constexpr const char* kIdlePrompt = "Drücken Sie F1, um Hilfe zu erhalten.";

// The options dialog's Apply button, which opens the help of the page on top, and its Cancel
// button.
inline constexpr const char* kOptionsHelpButtonText = "Hilfe";
inline constexpr const char* kOptionsCancelButtonText = "Abbruch";

}  // namespace lexomo
