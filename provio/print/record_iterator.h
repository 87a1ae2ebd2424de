// Which records a printout contains, and the walk through them. The walk keeps a saved
// position so that a preview page can be drawn again from its first record.
#pragma once

#include <cstdint>
#include <string>

namespace provio {

// One proverb as the printout reads it.
struct PrintRecord {
    std::string english;  // trailing spaces removed
    std::string german;   // trailing spaces removed
    int group = 0;        // the value of GRUPPE
};

// Where records come from: false once n lies beyond the end of the table.
class PrintRecordSource {
public:
    virtual ~PrintRecordSource() = default;
    virtual bool Read(int32_t n, PrintRecord& record) = 0;
};

// The selection of the print dialog: texts folded to upper case, empty for "any"; a group
// mask of 0 selects every group.
struct RecordSelection {
    std::string english;
    std::string german;
    int groupMask = 0;
};

// Trailing spaces removed and ASCII letters folded to upper case: how a selection text is kept.
std::string SelectionText(const std::string& typed);

// Does a record belong to the selection? Texts match anywhere in the field, ASCII case folded.
bool Selected(const PrintRecord& record, const RecordSelection& selection);

class RecordIterator {
public:
    void Reset() { next_ = saved_ = 0; }
    void Remember() { saved_ = next_; }
    void GoBack() { next_ = saved_; }
    // The next selected record from the current position; false at the end of the table,
    // which leaves the position where it was.
    bool Advance(PrintRecordSource& source, const RecordSelection& selection, PrintRecord& record);
    int32_t Next() const { return next_; }

private:
    int32_t next_ = 0;
    int32_t saved_ = 0;
};

}  // namespace provio
