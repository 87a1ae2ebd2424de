// The insult archive "insults.isl": its one append, its lines, clearing it, and saving lines
// to a file the user chose.
#pragma once

#include <string>
#include <vector>

#include "jabster/core/files.h"

namespace jabster {

constexpr char kArchiveFile[] = "insults.isl";

// Appends the insult to the archive as one CR LF line, creating the archive when it is
// missing. Throws the system's error text.
void AppendToArchive(Files& files, const std::string& insult);

// The archive's lines, read with the word-list line rules. Throws "Cannot open file
// insults.isl" when the archive is missing.
std::vector<std::string> LoadArchive(Files& files);

// Leaves "insults.isl" as an empty file. Throws the system's error text.
void ClearArchive(Files& files);

// The width of the widest line, each byte counted with its width in charWidths (the font's
// advance widths of the 256 byte values): enough to size a list column without measuring
// every line through the font.
int WidestLine(const std::vector<std::string>& lines, const int (&charWidths)[256]);

// Every line followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);

// Writes the lines to the chosen path, creating or replacing it. Throws "Cannot create file
// %s" with the path.
void SaveLines(Files& files, const std::string& path, const std::vector<std::string>& lines);

}  // namespace jabster
