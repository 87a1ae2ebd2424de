/*
 * Chooses which records a printout takes and walks the table to find them. SelectionText prepares
 * a typed selection text once, and Selected tests a record against the texts and the group mask.
 * RecordIterator::Advance reads forward from its position until a record passes.
 */
#include "provio/print/record_iterator.h"

namespace provio {

namespace {

std::string FoldAscii(std::string text) {
    for (char& c : text) {
        // Only a to z change; every other byte, non-ASCII letters included, stays as it is.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

bool Contains(const std::string& field, const std::string& folded) {
    return folded.empty() || FoldAscii(field).find(folded) != std::string::npos;
}

}  // namespace

std::string SelectionText(const std::string& typed) {
    std::string text = typed;
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return FoldAscii(text);
}

bool Selected(const PrintRecord& record, const RecordSelection& selection) {
    // A non-zero mask keeps a record only if its group shares a bit with the mask, so group 0
    // never passes.
    if (selection.groupMask != 0 && (record.group & selection.groupMask) == 0) return false;
    return Contains(record.english, selection.english) && Contains(record.german, selection.german);
}

bool RecordIterator::Advance(PrintRecordSource& source, const RecordSelection& selection,
                             PrintRecord& record) {
    for (int32_t n = next_;; ++n) {
        // The first failed Read ends the walk and leaves next_ unchanged.
        if (!source.Read(n, record)) return false;
        if (Selected(record, selection)) {
            next_ = n + 1;
            return true;
        }
    }
}

}  // namespace provio
