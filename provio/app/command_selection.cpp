/*
 * Decides, by command id, whether the main window selects its former list line again after that
 * command.
 */
#include "provio/app/command_selection.h"

#include "provio/resources/resource.h"

namespace provio {

bool RestoresListSelection(int command) {
    switch (command) {
    case IDM_OPTIONS:
    case IDM_SAVE_OPTIONS:
    case IDM_COPY:
    case IDM_COPYRIGHT:
    case IDM_HELP:
    case IDM_HELP_ABOUT:
    case IDM_HELP_KARVEX:
    case IDM_EDIT:
    case IDM_FLAG:
    case IDM_UNFLAG:
    case IDM_UNFLAG_ALL:
    case IDM_CLEANUP:
    case IDM_DELETE_GROUPS:
    case IDM_NEXT_BOOKMARK: return true;
    default:
        // Both ranges are inclusive; ids lying between or beyond them return false.
        return (command >= IDM_BOOKMARK1 && command <= IDM_CLEAR_BOOKMARKS) ||
               (command >= IDM_TASK1 && command <= IDM_CLEAR_TASKS);
    }
}

}  // namespace provio
