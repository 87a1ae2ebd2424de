// The viewer's per-user settings: string values in the section "Last Session" of the
// application "Quirkle", read and written through the suite's settings interface. The law
// number is stored at every start, the stay-on-top mode when it is switched, the window
// position at exit.
#pragma once

#include "common/core/settings_store.h"

namespace quirkle {

constexpr char kSettingsSection[] = "Last Session";
constexpr char kKeyLawNumber[] = "Law Number";
constexpr char kKeyAlwaysOnTop[] = "Always on Top";
constexpr char kKeyWindowPosition[] = "Window Position";

}  // namespace quirkle
