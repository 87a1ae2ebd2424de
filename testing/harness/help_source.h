// Reading a help source (halibut markup) and a program's own texts side by side, for the native
// help tests: a help text may only quote what the program really shows. The files themselves
// are read with read_file.h.
#pragma once

#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace wt {

// Windows-1252 text as UTF-8, for comparing data files with the UTF-8 help sources (tests
// write their own UTF-8 texts as u8"" literals: plain ones are Windows-1252 here). The
// characters 0x80-0x9F that differ from Latin-1 become U+FFFD: the word material has none.
inline std::string Utf8FromWindows1252(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0xA0) {
            out += "\xEF\xBF\xBD";
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The texts a help source quotes with \q{...}, each with its line breaks and blank runs made
// one blank, in source order.
inline std::vector<std::string> QuotedTexts(const std::string& source) {
    std::vector<std::string> quotes;
    const std::string opener = "\\q{";
    for (size_t at = source.find(opener); at != std::string::npos; at = source.find(opener, at)) {
        at += opener.size();
        const size_t end = source.find('}', at);
        if (end == std::string::npos) break;
        std::string text;
        bool blank = false;
        for (size_t i = at; i < end; ++i) {
            const bool space = std::isspace(static_cast<unsigned char>(source[i])) != 0;
            if (space && !blank) text += ' ';
            if (!space) text += source[i];
            blank = space;
        }
        quotes.push_back(text);
        at = end;
    }
    return quotes;
}

// The titles of the topics (\U lines) of a help source.
inline std::set<std::string> TopicTitlesOfSource(const std::string& source) {
    std::set<std::string> titles;
    size_t line = 0;
    while (line < source.size()) {
        size_t end = source.find('\n', line);
        if (end == std::string::npos) end = source.size();
        if (source.compare(line, 3, "\\U ") == 0) titles.insert(source.substr(line + 3, end - line - 3));
        line = end + 1;
    }
    return titles;
}

// The string literals of a resource script or a C++ source as the program shows them: without
// the '&' of a mnemonic and without a key name after a tab ("\t", "\a"). A label also counts
// without its trailing colon and blanks ("Anzahl der Aufgaben :"), a group box title without
// its blanks (" Textteile ").
inline void AddShownTexts(const std::string& source, std::set<std::string>& texts) {
    for (size_t at = source.find('"'); at != std::string::npos; at = source.find('"', at)) {
        std::string text;
        size_t i = at + 1;
        for (; i < source.size() && source[i] != '"' && source[i] != '\n'; ++i) {
            if (source[i] == '\\' && i + 1 < source.size()) {
                const char escaped = source[++i];
                if (escaped == 't' || escaped == 'a' || escaped == 'n') {
                    while (i + 1 < source.size() && source[i + 1] != '"') ++i;  // the key name
                    continue;
                }
                text += escaped;
            } else if (source[i] != '&') {
                text += source[i];
            }
        }
        texts.insert(text);
        const size_t first = text.find_first_not_of(" ");
        const size_t last = text.find_last_not_of(" :");
        if (first != std::string::npos && last != std::string::npos && last >= first)
            texts.insert(text.substr(first, last - first + 1));
        at = i + 1;
    }
}

// The lines of a Windows-1252 data file (word lists, a settings file) in UTF-8, and for a
// settings line "key=value" also its value.
inline void AddDataLines(const std::string& windows1252, std::set<std::string>& texts) {
    const std::string text = Utf8FromWindows1252(windows1252);
    size_t line = 0;
    while (line < text.size()) {
        size_t end = text.find('\n', line);
        if (end == std::string::npos) end = text.size();
        std::string entry = text.substr(line, end - line);
        if (!entry.empty() && entry.back() == '\r') entry.pop_back();
        texts.insert(entry);
        const size_t equals = entry.find('=');
        if (equals != std::string::npos) texts.insert(entry.substr(equals + 1));
        line = end + 1;
    }
}

// The quotes of a help source that are neither a text of the program, nor a topic title of
// the same help (a cross reference), nor one of the examples the help is allowed to make up.
inline std::vector<std::string> QuotesNotFromTheProgram(const std::string& helpSource,
                                                        const std::set<std::string>& programTexts,
                                                        const std::set<std::string>& examples) {
    const std::set<std::string> titles = TopicTitlesOfSource(helpSource);
    std::vector<std::string> strays;
    for (const std::string& quote : QuotedTexts(helpSource)) {
        if (programTexts.count(quote) || titles.count(quote) || examples.count(quote)) continue;
        strays.push_back(quote);
    }
    return strays;
}

}  // namespace wt
