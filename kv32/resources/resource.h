// Resource ids of kv32. Named resources: menu and accelerators "M", dialog "H", icon "I".
#pragma once

// Commands (menu, accelerators, other programs): 100..999
#define IDM_RTF_INFO 101
#define IDM_INSTALL_FONTS 102
#define IDM_SWITCH_POSITION 103
#define IDM_CANCEL 110
#define IDM_CHOOSE_FONT 121
#define IDM_COPY_CHARACTER 151
#define IDM_COPY_LONG_DATE 152
#define IDM_COPY_TIME 153
#define IDM_COPY_NUMBERING 154
#define IDM_COPY_WEEKDAYS 155
#define IDM_COPY_MONTHS 156
#define IDM_INFO 901
#define IDM_UNLOAD 999  // sent by other programs only: ends the table without asking

// Child controls of the main window: 800..899
#define IDC_FONT_LIST 801
#define IDC_FONT_INFO_BOX 802

// Controls of the info dialog "H": 100..199 within the dialog
#define IDC_INFO_VERSION 101
#define IDC_INFO_HOTKEY 102
