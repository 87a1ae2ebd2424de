// Any values in Jabster.ini: the Options dialog shows every radio group within its items, a
// batch size of the six, and what it writes back shows again unchanged; every number read
// survives writing and reading again.
//
// Input: the values of Gender, Intelligence, Looks, Weight, Subject, SubjectOption and Generate,
// one a line.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "common/core/settings_store.h"
#include "jabster/core/options.h"
#include "jabster/core/settings.h"

namespace {

void Require(bool holds) {
    if (!holds) __builtin_trap();
}

const char* const kKeys[] = {
    jabster::key::kGender,  jabster::key::kIntelligence,  jabster::key::kLooks,   jabster::key::kWeight,
    jabster::key::kSubject, jabster::key::kSubjectOption, jabster::key::kGenerate};

bool InGroup(int index, int items) { return index >= -1 && index < items; }

bool Same(const jabster::OptionValues& a, const jabster::OptionValues& b) {
    return a.gender == b.gender && a.intelligence == b.intelligence && a.looks == b.looks &&
           a.weight == b.weight && a.subject == b.subject && a.subjectOption == b.subjectOption &&
           a.countItem == b.countItem;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    suite::MemorySettingsStore store;
    std::string text(reinterpret_cast<const char*>(data), size);
    for (const char* key : kKeys) {
        if (text.empty()) break;
        const std::size_t end = text.find('\n');
        const std::string value = text.substr(0, end);
        store.Write(jabster::kSection, key, value);
        text = end == std::string::npos ? "" : text.substr(end + 1);
        if (std::optional<int> number = jabster::ParseInteger(value)) {
            Require(jabster::ParseInteger(std::to_string(*number)) == number);
        }
    }
    jabster::Settings settings(store);
    jabster::OptionValues shown;
    jabster::LoadOptionsForShow(settings, shown);
    Require(InGroup(shown.gender, jabster::kGroupItems) &&
            InGroup(shown.intelligence, jabster::kGroupItems) &&
            InGroup(shown.looks, jabster::kGroupItems) && InGroup(shown.weight, jabster::kGroupItems) &&
            InGroup(shown.subject, jabster::kSubjectItems));
    Require(shown.countItem >= 0 && shown.countItem < jabster::kCountItems);
    const int count = jabster::NumGenerate(shown.countItem);
    Require(jabster::CountItemOf(count) == shown.countItem);

    jabster::StoreOptions(settings, shown);
    jabster::OptionValues again;
    jabster::LoadOptionsForShow(settings, again);
    Require(Same(shown, again));
    return 0;
}
