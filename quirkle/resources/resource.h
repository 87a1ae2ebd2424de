// Resource ids of quirkle, one range per kind. The law table uses string ids 1 to 334.
#pragma once

// Icons
#define IDI_QUIRKLE 100

// Bitmaps
#define IDB_NERD 200
#define IDB_ABOUT 201

// Menus and accelerators
#define IDR_MENU_QUIRKLE 300
#define IDR_ACCEL_QUIRKLE 400

// Dialogs
#define IDD_ABOUT 500

// Menu commands of frmQuirkle
#define IDM_ALWAYS_ON_TOP 1001
#define IDM_FILE_NEXT_LAW 1002
#define IDM_FILE_PREVIOUS 1003
#define IDM_FILE_EXIT 1004
#define IDM_HELP_QUIRKLE 1005
#define IDM_HELP_ABOUT 1006

// Controls of frmQuirkle
#define IDC_QUIRKLE_LAW_NAME 2001
#define IDC_QUIRKLE_LAW_TEXT 2002
#define IDC_QUIRKLE_EXIT 2003

// Controls of frmAbout (its OK button is IDOK)
#define IDC_ABOUT_FRAME 2101

// Version
#define QUIRKLE_VERSION_TEXT "1.00"
