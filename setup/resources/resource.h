// Resource ids of the installer. The dialog templates are named resources (DLG_...).
#pragma once

// Icons
#define IDI_SETUP 10

// Controls
#define IDC_COPY_FILE 101
#define IDC_WELCOME_TEXT 103
#define IDC_DESTPATH_PATH 203
