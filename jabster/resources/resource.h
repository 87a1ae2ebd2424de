// Resource and control ids of jabster, one range per kind. Where the code knows a control or
// command by a numbered name (RadioGroup5, Button4, Test11), the comment after its id gives it.
#pragma once

// Texts that nothing refers to
#ifndef IDC_STATIC
#define IDC_STATIC -1
#endif

// clang-format off

// Icons and pictures: 100-199
#define IDI_JABSTER     100  // the jester of the window class and the notification area
#define IDI_PICTURE32   110  // the 32-pixel picture of the insult window
#define IDI_PICTURE45   111  // the 45-pixel picture of the About box and the splash

// Menus: 200-299
#define IDM_TRAY_MENU   200  // PopupMenu1: the notification-area icon's menu

// Menu commands: 300-399
#define IDM_ABOUT       301  // Test11, "&About"
#define IDM_CONFIGURE   302  // Configure1, "Configure"
#define IDM_CLOSE       303  // Test31, "&Close"

// Controls of the insult window: 1000-1099
#define IDC_INSULT_TEXT     1001  // Label1
#define IDC_INSULT_PICTURE  1002  // Image1
#define IDC_INSULT_OK       1003  // Button1

// Controls of the About box and the splash: 1100-1199 (their OK button is IDOK)
#define IDC_ABOUT_PROGRAMICON  1101
#define IDC_ABOUT_PRODUCTNAME  1102
#define IDC_ABOUT_VERSION      1103
#define IDC_ABOUT_CREDIT1      1104
#define IDC_ABOUT_CREDIT2      1105

// Controls of the Options dialog: 1200-1299 (OKBtn is IDOK, CancelBtn is IDCANCEL). Each radio
// group is a group box, and its items follow it from its _FIRST id on.
#define IDC_OPTIONS_PAGES               1200  // PageControl1: the tabs "Insult", "Archive", "Config"
#define IDC_OPTIONS_GENDER_GROUP        1210  // RadioGroup5
#define IDC_OPTIONS_GENDER_FIRST        1211
#define IDC_OPTIONS_INTELLIGENCE_GROUP  1215  // RadioGroup1
#define IDC_OPTIONS_INTELLIGENCE_FIRST  1216
#define IDC_OPTIONS_WEIGHT_GROUP        1220  // RadioGroup3
#define IDC_OPTIONS_WEIGHT_FIRST        1221
#define IDC_OPTIONS_LOOKS_GROUP         1225  // RadioGroup2
#define IDC_OPTIONS_LOOKS_FIRST         1226
#define IDC_OPTIONS_SUBJECT_GROUP       1230  // RadioGroup7: "Insult Subject"
#define IDC_OPTIONS_SUBJECT_FIRST       1231
#define IDC_OPTIONS_COUNT_GROUP         1240  // RadioGroup4: "Generate how many?"
#define IDC_OPTIONS_COUNT_FIRST         1241
#define IDC_OPTIONS_SUBJECT_NAME        1250  // Edit2: the custom subject's name
#define IDC_OPTIONS_TEST                1251  // Button1
#define IDC_OPTIONS_TRIED_INSULT        1252  // Edit1: the insult the Test button composed
#define IDC_OPTIONS_ARCHIVE_LIST        1260  // ListBox1, a list view
#define IDC_OPTIONS_GENERATE            1261  // Button4
#define IDC_OPTIONS_CLEAR               1262  // Button3
#define IDC_OPTIONS_COPY                1263  // Button2
#define IDC_OPTIONS_SAVE                1264  // Button5
#define IDC_OPTIONS_START_SCREENS       1270  // CheckBox1: "Use Start/Shut screens", disabled

// clang-format on
