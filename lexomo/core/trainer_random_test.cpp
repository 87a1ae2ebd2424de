/*
 * Pins TrainerRandom to the run-time generator's sequence and checks RandomUpTo's range, its order
 * of rejection and its negative bound.
 */
#include "lexomo/core/trainer_random.h"

#include <gtest/gtest.h>

#include <vector>

namespace lexomo_test {
namespace {

using namespace lexomo;

TEST(LexomoRandom, MatchesTheRunTimeGenerator) {
    // The run time's first draws after seeding with 1 (also its unseeded state).
    TrainerRandom random;
    std::vector<int> drawn;
    for (int i = 0; i < 5; ++i) drawn.push_back(random.Next());
    EXPECT_EQ(drawn, (std::vector<int>{41, 18467, 6334, 26500, 19169}));

    random.Seed(0);
    EXPECT_EQ(random.Next(), 38);  // (0 * 214013 + 2531011) >> 16
    random.Seed(0xFFFFFFFFu);
    // A seed of all ones checks that the multiply wraps modulo 2^32 in unsigned arithmetic.
    EXPECT_EQ(random.Next(), static_cast<int>(((0xFFFFFFFFu * 214013u + 2531011u) >> 16) & 0x7FFF));
}

TEST(LexomoRandom, UpToStaysInRangeAndReachesBothEnds) {
    TrainerRandom random;
    random.Seed(1234);
    std::vector<int> seen(4, 0);
    for (int i = 0; i < 2000; ++i) {
        int value = RandomUpTo(random, 3);
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 3);
        ++seen[static_cast<std::size_t>(value)];
    }
    // 2,000 draws over 4 values give about 500 each with a standard deviation near 19, so 350 is a
    // wide margin that still catches a value never reached.
    for (int count : seen) EXPECT_GT(count, 350);
    EXPECT_EQ(RandomUpTo(random, 0), 0);
    // Next never exceeds kMax, so a bound of 32767 accepts the very first draw.
    EXPECT_LE(RandomUpTo(random, 32767), 32767);
}

TEST(LexomoRandom, UpToIsTheFirstDrawNotAboveTheBound) {
    TrainerRandom reference;
    TrainerRandom random;
    reference.Seed(99);
    random.Seed(99);
    int expected = reference.Next();
    while (expected > 20000) expected = reference.Next();
    EXPECT_EQ(RandomUpTo(random, 20000), expected);
}

TEST(LexomoRandom, NegativeBoundGivesZeroInsteadOfHanging) {
    TrainerRandom random;
    EXPECT_EQ(RandomUpTo(random, -1), 0);
}

}  // namespace
}  // namespace lexomo_test
