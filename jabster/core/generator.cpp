/*
 * Seeds the linear congruential generator from the clock, and scales each advanced seed into 0 ..
 * n-1 with a 64-bit multiply and shift.
 */
#include "jabster/core/generator.h"

namespace jabster {

void Generator::ClockSeed(Clock& clock) {
    TimeOfDay now = clock.UtcTimeOfDay();
    seed = static_cast<uint32_t>(((now.hour * 60 + now.minute) * 60 + now.second) * 1000 +
                                 now.milliseconds);
}

uint32_t Generator::RandomBelow(uint32_t n) {
    seed = seed * 134775813u + 1u;
    return static_cast<uint32_t>((static_cast<uint64_t>(seed) * n) >> 32);
}

}  // namespace jabster
