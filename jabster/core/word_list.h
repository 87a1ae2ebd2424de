// The line rules of the word lists, which the archive is read with too.
#pragma once

#include <string>
#include <vector>

namespace jabster {

// Splits 8-bit text into lines. The text ends at its first NUL; a line ends with CR LF, a lone
// CR or a lone LF (LF CR is two line ends); a line end at the very end adds no empty line.
std::vector<std::string> SplitLines(const std::string& text);

}  // namespace jabster
