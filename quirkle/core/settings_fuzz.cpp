// Damaged settings must never stop a start: any stored "Law Number" gives a law number in the
// table, any "Window Position" a place, and any entry text splits or is refused cleanly.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "quirkle/core/law_entry.h"
#include "quirkle/core/law_number.h"
#include "quirkle/core/layout.h"
#include "quirkle/core/window_position.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    int number = quirkle::StartingLawNumber(text);
    if (number < 1 || number > quirkle::kHighestLaw) __builtin_trap();
    quirkle::WindowPlace place = quirkle::PlaceWindow(text, 5460, 15360);
    if (place.left + 5460 > 15360) __builtin_trap();
    if (std::optional<quirkle::LawParts> law = quirkle::SplitEntry(text)) {
        // The entry splits at its first two tildes: the parts with them put back are the entry.
        if (law->name.find('~') != std::string::npos || law->text.find('~') != std::string::npos)
            __builtin_trap();
        std::string joined = law->name + "~" + law->text;
        if (std::count(text.begin(), text.end(), '~') > 1) joined += "~" + law->extra;
        if (joined != text) __builtin_trap();
        std::string display = quirkle::DisplayText(*law);
        quirkle::FormGeometry form = quirkle::DesignGeometry();
        quirkle::ApplyLayouts(form, quirkle::ChooseLayouts(display.size(), law->name.size(), 15), 15,
                              15);
    }
    return 0;
}
