// The viewer's own texts outside the resource script (which holds the menu and the laws):
// the window's captions, the About window's lettering and the messages of a failed law.
#pragma once

namespace quirkle {

// The application title: the viewer's caption, the error box's title and the About window's
// product name.
constexpr char kApplicationTitle[] = "Quirkle 96";
constexpr char kCredit[] = "by the Quirkle Crew";
constexpr char kExitCaption[] = "E&xit";

// The run-time errors a law can end the program with.
constexpr char kInvalidEntryMessage[] = "Invalid procedure call or argument";
constexpr char kEmptyTableMessage[] = "Resource with identifier not found";

}  // namespace quirkle
