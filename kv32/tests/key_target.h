// What the tests know of key_target.exe, the stand-in for the application in use.
#pragma once

// The multi-line edit that receives the table's deliveries.
#define IDC_KEY_TARGET_EDIT 100
