// The table's own texts outside the resource script (which holds the menu and the info
// dialog's fixed lines): captions, messages, the hint and status lines, and the German names
// the date and list deliveries type.
#pragma once

namespace kv32 {

inline constexpr char kWindowTitle[] = "Zeichentabelle";
inline constexpr char kFontInfoBoxCaption[] = "&Schriftinformation\r\nmitkopieren";
inline constexpr char kConfirmUnloadText[] = "Zeichentabelle aus dem Speicher entfernen ?";
inline constexpr char kNoHotkeyText[] =
    "Es konnte keine gültige Tastenkombination (Hotkey) erstellt werden.\r\r"
    "Sie können die Zeichentabelle jedoch auch über die Task-Leiste aktivieren.";
// The two hot keys the table tries, as the info dialog and the hint name them.
inline constexpr char kHotkeyCtrlAltZ[] = "<Alt>+<Ctrl>+<Z>";
inline constexpr char kHotkeyCtrlAltT[] = "<Alt>+<Ctrl>+<T>";

// The info dialog.
inline constexpr char kInfoCaption[] = "Info - Zeichentabelle · 32-Bit";
// First line the version, then the credit lines, each after a single CR.
inline constexpr char kVersionText[] =
    "KV32 Version 1.1\rResidente Zeichentabelle\rfür Windows 95 und NT";
// Around the hot key's name (empty when none could be set).
inline constexpr char kHotkeyInfoStart[] =
    "KV32 arbeitet unsichtbar im Hintergrund und kann jederzeit mit der Tastenkombination ";
inline constexpr char kHotkeyInfoEnd[] = " aktiviert werden.";

// The grid's status line for a code, and the hint beside the grid; "\xB7" is the bullet and
// "\xA0" a no-break space of the table's code page.
inline constexpr char kStatusLineFormat[] = "Alt + %04i :   %c";
inline constexpr char kHintStart[] =
    "\xB7 Zeichen auswählen\r\n"
    "\xB7 ENTER drücken\r\n"
    "\xA0\xA0Hotkey: ";

// The date, weekday and month deliveries.
inline constexpr const char* kWeekdays[7] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                             "Donnerstag", "Freitag", "Samstag"};
inline constexpr const char* kMonths[12] = {"Januar",    "Februar", "März",     "April",
                                            "Mai",       "Juni",    "Juli",     "August",
                                            "September", "Oktober", "November", "Dezember"};
inline constexpr char kLongDateJoin[] = ", den ";  // between the weekday and the day

}  // namespace kv32
