// What a window's class says about how its windows redraw and what they keep, read from
// outside the program. Wine answers another process only its classes' style and window bytes
// (handles such as the background brush, cursor and icon read back as 0 there), so these two
// are what a test can compare.
#pragma once

#include <windows.h>

#include <ostream>

namespace wt {

struct ClassStyle {
    UINT style = 0;
    int windowExtra = 0;  // bytes kept with each window

    bool operator==(const ClassStyle& other) const {
        return style == other.style && windowExtra == other.windowExtra;
    }
};

inline std::ostream& operator<<(std::ostream& out, const ClassStyle& c) {
    return out << "{style 0x" << std::hex << c.style << std::dec << ", window bytes " << c.windowExtra
               << "}";
}

inline ClassStyle ClassStyleOf(HWND window) {
    return {static_cast<UINT>(GetClassLongPtrA(window, GCL_STYLE)),
            static_cast<int>(GetClassLongPtrA(window, GCL_CBWNDEXTRA))};
}

}  // namespace wt
