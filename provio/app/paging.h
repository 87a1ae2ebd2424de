// Paging of the proverb list: eight lines per page over the whole table. The first shown record
// is the record of list line 0 and always equals the scroll position after a scroll action.
#pragma once

#include <cstdint>

namespace provio {

constexpr int32_t kLinesPerPage = 8;

enum class ScrollRequest { LineUp, LineDown, PageUp, PageDown, Thumb, Top, Bottom, Other };

// Highest valid first shown record: max(0, count - 8).
int32_t LastFirstShown(int32_t count);

// The scroll position after a request, kept within 0 ... LastFirstShown(count).
// thumb is the position delivered with a thumb request and ignored otherwise.
int32_t ScrollTarget(ScrollRequest request, int32_t position, int32_t count, int32_t thumb = 0);

// Where a found record lands: on line 0, or on its line of the last page when it lies there.
struct HitPlace {
    int32_t firstShown;
    int32_t line;
};
HitPlace PlaceHit(int32_t found, int32_t count);

}  // namespace provio
