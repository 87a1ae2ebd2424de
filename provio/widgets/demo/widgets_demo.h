// Ids of the small program the window-component tests drive.
#pragma once

#define DEMO_CMD_PROGRESS_HALF 5001
#define DEMO_CMD_PROGRESS_EMPTY 5002
#define DEMO_CMD_PROGRESS_FULL 5003
#define DEMO_CMD_DIALOG 5010
#define DEMO_CMD_DIALOG_SEARCH 5011
#define DEMO_CMD_DIALOG_NO_OWNER 5012
#define DEMO_CMD_MESSAGE 5020
// WM_APP + 1: answers the toolbar's quick flag (1 while tips show at once), so that a test
// waits for the reset timer to have dropped it instead of waiting out its time.
#define DEMO_MSG_TOOLTIPS_QUICK 0x8001

#define DEMO_DIALOG 200
#define DEMO_DIALOG_EDIT 201
#define DEMO_DIALOG_FRAME 202
#define DEMO_DIALOG_LIST 203
#define DEMO_DIALOG_LABEL 204
#define DEMO_BORDER 300
// The list, with the id the proverb program's English list has.
#define DEMO_LIST 107
