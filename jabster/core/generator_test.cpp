/*
 * Checks the clock-seed arithmetic and the advance-then-scale step against hand-computed values,
 * including the 32-bit wrap and n = 0.
 */
#include "jabster/core/generator.h"

#include <gtest/gtest.h>

#include "jabster/core/test_support.h"

namespace jabster_test {
namespace {

using namespace jabster;

TEST(jabsterGeneratorTest, ClockSeedIsMillisecondsSinceMidnight) {
    FixedClock clock;
    Generator generator;
    clock.now = {0, 0, 0, 0};
    generator.ClockSeed(clock);
    EXPECT_EQ(generator.seed, 0u);
    clock.now = {23, 59, 59, 999};
    generator.ClockSeed(clock);
    // 23:59:59.999 gives 86399 * 1000 + 999 = 86,399,999, the largest seed the clock can produce.
    EXPECT_EQ(generator.seed, 86399999u);
    clock.now = {1, 2, 3, 4};
    generator.ClockSeed(clock);
    EXPECT_EQ(generator.seed, 3723004u);
}

TEST(jabsterGeneratorTest, RandomBelowAdvancesTheSeedAndScalesIt) {
    Generator generator;
    generator.seed = 0;
    EXPECT_EQ(generator.RandomBelow(10), 0u);  // seed 1: 10 / 2^32
    EXPECT_EQ(generator.seed, 1u);
    // Seed 1 * 134775813 + 1 = 134775814, and 134775814 * 1000 / 2^32 is about 31.4, floored to
    // 31.
    EXPECT_EQ(generator.RandomBelow(1000), 31u);  // seed 134775814
    EXPECT_EQ(generator.seed, 134775814u);
    generator.seed = 0xFFFFFFFFu;  // wraps: -134775813 + 1
    generator.RandomBelow(5);
    EXPECT_EQ(generator.seed, static_cast<uint32_t>(0u - 134775812u));
}

TEST(jabsterGeneratorTest, RandomBelowStaysInRangeAndZeroGivesZero) {
    Generator generator;
    generator.seed = 12345;
    for (int i = 0; i < 1000; ++i) EXPECT_LT(generator.RandomBelow(7), 7u);
    uint32_t before = generator.seed;
    EXPECT_EQ(generator.RandomBelow(0), 0u);
    // n = 0 still advances the seed, even though the result is fixed at 0.
    EXPECT_NE(generator.seed, before);
}

}  // namespace
}  // namespace jabster_test
