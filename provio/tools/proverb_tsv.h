// The proverb collection as users keep it: UTF-8 lines "english<TAB>german<TAB>group mask".
#pragma once

#include <istream>
#include <string>
#include <vector>

namespace provio {

// Widths of the fields the table tool creates.
inline constexpr int kTextFieldWidth = 80;
inline constexpr int kGroupFieldWidth = 3;

struct ProverbLine {
    std::string english;  // Windows-1252
    std::string german;   // Windows-1252
    int groups = 0;       // bit 0 = group 1 ... bit 7 = group 8
};

// Reads every line; blank lines are skipped, a UTF-8 byte-order mark and line ends with
// carriage returns are accepted. False with `error` naming the line when one is malformed,
// has a character Windows-1252 cannot write, a text longer than its field or a group mask
// outside 0-255.
bool ReadProverbTsv(std::istream& in, std::vector<ProverbLine>& out, std::string& error);

}  // namespace provio
