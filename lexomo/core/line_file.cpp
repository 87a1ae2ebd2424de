#include "lexomo/core/line_file.h"

#include <algorithm>
#include <array>

namespace lexomo {
namespace {

struct Piece {
    std::array<char, 60> bytes{};
    bool endOfFile = false;
};

// At most 58 bytes, stopping after an LF. The end of the file counts as met only when a read
// tried to go past it, so a piece that ends exactly on the file's last LF is followed by one
// more, empty piece. A read error ends the file the same way.
Piece ReadPiece(std::FILE* file) {
    Piece piece;
    for (std::size_t count = 0; count < kPieceBytes; ++count) {
        int c = std::getc(file);
        if (c == EOF) {
            piece.endOfFile = true;
            break;
        }
        piece.bytes[count] = static_cast<char>(c);
        if (c == '\n') break;
    }
    return piece;
}

std::string EntryOf(Piece& piece) {
    for (char& c : piece.bytes) {
        if (c == '\r') c = '\0';
    }
    auto end = std::find(piece.bytes.begin(), piece.bytes.end(), '\0');
    return std::string(piece.bytes.begin(), end);
}

}  // namespace

std::size_t ReadLineEntries(std::FILE* file, WordList& list) {
    std::size_t longest = 0;
    bool endOfFile = false;
    while (!endOfFile) {
        Piece piece = ReadPiece(file);
        endOfFile = piece.endOfFile;
        std::string entry = EntryOf(piece);
        if (entry.size() > longest) longest = entry.size();
        list.push_back(std::move(entry));
    }
    return longest;
}

bool ReadLineFile(const std::string& path, WordList& list, std::size_t* longest) {
    if (path.empty()) return false;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    std::size_t length = ReadLineEntries(file, list);
    std::fclose(file);
    if (longest) *longest = length;
    return true;
}

}  // namespace lexomo
