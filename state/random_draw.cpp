/*
 * Steps the shared seed, then scales it to the range asked.
 */
#include "state/random_draw.h"

uint32_t RandomSeed = 0;

int32_t RandomDraw(int32_t n)
{
    RandomSeed = RandomSeed * 134775813u + 1u;  // wraps modulo 2^32
    // Keeps the high half of the 64-bit product: seed 2^31 with n = 10 gives 5.
    return static_cast<int32_t>((uint64_t(RandomSeed) * uint32_t(n)) >> 32);
}
