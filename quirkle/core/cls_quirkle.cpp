#include "quirkle/core/cls_quirkle.h"

#include "quirkle/core/law_entry.h"
#include "quirkle/core/law_number.h"
#include "quirkle/core/texts.h"

namespace quirkle {

clsQuirkle::clsQuirkle(LawTable& table, suite::SettingsStore& settings) : table_(table) {
    lawNumber_ = StartingLawNumber(settings.ReadOr(kSettingsSection, kKeyLawNumber, "0"));
    settings.Write(kSettingsSection, kKeyLawNumber, std::to_string(lawNumber_));
}

void clsQuirkle::SetLawNumber(int value) { lawNumber_ = WrapLawNumber(value); }

LawError clsQuirkle::GetLaw(std::string& rsLawName, std::string& rsLawText, std::string& rsExtraText) {
    // Missing numbers are skipped forward; one round through the table is enough to find an
    // entry, so a table without any cannot hang the program.
    std::optional<std::string> entry = table_.Entry(lawNumber_);
    for (int tries = 1; !entry && tries < kHighestLaw; ++tries) {
        SetLawNumber(lawNumber_ + 1);
        entry = table_.Entry(lawNumber_);
    }
    if (!entry) return LawError::EmptyTable;
    std::optional<LawParts> law = SplitEntry(*entry);
    if (!law) return LawError::InvalidEntry;
    rsLawName = law->name;
    rsLawText = law->text;
    rsExtraText = law->extra;
    return LawError::None;
}

std::string LawErrorMessage(LawError error) {
    switch (error) {
    case LawError::None: return "";
    case LawError::InvalidEntry: return kInvalidEntryMessage;
    case LawError::EmptyTable: return kEmptyTableMessage;
    }
    return "";
}

}  // namespace quirkle
