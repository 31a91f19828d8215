/*
 * Pins down the generator's exact sequence. RandomDraw steps the global RandomSeed, then scales it
 * to the range asked for, so each test sets the seed first.
 */
#include "state/random_draw.h"

#include <gtest/gtest.h>

TEST(RandomDraw, StartsTheSameEveryRunAndStaysInRange)
{
    RandomSeed = 0;
    const int first[] = {0, 0, 4, 1, 1, 3};
    for (int expected : first)
        EXPECT_EQ(RandomDraw(5), expected);
    for (int i = 0; i < 10000; ++i) {
        const int d = RandomDraw(18);
        ASSERT_GE(d, 0);
        ASSERT_LT(d, 18);
    }
}

TEST(RandomDraw, SeedAdvancesByTheLinearStep)
{
    RandomSeed = 0;
    RandomDraw(1);
    EXPECT_EQ(RandomSeed, 1u);
    RandomDraw(1);
    // 1 * 134775813 + 1; the step before it gave 0 * 134775813 + 1 = 1.
    EXPECT_EQ(RandomSeed, 134775814u);
    RandomSeed = 0xFFFFFFFFu;  // wraps modulo 2^32
    RandomDraw(1);
    EXPECT_EQ(RandomSeed, uint32_t(0xFFFFFFFFull * 134775813ull + 1ull));
}

TEST(RandomDraw, TakesTheUpperWordOfTheProduct)
{
    RandomSeed = 0xFFFFFFFEu;  // next seed is 0xFFFFFFFE * 134775813 + 1 mod 2^32
    const uint32_t next = uint32_t(0xFFFFFFFEull * 134775813ull + 1ull);
    EXPECT_EQ(RandomDraw(100), int32_t((uint64_t(next) * 100u) >> 32));
}
