// The law object: holds the current law number, advances and stores it once at creation, and
// fetches entries from the law table, skipping numbers the table does not hold.
#pragma once

#include <optional>
#include <string>

#include "quirkle/core/settings.h"

namespace quirkle {

// The numbered law table; the shell reads it from the program's string table.
class LawTable {
public:
    virtual ~LawTable() = default;
    // The entry with this number, or nullopt when the table has none.
    virtual std::optional<std::string> Entry(int number) = 0;
};

// Why GetLaw could not deliver a law.
enum class LawError {
    None,
    InvalidEntry,  // the entry holds no "~"
    EmptyTable,    // no number from 1 to the highest holds an entry
};

// The law object under its historical class name.
class clsQuirkle {
public:
    // Reads "Law Number", advances it and writes it back at once.
    clsQuirkle(LawTable& table, suite::SettingsStore& settings);

    int LawNumber() const { return lawNumber_; }
    // Through the write rule: 0 or less becomes the highest number, above it becomes 1.
    void SetLawNumber(int value);

    // Fetches entry LawNumber, first moving forward past missing numbers, and splits it.
    LawError GetLaw(std::string& rsLawName, std::string& rsLawText, std::string& rsExtraText);

    // The next and previous law; neither touches the settings store.
    void NextLaw() { SetLawNumber(lawNumber_ + 1); }
    void PreviousLaw() { SetLawNumber(lawNumber_ - 1); }

private:
    LawTable& table_;
    int lawNumber_ = 1;
};

// The user-visible message of a failed GetLaw.
std::string LawErrorMessage(LawError error);

}  // namespace quirkle
