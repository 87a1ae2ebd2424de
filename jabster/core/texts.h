// Every text jabster shows, apart from the menu of its notification-area icon (in the resource
// script): window captions, control texts, the sentence frame of an insult and the messages
// of the error box. The word lists hold the rest of an insult.
#pragma once

namespace jabster::text {

// The hidden application window's title, which also captions the error box.
constexpr char kApplicationTitle[] = "Jabbo Generator";
constexpr char kToolTip[] = "Jabbo!!!";
constexpr char kOk[] = "OK";
constexpr char kCancel[] = "Cancel";

// The insult window. Its label shows kInsultPlaceholder only until the first insult.
constexpr char kInsultCaption[] = "Insult";
constexpr char kInsultPlaceholder[] = "You will be insulted in a bif way";

// The About box and the splash.
constexpr char kAboutCaption[] = "About";
constexpr char kProductName[] = "The Jabster";
constexpr char kVersion[] = "Beta Version 0.5";
constexpr char kCredit1[] = "\xA9 1996 by the Jabbo Crew";
constexpr char kCredit2[] = "Published by Mudpuddle Soft, purveyors of fine nonsense";

// The Options dialog.
constexpr char kOptionsCaption[] = "Options";
constexpr char kGeneratingCaption[] = "Generating Insults...patience!";
constexpr char kInsultPage[] = "Insult";
constexpr char kArchivePage[] = "Archive";
constexpr char kConfigPage[] = "Config";
constexpr char kGender[] = "Gender";
constexpr const char* kGenderItems[] = {"Male", "Female", "Unknown"};
constexpr char kIntelligence[] = "Intelligence";
constexpr const char* kIntelligenceItems[] = {"Intelligent", "Average", "Unintelligent"};
constexpr char kWeight[] = "Weight";
constexpr const char* kWeightItems[] = {"Above Average", "Average", "Below Average"};
constexpr char kLooks[] = "Looks";
constexpr const char* kLooksItems[] = {"Good", "Average", "Bad"};
constexpr char kSubject[] = "Insult Subject";
// The fourth item: 47 blanks, over which the name edit lies, then "is...".
constexpr const char* kSubjectItems[] = {"You ...", "He is...", "She is...",
                                         "                                               is..."};
constexpr char kTest[] = "Test";
constexpr char kGenerate[] = "Generate";
constexpr char kClear[] = "Clear";
constexpr char kCopy[] = "Copy";
constexpr char kSave[] = "Save";
constexpr char kStartScreens[] = "Use Start/Shut screens";
constexpr char kCount[] = "Generate how many?";
// Padded with blanks so that the numbers line up at their right.
// clang-format off
constexpr const char* kCountItems[] = {"      5 insults", "    10 insults", "    50 insults",
                                       "  100 insults",   "  500 insults",   "1000 insults"};
// clang-format on
constexpr char kSaveTitle[] = "Save Insults";
// The save dialog's one filter: its name and pattern, each ending in a zero, and a closing zero.
constexpr char kSaveFilter[] = "Text File\0*.txt\0";
constexpr char kSaveExtension[] = "txt";

// The sentence frame of an insult, around the words drawn from the lists.
constexpr char kYouAre[] = "You are ";
constexpr char kHeIs[] = "He is ";
constexpr char kSheIs[] = "She is ";
constexpr char kNameIs[] = " is ";  // after the custom name
constexpr char kAverageIntelligence[] = "a ";
constexpr char kEnd[] = " !";
// The custom name when none is stored: with a blank where it makes an insult, without one in
// the Options dialog's name edit.
constexpr char kDefaultNameInInsult[] = "You ";
constexpr char kDefaultName[] = "You";

// Messages of the error box (it adds the closing period).
constexpr char kCannotOpenFile[] = "Cannot open file %s";
constexpr char kCannotCreateFile[] = "Cannot create file %s";
constexpr char kUnableToWrite[] = "Unable to write to %s";
constexpr char kListIndexOutOfBounds[] = "List index out of bounds";
constexpr char kIoError[] = "I/O error ";  // followed by the system's error number

}  // namespace jabster::text
