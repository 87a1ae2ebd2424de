// Which commands of the main window give the list its selected line back afterwards.
#pragma once

namespace provio {

// True for the commands after which the line that was selected before is selected again and the
// focus returns to the English list: the commands that work on the selected line or open a
// window over the list (options, copy, help, edit, flags, clean-up, groups, bookmarks, tasks).
// Search, find next, new and the list's own refresh place the selection themselves; exit and
// the print commands leave it as they find it.
bool RestoresListSelection(int command);

}  // namespace provio
