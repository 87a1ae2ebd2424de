// The random generator every draw of a word goes through, seeded from the clock.
#pragma once

#include <cstdint>

namespace jabster {

struct TimeOfDay {
    int hour = 0, minute = 0, second = 0, milliseconds = 0;
};

// The system clock's time of day in UTC; tests set their own.
class Clock {
public:
    virtual ~Clock() = default;
    virtual TimeOfDay UtcTimeOfDay() = 0;
};

// The deliverable's one random generator: a 32-bit linear congruential seed, set from the
// clock before every draw.
class Generator {
public:
    // seed <- milliseconds since midnight UTC (0 .. 86,399,999).
    void ClockSeed(Clock& clock);
    // Advances the seed, then returns floor(seed * n / 2^32): 0 .. n-1, and 0 for n = 0.
    uint32_t RandomBelow(uint32_t n);

    uint32_t seed = 0;
};

}  // namespace jabster
