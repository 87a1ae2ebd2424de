/*
 * Computes a raw target for each scroll request and then bounds it. Both ScrollTarget and PlaceHit
 * share the upper bound LastFirstShown, so neither can leave the last page partly empty.
 */
#include "provio/app/paging.h"

#include <algorithm>

namespace provio {

int32_t LastFirstShown(int32_t count) { return std::max<int32_t>(0, count - kLinesPerPage); }

int32_t ScrollTarget(ScrollRequest request, int32_t position, int32_t count, int32_t thumb) {
    int32_t p = position;
    // 64-bit arithmetic: positions near the 32-bit limits must not wrap.
    const int64_t last = int64_t{count} - kLinesPerPage;
    switch (request) {
    case ScrollRequest::LineUp:
        if (p > 0) p -= 1;
        break;
    case ScrollRequest::LineDown:
        if (p < last) p += 1;
        break;
    // From 9 a page up lands on 1; any position below 9 goes to 0 (8 - 8 is 0 as well).
    case ScrollRequest::PageUp: p = p >= 9 ? p - kLinesPerPage : 0; break;
    case ScrollRequest::PageDown:
        // With 100 records last is 92: from 83 it steps to 91, but from 84 (not below 84) it jumps
        // to 92.
        p = int64_t{p} < last - kLinesPerPage ? p + kLinesPerPage : static_cast<int32_t>(last);
        break;
    case ScrollRequest::Thumb: p = thumb; break;
    case ScrollRequest::Top: p = 0; break;
    case ScrollRequest::Bottom: p = static_cast<int32_t>(last); break;
    case ScrollRequest::Other: break;
    }
    // The clamp catches thumb values out of range and a negative last when count < 8 (Bottom with
    // count 3 gives -5, which becomes 0).
    return std::clamp<int32_t>(p, 0, LastFirstShown(count));
}

HitPlace PlaceHit(int32_t found, int32_t count) {
    // Found 293 of 300: first = min(293, 292) = 292, so line = 1 on the last page.
    const int32_t first = std::min(found, LastFirstShown(count));
    return {first, found - first};
}

}  // namespace provio
