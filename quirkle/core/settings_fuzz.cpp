// Damaged settings must never stop a start: any stored "Law Number" gives a law number in the
// table, any "Window Position" a place, and any entry text splits or is refused cleanly.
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
        std::string display = quirkle::DisplayText(*law);
        quirkle::FormGeometry form = quirkle::DesignGeometry();
        quirkle::ApplyLayouts(form, quirkle::ChooseLayouts(display.size(), law->name.size(), 15), 15,
                              15);
        if (law->name.size() + law->text.size() + law->extra.size() + 1 > text.size()) __builtin_trap();
    }
    return 0;
}
