// The Options dialog's values: how they are read, corrected and stored in the settings.
#pragma once

#include <optional>
#include <string>

#include "jabster/core/settings.h"

namespace jabster {

// What the Options dialog's controls hold: item indices of the radio groups (-1 = none
// selected), the custom subject name and the selected batch size item.
struct OptionValues {
    int gender = -1;
    int intelligence = -1;
    int looks = -1;
    int weight = -1;
    int subject = -1;
    std::string subjectOption;
    int countItem = 1;  // "    10 insults" until the settings say otherwise
};

constexpr int kGroupItems = 3;    // Gender, Intelligence, Weight, Looks
constexpr int kSubjectItems = 4;  // "You ...", "He is...", "She is...", the custom name
constexpr int kCountItems = 6;

// A stored index as the radio group shows it: below -1 is -1, beyond the last the last.
int ClampIndex(int value, int itemCount);

// Batch size of a count item: 5, 10, 50, 100, 500, 1000.
int NumGenerate(int countItem);
// The count item of a stored batch size, if it is one of the six.
std::optional<int> CountItemOf(int count);

// Store order of Test, OK and Generate: Gender, Intelligence, Looks, Weight, Subject,
// Generate, SubjectOption. Throws "Unable to write to Jabster.ini"; earlier keys stay written.
void StoreOptions(Settings& settings, const OptionValues& values);

// Each showing of the Options dialog, in three steps: read the five groups (clamped) and the name; write
// them back in their corrected form; take "Generate" if it is one of the six counts (else keep
// countItem). The shell shows the values between the steps.
void ReadShownOptions(Settings& settings, OptionValues& values);
void WriteShownOptions(Settings& settings, const OptionValues& values);
void ReadCountItem(Settings& settings, OptionValues& values);
// All three steps at once.
void LoadOptionsForShow(Settings& settings, OptionValues& values);

}  // namespace jabster
