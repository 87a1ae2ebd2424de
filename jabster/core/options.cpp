/*
 * Maps the Options dialog's values to and from the settings. Radio-group indices are clamped into
 * their groups, the batch size travels as a count through a six-entry table, and the subject name
 * travels as text. Loading for show reads the values, writes the corrected ones back and then
 * takes the count, so after a showing the file holds the clamped indices the dialog displays.
 */
#include "jabster/core/options.h"

#include "jabster/core/texts.h"

namespace jabster {

namespace {
constexpr int kCounts[kCountItems] = {5, 10, 50, 100, 500, 1000};
}

// With three items, -3 gives -1 and 9 gives 2, while -1 stays as the no-selection index.
int ClampIndex(int value, int itemCount) {
    if (value < -1) return -1;
    if (value > itemCount - 1) return itemCount - 1;
    return value;
}

int NumGenerate(int countItem) {
    // The group always has an item selected; guard the table all the same.
    if (countItem < 0) countItem = 0;
    if (countItem >= kCountItems) countItem = kCountItems - 1;
    return kCounts[countItem];
}

// A linear search of the table; counts outside it, such as 7 or 0, have no item.
std::optional<int> CountItemOf(int count) {
    for (int item = 0; item < kCountItems; ++item)
        if (kCounts[item] == count) return item;
    return std::nullopt;
}

namespace {

void WriteGroupsAndSubject(Settings& settings, const OptionValues& values) {
    settings.WriteInteger(key::kGender, values.gender);
    settings.WriteInteger(key::kIntelligence, values.intelligence);
    settings.WriteInteger(key::kLooks, values.looks);
    settings.WriteInteger(key::kWeight, values.weight);
    settings.WriteInteger(key::kSubject, values.subject);
}

}  // namespace

void StoreOptions(Settings& settings, const OptionValues& values) {
    WriteGroupsAndSubject(settings, values);
    // The count itself is stored, not the item index: countItem 5 stores 1000.
    settings.WriteInteger(key::kGenerate, NumGenerate(values.countItem));
    // SubjectOption is written last, so if a write is refused and throws, the keys written before
    // it stay written.
    settings.WriteText(key::kSubjectOption, values.subjectOption);
}

void ReadShownOptions(Settings& settings, OptionValues& values) {
    // The fallbacks match Composer's reads (weight and gender 0, looks and intelligence 2, subject
    // 0), so a missing key shows the option the insult would use.
    values.weight = ClampIndex(settings.ReadInteger(key::kWeight, 0), kGroupItems);
    values.looks = ClampIndex(settings.ReadInteger(key::kLooks, 2), kGroupItems);
    values.intelligence = ClampIndex(settings.ReadInteger(key::kIntelligence, 2), kGroupItems);
    values.gender = ClampIndex(settings.ReadInteger(key::kGender, 0), kGroupItems);
    values.subject = ClampIndex(settings.ReadInteger(key::kSubject, 0), kSubjectItems);
    // A missing SubjectOption shows kDefaultName, which differs from the name Composer puts into
    // the insult.
    values.subjectOption = settings.ReadString(key::kSubjectOption, text::kDefaultName);
}

void WriteShownOptions(Settings& settings, const OptionValues& values) {
    WriteGroupsAndSubject(settings, values);
    settings.WriteText(key::kSubjectOption, values.subjectOption);
}

void ReadCountItem(Settings& settings, OptionValues& values) {
    // The fallback 10 maps to item 1; a stored count outside the table leaves countItem as the
    // caller set it.
    if (std::optional<int> item = CountItemOf(settings.ReadInteger(key::kGenerate, 10)))
        values.countItem = *item;
}

void LoadOptionsForShow(Settings& settings, OptionValues& values) {
    ReadShownOptions(settings, values);
    // This write-back is what makes the clamped values persist. Generate is not written here, so a
    // missing Generate stays missing.
    WriteShownOptions(settings, values);
    ReadCountItem(settings, values);
}

}  // namespace jabster
