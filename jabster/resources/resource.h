// Resource and control ids of jabster, one range per kind.
#pragma once

// Texts that nothing refers to
#ifndef IDC_STATIC
#define IDC_STATIC -1
#endif

// Icons and pictures: 100-199
#define IDI_JABSTER 100
#define IDI_PICTURE32 110
#define IDI_PICTURE45 111

// Menus: 200-299
#define IDM_POPUPMENU1 200

// Menu commands: 300-399
#define IDM_TEST11_ABOUT 301
#define IDM_CONFIGURE1 302
#define IDM_TEST31_CLOSE 303

// Controls of the insult window: 1000-1099
#define IDC_FORM2_LABEL1 1001
#define IDC_FORM2_IMAGE1 1002
#define IDC_FORM2_BUTTON1 1003

// Controls of the About box and the splash: 1100-1199 (their OK button is IDOK)
#define IDC_ABOUT_PROGRAMICON 1101
#define IDC_ABOUT_PRODUCTNAME 1102
#define IDC_ABOUT_VERSION 1103
#define IDC_ABOUT_CREDIT1 1104
#define IDC_ABOUT_CREDIT2 1105

// Controls of the Options dialog: 1200-1299 (OKBtn is IDOK, CancelBtn is IDCANCEL)
#define IDC_PAGES_PAGECONTROL1 1200
#define IDC_PAGES_RADIOGROUP5 1210  // Gender: the group box; its items follow
#define IDC_PAGES_GENDER_FIRST 1211
#define IDC_PAGES_RADIOGROUP1 1215  // Intelligence
#define IDC_PAGES_INTELLIGENCE_FIRST 1216
#define IDC_PAGES_RADIOGROUP3 1220  // Weight
#define IDC_PAGES_WEIGHT_FIRST 1221
#define IDC_PAGES_RADIOGROUP2 1225  // Looks
#define IDC_PAGES_LOOKS_FIRST 1226
#define IDC_PAGES_RADIOGROUP7 1230  // Insult Subject
#define IDC_PAGES_SUBJECT_FIRST 1231
#define IDC_PAGES_RADIOGROUP4 1240  // Generate how many?
#define IDC_PAGES_COUNT_FIRST 1241
#define IDC_PAGES_EDIT2 1250
#define IDC_PAGES_BUTTON1 1251
#define IDC_PAGES_EDIT1 1252
#define IDC_PAGES_LISTBOX1 1260
#define IDC_PAGES_BUTTON4 1261
#define IDC_PAGES_BUTTON3 1262
#define IDC_PAGES_BUTTON2 1263
#define IDC_PAGES_BUTTON5 1264
#define IDC_PAGES_CHECKBOX1 1270
