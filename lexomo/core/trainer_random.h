// The trainer's random generator: the classic run-time linear congruential generator, seeded
// with the clock in whole seconds when an exercise or a reward starts.
#pragma once

#include <cstdint>

namespace lexomo {

class TrainerRandom {
public:
    static constexpr int kMax = 32767;

    void Seed(std::uint32_t seed) { state_ = seed; }
    // state = state * 214013 + 2531011 (mod 2^32); the draw is bits 16 to 30 of the new state.
    int Next() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7FFFu);
    }

private:
    std::uint32_t state_ = 1;  // the run time's state before the first seeding
};

// A value from 0 to n, uniform: draws until one is at most n. A negative n, which could only
// come from a damaged settings file, gives 0 instead of drawing for ever.
int RandomUpTo(TrainerRandom& random, int n);

}  // namespace lexomo
