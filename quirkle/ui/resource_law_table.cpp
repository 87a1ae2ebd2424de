#include "quirkle/ui/resource_law_table.h"

#include "quirkle/core/law_entry.h"

namespace quirkle {

std::optional<std::string> ResourceLawTable::Entry(int number) {
    // Entries are never empty (they hold at least a "~"), so a length of 0 means no entry.
    char buffer[kMaxEntryLength * 2 + 1] = {};
    int length = LoadStringA(instance_, static_cast<UINT>(number), buffer, sizeof buffer);
    if (length <= 0) return std::nullopt;
    return std::string(buffer, static_cast<size_t>(length));
}

}  // namespace quirkle
