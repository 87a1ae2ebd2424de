/*
 * Reads and rewrites INI text by hand: every call loads the whole file, splits it into lines
 * without their CR and walks them. While walking, it tracks whether the current line lies inside
 * the first section whose name matches. Find returns a key's trimmed raw value, and Read removes
 * matching quotes from it. Write edits the same line list by replacing the first matching key,
 * inserting after the section's last non-blank line, or appending a new section. It then writes
 * every line back ending in CR LF, so a bare-LF file comes back as CR LF.
 */
#include "lexomo/core/profile_file.h"

#include <vector>

#include "testing/harness/read_file.h"

namespace lexomo {
namespace {

// CR counts as blank, so a stray CR left at either end of a key or value is trimmed too.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string Trim(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    // When everything is blank, begin meets end and the result is "".
    return text.substr(begin, end - begin);
}

// Names match regardless of the case of ASCII letters; other bytes must be equal (platforms
// differ on folding umlauts, and the trainer always writes its names the same way).
unsigned char FoldCase(unsigned char c) {
    // Only a to z fold; bytes above 127 must match exactly.
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 'A');
    return c;
}

bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldCase(static_cast<unsigned char>(a[i])) != FoldCase(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// A profile that does not exist yet reads as empty, as on the platform.
std::string ReadWhole(const std::string& path) { return wt::FileContentsIfAny(path).value_or(""); }

// Splits on LF and drops one trailing CR per line; a final LF adds no empty last line, so "a\nb\n"
// gives two lines and empty text gives none.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// "[name]" gives the section name; nullopt for any other line.
std::optional<std::string> SectionName(const std::string& line) {
    std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] != '[') return std::nullopt;
    std::size_t close = trimmed.find(']');
    // Without a closing bracket the rest of the line is the name, so "[P" gives "P"; text after
    // "]" is ignored.
    std::string name = trimmed.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    return Trim(name);
}

struct KeyLine {
    std::string key;
    std::string value;
};

std::optional<KeyLine> ParseKeyLine(const std::string& line) {
    std::string trimmed = Trim(line);
    // A line starting with ";" is a comment, even when it contains "="; header lines never get
    // here because the callers test them first.
    if (trimmed.empty() || trimmed[0] == ';') return std::nullopt;
    std::size_t equals = trimmed.find('=');
    if (equals == std::string::npos) return std::nullopt;  // a line without "=" holds no key
    // The split is at the first "=", so "k=a=b" gives the key "k" and the value "a=b".
    return KeyLine{Trim(trimmed.substr(0, equals)), Trim(trimmed.substr(equals + 1))};
}

std::string Unquote(const std::string& value) {
    // Quotes go only when the same quote character opens and closes at least two characters, so
    // "\"8" stays as it is.
    if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
        return value.substr(1, value.size() - 2);
    return value;
}

}  // namespace

ProfileFile::ProfileFile(std::string path) : path_(std::move(path)) {}

std::optional<std::string> ProfileFile::Find(const std::string& section, const std::string& key) const {
    const std::vector<std::string> lines = SplitLines(ReadWhole(path_));
    bool inSection = false;
    for (const std::string& line : lines) {
        if (std::optional<std::string> name = SectionName(line)) {
            // Only the first section of a name counts, as for the platform.
            if (inSection) break;
            inSection = SameName(*name, Trim(section));
            continue;
        }
        // Lines before the first matching header, including lines before any header, are skipped.
        if (!inSection) continue;
        std::optional<KeyLine> entry = ParseKeyLine(line);
        // The first matching key returns at once, so later duplicates in the section are never
        // reached.
        if (entry && SameName(entry->key, Trim(key))) return entry->value;
    }
    return std::nullopt;
}

std::optional<std::string> ProfileFile::Read(const std::string& section, const std::string& key) const {
    std::optional<std::string> value = Find(section, key);
    if (!value) return std::nullopt;
    return Unquote(*value);
}

bool ProfileFile::Write(const std::string& section, const std::string& key, const std::string& value) {
    std::vector<std::string> lines = SplitLines(ReadWhole(path_));
    // The key is trimmed, but the value is written exactly as given.
    const std::string newLine = Trim(key) + "=" + value;

    bool inSection = false;
    bool sectionFound = false;
    // Stays at the end when no section matches; then it goes unused, because a new section is
    // appended instead.
    std::size_t insertAt = lines.size();  // after the last non-blank line of the section
    bool written = false;
    for (std::size_t i = 0; i < lines.size() && !written; ++i) {
        if (std::optional<std::string> name = SectionName(lines[i])) {
            if (inSection) break;
            inSection = SameName(*name, Trim(section));
            if (inSection) {
                sectionFound = true;
                // An empty matching section gets the new key right after its header.
                insertAt = i + 1;
            }
            continue;
        }
        if (!inSection) continue;
        std::optional<KeyLine> entry = ParseKeyLine(lines[i]);
        if (entry && SameName(entry->key, Trim(key))) {
            // The line takes the caller's spelling of the key, so the test's "AUFGABEN" replaces
            // "Aufgaben".
            lines[i] = newLine;
            written = true;
        } else if (!Trim(lines[i]).empty()) {
            // Following the last non-blank line puts a new key ahead of the blank line that
            // separates sections.
            insertAt = i + 1;
        }
    }
    if (!written) {
        if (sectionFound) {
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), newLine);
        } else {
            // A blank line separates the new section from earlier content, unless the last line is
            // already blank.
            if (!lines.empty() && !Trim(lines.back()).empty()) lines.push_back("");
            lines.push_back("[" + Trim(section) + "]");
            lines.push_back(newLine);
        }
    }

    // The whole file is rewritten from the line list, and a missing file is created here on the
    // first write.
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) out << line << "\r\n";
    out.flush();
    // The stream state after the flush reports whether opening or any write failed.
    return static_cast<bool>(out);
}

}  // namespace lexomo
