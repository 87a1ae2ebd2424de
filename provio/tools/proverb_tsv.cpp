/*
 * Parses the proverb TSV. ReadProverbTsv strips a byte-order mark from the first line and a
 * trailing carriage return from each, skips blank lines and hands the rest to ParseLine, which
 * splits on tabs, checks the group mask and converts both texts to Windows-1252. The first failure
 * stops reading, its message prefixed with the line number.
 */
#include "provio/tools/proverb_tsv.h"

#include "provio/tools/cp1252.h"

namespace provio {
namespace {

std::vector<std::string> SplitTabs(const std::string& line) {
    // Starting with one column means n tabs always give n+1 columns, empty ones included: "a\tb\t"
    // gives three.
    std::vector<std::string> columns(1);
    for (char c : line) {
        if (c == '\t') {
            columns.emplace_back();
        } else {
            columns.back() += c;
        }
    }
    return columns;
}

bool ParseGroups(const std::string& text, int& groups) {
    // Digits only, at most three, so "-1" and "" fail here and "999" still needs the range check
    // below.
    if (text.empty() || text.size() > 3) return false;
    groups = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        groups = groups * 10 + (c - '0');
    }
    return groups <= 255;
}

bool ConvertText(const std::string& utf8, const char* what, std::string& out, std::string& error) {
    std::size_t badChar = 0;
    if (!Utf8ToCp1252(utf8, out, badChar)) {
        error = std::string(what) + " text: character " + std::to_string(badChar) +
                " is not valid UTF-8 or has no Windows-1252 form";
        return false;
    }
    // The width is checked after conversion, so a character of two UTF-8 bytes counts once.
    if (out.size() > static_cast<std::size_t>(kTextFieldWidth)) {
        error = std::string(what) + " text is " + std::to_string(out.size()) +
                " characters long, at most " + std::to_string(kTextFieldWidth) + " fit";
        return false;
    }
    return true;
}

bool ParseLine(const std::string& line, ProverbLine& proverb, std::string& error) {
    std::vector<std::string> columns = SplitTabs(line);
    if (columns.size() != 3) {
        error = "expected 3 tab-separated columns (english, german, group mask), found " +
                std::to_string(columns.size());
        return false;
    }
    if (!ParseGroups(columns[2], proverb.groups)) {
        error = "group mask \"" + columns[2] + "\" is not a number from 0 to 255";
        return false;
    }
    return ConvertText(columns[0], "English", proverb.english, error) &&
           ConvertText(columns[1], "German", proverb.german, error);
}

}  // namespace

bool ReadProverbTsv(std::istream& in, std::vector<ProverbLine>& out, std::string& error) {
    out.clear();
    std::string line;
    // `number` counts skipped blank lines too, so messages name the file's own line.
    for (int number = 1; std::getline(in, line); ++number) {
        if (number == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        ProverbLine proverb;
        if (!ParseLine(line, proverb, error)) {
            error = "line " + std::to_string(number) + ": " + error;
            return false;
        }
        out.push_back(proverb);
    }
    return true;
}

}  // namespace provio
