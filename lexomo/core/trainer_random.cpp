/*
 * Draws repeatedly and rejects values above n, giving a uniform result from 0 to n.
 */
#include "lexomo/core/trainer_random.h"

namespace lexomo {

int RandomUpTo(TrainerRandom& random, int n) {
    if (n < 0) return 0;
    for (;;) {
        int value = random.Next();
        if (value <= n) return value;
    }
}

}  // namespace lexomo
