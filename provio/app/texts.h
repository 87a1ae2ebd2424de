// The program's own texts that are not in the resource script. The menus, the dialog templates
// and the string table (status texts, tooltips, default titles, file names) hold the others;
// every text shown by code, printed or stored as a default is named here, once.
#pragma once

#include "provio/resources/version.h"

namespace provio {

// ---- the main window ---------------------------------------------------------------------------
inline constexpr char kMainTitle[] = "Provio für Windows V" PROVIO_VERSION_TEXT;
inline constexpr char kEnglishLabel[] = "Englisch";  // over the lists; the print sample's field name
inline constexpr char kGermanLabel[] = "Deutsch";

// ---- message boxes -----------------------------------------------------------------------------
inline constexpr char kErrorTitle[] = "Fehler";
inline constexpr char kNoteTitle[] = "Hinweis";
inline constexpr char kDataFileError[] = "Die Datendatei kann nicht geöffnet werden !";
inline constexpr char kNoRecordSelected[] = "Kein Datensatz markiert !";
inline constexpr char kInternalError[] = "Interner Fehler !";
inline constexpr char kErrorOccurred[] = "Fehler aufgetreten !";
inline constexpr char kNoMatch[] = "Keine Übereinstimmung gefunden !";
inline constexpr char kNoFurtherMatch[] = "Keine weitere Übereinstimmung gefunden !";
inline constexpr char kNoBookmarks[] = "Keine Markierungen vorhanden !";
inline constexpr char kNoTasks[] = "Keine Aufgaben definiert !";
inline constexpr char kPrintErrorTitle[] = "Fehler !";
inline constexpr char kNoPrinter[] = "Drucker konnte nicht angesprochen werden.";
// Our own wording: the spooler refused a job the program had already started.
inline constexpr char kPrinterFailed[] =
    "Der Drucker hat den Ausdruck nicht angenommen; er wurde abgebrochen.";
inline constexpr char kPrinterSetupTitle[] = "Info";
inline constexpr char kPrinterSetupUnsupported[] =
    "Ihr Druckertreiber unterstützt diese Funktion nicht. Sie sollten Ihren Treiber updaten.";

// ---- the clean-up dialog ---------------------------------------------------------------------
inline constexpr char kCleanupHeading[] = "SICHERHEITSABFRAGE";
inline constexpr char kCleanupCounting[] = "Moment bitte...";
inline constexpr char kCleanupQuestionOne[] = "Soll 1 Datensatz gelöscht werden ?";
// "Sollen " n " Datensätze gelöscht werden ?"
inline constexpr char kCleanupQuestionManyStart[] = "Sollen ";
inline constexpr char kCleanupQuestionManyEnd[] = " Datensätze gelöscht werden ?";

// ---- menu items whose text the program changes -------------------------------------------------
// The clear item reads "Merker" until the user has cleared the bookmarks once.
inline constexpr char kClearBookmarksStartText[] = "&Löschen der Merker";
inline constexpr char kClearBookmarksText[] = "&Löschen der Markierungen";
inline constexpr char kClearTasksText[] = "&Löschen der Aufgaben";

// ---- settings defaults -----------------------------------------------------------------------
// The default group names are this word and the group's number, "Gruppe1" ... "Gruppe8".
inline constexpr char kDefaultGroupName[] = "Gruppe";

// ---- printing and the preview ------------------------------------------------------------------
inline constexpr char kDocumentName[] = "Provio Ausdruck";
inline constexpr char kPreviewTitle[] = "Druckvorschau";
inline constexpr char kPreviewNext[] = "Weiter";
inline constexpr char kPageWord[] = "Seite ";  // followed by the page number
inline constexpr char kProgramName[] = "Provio";
inline constexpr char kEnglishProverbsLabel[] = "Englische Sprüche";
inline constexpr char kGermanProverbsLabel[] = "Deutsche Sprüche";
inline constexpr char kTaskHeadingFormat[] = "%d.Aufgabe";
inline constexpr char kTaskQuestionLabel[] = "Englischer Spruch";
inline constexpr char kTaskAnswerLabel[] = "Deutsche Bedeutung";
// The print dialog's sample proverb.
inline constexpr char kSampleEnglish[] = "Civility costs nothing";
inline constexpr char kSampleGerman[] = "Höflichkeit kostet nichts";

// ---- keywords of the help file's topics --------------------------------------------------------
inline constexpr char kHelpPreface[] = "Vorwort";
inline constexpr char kHelpKarvex[] = "Karvex";
inline constexpr char kHelpSearch[] = "Suchen";
inline constexpr char kHelpOptions[] = "OPTIONEN";
inline constexpr char kHelpEdit[] = "Sprichwort editieren";
inline constexpr char kHelpNew[] = "Neues Sprichwort";
inline constexpr char kHelpDeleteGroups[] = "Gruppen löschen";
inline constexpr char kHelpTask[] = "Bestimmen der Frage";

}  // namespace provio
