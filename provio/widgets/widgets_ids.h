// Resource ids of the window components and of the program's pictures. Plain #defines so the
// resource scripts can use them too. The program's own resource.h includes this file.
#pragma once

// Icons: main and preview window, the copy-mode hint (options) and the clean-up question.
#define IDI_PROVIO_MAIN 10
#define IDI_PROVIO_COPY 20
#define IDI_PROVIO_CLEANUP 30
#define IDI_PROVIO_PREVIEW 40

// Toolbar bitmaps: base = normal, base + 1 = pressed, base + 2 = disabled (find next only).
#define IDB_TOOL_OPTIONS 10200
#define IDB_TOOL_OPTIONS_DOWN 10201
#define IDB_TOOL_COPY 10203
#define IDB_TOOL_COPY_DOWN 10204
#define IDB_TOOL_NEW 10206
#define IDB_TOOL_NEW_DOWN 10207
#define IDB_TOOL_EDIT 10209
#define IDB_TOOL_EDIT_DOWN 10210
#define IDB_TOOL_DELETE 10212
#define IDB_TOOL_DELETE_DOWN 10213
#define IDB_TOOL_ACTIVATE 10215
#define IDB_TOOL_ACTIVATE_DOWN 10216
#define IDB_TOOL_SEARCH 10218
#define IDB_TOOL_SEARCH_DOWN 10219
#define IDB_TOOL_FINDNEXT 10221
#define IDB_TOOL_FINDNEXT_DOWN 10222
#define IDB_TOOL_FINDNEXT_DISABLED 10223
#define IDB_TOOL_BOOKMARK 10224
#define IDB_TOOL_BOOKMARK_DOWN 10225
#define IDB_TOOL_PRINT 10227
#define IDB_TOOL_PRINT_DOWN 10228
#define IDB_TOOL_COPYRIGHT 10230
#define IDB_TOOL_COPYRIGHT_DOWN 10231
#define IDB_TOOL_HELP 10233
#define IDB_TOOL_HELP_DOWN 10234

// Tooltip texts of the toolbar buttons: the string with this id plus the button's place in the
// bar (0 ... 11).
#define IDS_TOOLTIP_FIRST 3000

// Control id of the tooltip window (a child of the main window) and the toolbar's timers
// (window timers of the main window; the main window must not use these ids itself).
#define IDC_TOOLTIP 10100
#define TIMER_TOOLTIP_SHOW 1
#define TIMER_TOOLTIP_RESET 2
