// Texts the program builds from proverb fields: list lines, clipboard copies, the clean-up
// question and the bookmark and task menu items.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace provio {

// Removes trailing spaces (only spaces: that is how fields are padded).
std::string TrimRight(const std::string& text);

// A list line: " " for an active record or "*" for a flagged one, a tab, the trimmed text.
std::string ListLine(bool active, const std::string& fieldText);

// Clipboard text of a proverb for copy mode 0 (English, tab, German), 1 (English) or
// 2 (German); no value for any other mode.
std::optional<std::string> CopyText(int32_t mode, const std::string& english, const std::string& german);

// The clean-up question for n flagged records (singular for exactly one).
std::string CleanupQuestion(long n);

// A text as a menu item or a button's caption shows it: there a single "&" underlines the next
// letter and is not shown itself, so every "&" is doubled ("Salt && pepper" shows "Salt & pepper").
std::string AsCaption(const std::string& text);

// A set bookmark's or defined task's menu text: "&k." and the first 27 characters of the
// trimmed English text, shown as they are.
std::string MarkItemText(int slot, const std::string& english);
// The menu text of an empty slot: "&k.".
std::string EmptyItemText(int slot);

}  // namespace provio
