/*
 * Works on the archive and on files the user saves to through the Files interface, and turns each
 * failure it is told of into an Error. Append and Replace return empty text on success and the
 * failure text otherwise. Read returns false when the file is missing. Lines are also measured and
 * joined here.
 */
#include "jabster/core/archive.h"

#include <climits>

#include "jabster/core/error.h"
#include "jabster/core/texts.h"
#include "jabster/core/word_list.h"

namespace jabster {

void AppendToArchive(Files& files, const std::string& insult) {
    std::string failure = files.Append(kArchiveFile, insult + "\r\n");
    if (!failure.empty()) throw Error(failure);
}

std::vector<std::string> LoadArchive(Files& files) {
    std::string text;
    if (!files.Read(kArchiveFile, text))
        throw Error(FormatMessage1(text::kCannotOpenFile, kArchiveFile));
    return SplitLines(text);
}

void ClearArchive(Files& files) {
    std::string failure = files.Replace(kArchiveFile, "");
    if (!failure.empty()) throw Error(failure);
}

int WidestLine(const std::vector<std::string>& lines, const int (&charWidths)[256]) {
    // The widths add up in a long long and are clamped to INT_MAX at the end, so a very long line
    // cannot overflow an int.
    long long widest = 0;
    for (const std::string& line : lines) {
        long long width = 0;
        // Reading each byte as unsigned char keeps bytes above 127 from becoming negative indices.
        for (unsigned char byte : line) width += charWidths[byte];
        if (width > widest) widest = width;
    }
    return widest > INT_MAX ? INT_MAX : static_cast<int>(widest);
}

std::string JoinLines(const std::vector<std::string>& lines) {
    size_t size = 0;
    // Each line adds 2 bytes for its CR LF; reserving the total first means the appends never
    // reallocate.
    for (const std::string& line : lines) size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

void SaveLines(Files& files, const std::string& path, const std::vector<std::string>& lines) {
    if (!files.Replace(path, JoinLines(lines)).empty())
        throw Error(FormatMessage1(text::kCannotCreateFile, path));
}

}  // namespace jabster
