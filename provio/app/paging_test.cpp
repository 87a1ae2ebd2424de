/*
 * Table-driven checks of ScrollTarget and PlaceHit. They cover a 100-record list, lists shorter
 * than one page, and hits that fall on the last page.
 */
#include "provio/app/paging.h"

#include <gtest/gtest.h>

namespace provio_test {
namespace {

using namespace provio;

using R = ScrollRequest;

// One table row: the request, the starting position, the record count, the thumb value and the
// expected position.
struct ScrollCase {
    R request;
    int32_t position;
    int32_t count;
    int32_t thumb;
    int32_t expected;
};

TEST(Paging, EveryRequestMovesThePositionAsTheTableSays) {
    // clang-format off
    const ScrollCase cases[] = {
        {R::LineUp, 5, 100, 0, 4},     {R::LineUp, 0, 100, 0, 0},
        {R::LineDown, 5, 100, 0, 6},   {R::LineDown, 92, 100, 0, 92},
        {R::PageUp, 9, 100, 0, 1},     {R::PageUp, 8, 100, 0, 0},
        {R::PageUp, 5, 100, 0, 0},     {R::PageDown, 0, 100, 0, 8},
        {R::PageDown, 83, 100, 0, 91}, {R::PageDown, 84, 100, 0, 92},
        {R::PageDown, 90, 100, 0, 92}, {R::Thumb, 3, 100, 50, 50},
        {R::Thumb, 3, 100, 500, 92},   {R::Thumb, 3, 100, -4, 0},
        {R::Top, 40, 100, 0, 0},       {R::Bottom, 0, 100, 0, 92},
        {R::Other, 17, 100, 0, 17},    {R::Bottom, 0, 8, 0, 0},
    };
    // clang-format on
    for (const ScrollCase& c : cases) {
        // The failure message names the request by its enum number and gives the start position.
        EXPECT_EQ(ScrollTarget(c.request, c.position, c.count, c.thumb), c.expected)
            << static_cast<int>(c.request) << " from " << c.position;
    }
}

TEST(Paging, FewerThanEightRecordsKeepTheFirstRecordAtZero) {
    // Counts 0, 1 and 7 are all below one page, so every request must keep the position at 0.
    for (int32_t count : {0, 1, 7}) {
        for (R request : {R::LineUp, R::LineDown, R::PageUp, R::PageDown, R::Top, R::Bottom}) {
            EXPECT_EQ(ScrollTarget(request, 0, count), 0) << count;
        }
        // A thumb of 3 lies beyond LastFirstShown, which is 0 here, so it is clamped.
        EXPECT_EQ(ScrollTarget(R::Thumb, 0, count, 3), 0);
    }
}

TEST(Paging, AHitLandsOnLineZeroOrOnTheLastPage) {
    // clang-format off
    struct { int32_t found, count, first, line; } cases[] = {
        {0, 300, 0, 0}, {100, 300, 100, 0}, {292, 300, 292, 0},
        {293, 300, 292, 1}, {299, 300, 292, 7}, {4, 6, 0, 4},
    };
    // clang-format on
    for (auto c : cases) {
        HitPlace place = PlaceHit(c.found, c.count);
        EXPECT_EQ(place.firstShown, c.first) << c.found;
        EXPECT_EQ(place.line, c.line) << c.found;
    }
}

}  // namespace
}  // namespace provio_test
