// Resource ids of the proverb program, by kind. Menu commands double as the ids of their
// status-line strings; controls reuse the same small ids across dialogs.
#pragma once

#include "provio/widgets/widgets_ids.h"

// ---- menu and toolbar commands (1000 ... 1350) ------------------------------------------------
#define IDM_OPTIONS 1000
#define IDM_SAVE_OPTIONS 1001
#define IDM_PRINT 1002
#define IDM_PRINT_BOOKMARKS 1003
#define IDM_PRINT_TASKS 1004
#define IDM_PRINTER_SETUP 1006
#define IDM_EXIT 1009
#define IDM_COPY 1012
#define IDM_COPYRIGHT 1015
#define IDM_HELP 1020
#define IDM_HELP_ABOUT 1021
#define IDM_HELP_KARVEX 1022
#define IDM_SEARCH 1030
#define IDM_FIND_NEXT 1031
#define IDM_NEW 1040
#define IDM_EDIT 1050
#define IDM_FLAG 1060
#define IDM_UNFLAG 1070
#define IDM_UNFLAG_ALL 1080
#define IDM_CLEANUP 1090
#define IDM_DELETE_GROUPS 1100
#define IDM_NEXT_BOOKMARK 1200
#define IDM_BOOKMARK1 1205
#define IDM_BOOKMARK2 1210
#define IDM_BOOKMARK3 1220
#define IDM_BOOKMARK4 1230
#define IDM_BOOKMARK5 1240
#define IDM_CLEAR_BOOKMARKS 1250
#define IDM_TASK1 1300
#define IDM_TASK2 1310
#define IDM_TASK3 1320
#define IDM_TASK4 1330
#define IDM_TASK5 1340
#define IDM_CLEAR_TASKS 1350

// ---- private commands a window sends itself ------------------------------------------------
#define IDM_REFRESH_LIST 1125
#define IDM_COUNT_FLAGGED 1126
#define IDM_NOTHING_TO_CLEAN 1127

// ---- controls --------------------------------------------------------------------------------
#define IDC_SCROLLBAR 103
#define IDC_LIST_ENGLISH 107
#define IDC_LIST_GERMAN 108
#define IDC_LABEL_ENGLISH 109
#define IDC_LABEL_GERMAN 110
#define IDC_RECORD_COUNT 111
#define IDC_HELP_BUTTON 131
// DLG_EDIT, DLG_NEU: the two texts (same ids as the lists).
#define IDC_EDIT_ENGLISH 107
#define IDC_EDIT_GERMAN 108
// DLG_SUCHEN
#define IDC_SEARCH_ENGLISH 112
#define IDC_SEARCH_GERMAN 114
// Group check boxes (DLG_EDIT, DLG_NEU, DLG_GRUPPELOESCHEN) and name edits (DLG_PARAMETER).
#define IDC_GROUP1 117
#define IDC_GROUP2 124
#define IDC_GROUP3 125
#define IDC_GROUP4 132
#define IDC_GROUP5 133
#define IDC_GROUP6 134
#define IDC_GROUP7 135
#define IDC_GROUP8 136
// DLG_BEREINIGEN
#define IDC_CLEANUP_HEADING 109
#define IDC_CLEANUP_QUESTION 110
// DLG_GRUPPELOESCHEN
#define IDC_GROUPDEL_FRAME 118
#define IDC_GROUPDEL_TEXT 156
// DLG_PARAMETER
#define IDC_OPTIONS_COPY_ALL 118
#define IDC_OPTIONS_COPY_ENGLISH 107
#define IDC_OPTIONS_COPY_GERMAN 108
#define IDC_OPTIONS_FOOTER 109
#define IDC_OPTIONS_TASK_TITLE 110
#define IDC_OPTIONS_BOOKMARK_TITLE 143
// DLG_AUFGABE: frames 132 ... 136, texts 144 ... 148, buttons 149 ... 153
#define IDC_TASK_FRAME1 132
#define IDC_TASK_TEXT1 144
#define IDC_TASK_BUTTON1 149
// DLG_PRINT
#define IDC_PRINT_ENGLISH 107
#define IDC_PRINT_GERMAN 108
#define IDC_PRINT_FIELD_NAMES 116
#define IDC_PRINT_HEADER 119
#define IDC_PRINT_PAGE 120
#define IDC_PRINT_BOOK 121
#define IDC_PRINT_SELECT_ENGLISH 122
#define IDC_PRINT_SELECT_GERMAN 123
#define IDC_PRINT_HELP_ATTRIBUTES 126
#define IDC_PRINT_HELP_FIELDS 127
#define IDC_PRINT_HELP_OUTPUT 128
#define IDC_PRINT_HELP_PAGE 129
#define IDC_PRINT_HELP_SELECTION 130
#define IDC_PRINT_SAMPLE 139
#define IDC_PRINT_TO_SCREEN 140
#define IDC_PRINT_TO_PRINTER 141
// DLG_PRINTABOART
#define IDC_ABORT_TEXT 100
// The preview window: its button and the commands of menu "BlattMenue"
#define IDC_PREVIEW_NEXT 1610
#define IDM_PREVIEW_PRINT 1500
#define IDM_PREVIEW_CLOSE 1510
// DLG_COPYRIGHT
#define IDC_COPYRIGHT_LINE1 120
#define IDC_COPYRIGHT_LINE2 121

// ---- strings ---------------------------------------------------------------------------------
#define IDS_COPYRIGHT_LINE1 800
#define IDS_COPYRIGHT_LINE2 801
#define IDS_NO_PROVERB_SELECTED 810
#define IDS_NOTHING_TO_CLEAN 811
// 1000 ... 1350: the status text of the menu item with the same id.
// 3000 ... 3011: tooltips (IDS_TOOLTIP_FIRST + button order).
#define IDS_DEFAULT_FOOTER 3012
#define IDS_DEFAULT_TASK_TITLE 3013
#define IDS_DEFAULT_BOOKMARK_TITLE 3014
#define IDS_HELP_FILE 3015
#define IDS_DATA_FILE 3016
#define IDS_SETTINGS_FILE 3017
