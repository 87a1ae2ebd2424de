// The Options dialog's state, shared by the files that build its pages and handle its events.
#pragma once

#include <windows.h>

#include "jabster/resources/resource.h"
#include "jabster/ui/archive_list.h"
#include "jabster/ui/radio_group.h"

namespace jabster::ui {

enum Page { kInsultPage, kArchivePage, kConfigPage, kPageCount };

constexpr int kClientWidth = 347, kClientHeight = 415;
// The strip under the pages, with OK and Cancel.
constexpr int kBottomStrip = 34;

// The groups of the "Insult" page, and the count group of the "Config" page.
constexpr RadioGroup kGenderGroup{IDC_OPTIONS_GENDER_GROUP, IDC_OPTIONS_GENDER_FIRST, 3};
constexpr RadioGroup kIntelligenceGroup{IDC_OPTIONS_INTELLIGENCE_GROUP, IDC_OPTIONS_INTELLIGENCE_FIRST,
                                        3};
constexpr RadioGroup kWeightGroup{IDC_OPTIONS_WEIGHT_GROUP, IDC_OPTIONS_WEIGHT_FIRST, 3};
constexpr RadioGroup kLooksGroup{IDC_OPTIONS_LOOKS_GROUP, IDC_OPTIONS_LOOKS_FIRST, 3};
constexpr RadioGroup kSubjectGroup{IDC_OPTIONS_SUBJECT_GROUP, IDC_OPTIONS_SUBJECT_FIRST, 4};
constexpr RadioGroup kCountGroup{IDC_OPTIONS_COUNT_GROUP, IDC_OPTIONS_COUNT_FIRST, 6};

// TPagesDlg: the Options dialog, kept (hidden) for the rest of the run once made.
struct TPagesDlg {
    HWND window = nullptr;
    HWND pageControl1 = nullptr;  // the tabs; each page is a window of its own over them
    HWND pages[kPageCount] = {};
    HWND subjectName = nullptr;  // Edit2
    HWND triedInsult = nullptr;  // Edit1
    ArchiveList archive;
};

// Registers the class of the page windows; once, before the dialog is created.
void RegisterPageClass();
// Creates the tabs, the three pages with their controls, and OK and Cancel.
void BuildOptionsControls(HWND window, TPagesDlg& dlg);

}  // namespace jabster::ui
