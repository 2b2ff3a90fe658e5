#include "numerics.h"
#include "world.h"

#include <gtest/gtest.h>

#include <limits>

namespace kondrela {
namespace {

TEST(Numerics, TruncationCutsTowardZero)
{
    EXPECT_EQ(truncate(-0.5L), 0);
    EXPECT_EQ(truncate(-2.7L), -2);
    EXPECT_EQ(truncate(2.7L), 2);
    EXPECT_EQ(truncate(-0.99L), 0);
    EXPECT_EQ(truncate(0.99L), 0);
}

TEST(Numerics, TruncationOutOfRangeGivesTheIndefiniteInteger)
{
    constexpr auto indefinite = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(truncate(1e30L), indefinite);
    EXPECT_EQ(truncate(-1e30L), indefinite);
    EXPECT_EQ(truncate(std::numeric_limits<Real>::quiet_NaN()), indefinite);
    EXPECT_EQ(truncate(std::numeric_limits<Real>::infinity()), indefinite);
    EXPECT_EQ(truncate(-9223372036854775808.0L), indefinite);
    EXPECT_EQ(truncate(9223372036854775807.0L), 9223372036854775807LL);
}

TEST(Numerics, RoundingTiesGoToTheEvenNeighbour)
{
    EXPECT_EQ(round_half_even(0.5L), 0);
    EXPECT_EQ(round_half_even(1.5L), 2);
    EXPECT_EQ(round_half_even(2.5L), 2);
    EXPECT_EQ(round_half_even(-1.5L), -2);
    EXPECT_EQ(round_half_even(-2.5L), -2);
    EXPECT_EQ(round_half_even(2.6L), 3);
}

TEST(Numerics, FractionOfThirdsGivesTheLatticeStagger)
{
    EXPECT_EQ(truncate(fraction(16.0L / 3) * 50), 16);
    EXPECT_EQ(truncate(fraction(17.0L / 3) * 50), 33);
    EXPECT_EQ(fraction(-2.75L), -0.75L);
}

TEST(Numerics, SignOfIntegersAndReals)
{
    EXPECT_EQ(sign_of(std::int64_t{-7}), -1);
    EXPECT_EQ(sign_of(std::int64_t{0}), 0);
    EXPECT_EQ(sign_of(std::int64_t{3}), 1);
    EXPECT_EQ(sign_of(-0.0L), 0);
    EXPECT_EQ(sign_of(0.0L), 0);
    EXPECT_EQ(sign_of(-1e-300L), -1);
    // Rounded to a double first: what a double cannot hold counts as zero.
    EXPECT_EQ(sign_of(1e-4000L), 0);
    EXPECT_EQ(sign_of(2.5L), 1);
}

TEST(Numerics, ThirtyTwoBitArithmeticWrapsAround)
{
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    constexpr auto min = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(add32(max, 1), min);
    EXPECT_EQ(sub32(min, 1), max);
    EXPECT_EQ(add32(10, std::int64_t{0x100000005}), 15);  // only the low 32 bits count
    EXPECT_EQ(mul32(65536, 65536), 0);
    EXPECT_EQ(add32(-3, -4), -7);
}

TEST(RandomSource, SequenceFromSeedZero)
{
    World world{};
    const int expected[] = {0, 0, 2, 0, 0, 2, 0, 0, 1, 1};
    for (int value : expected)
        EXPECT_EQ(random_below(world, 3), value);

    world.rand_seed = 0;
    EXPECT_EQ(random_below(world, 909), 0);
    EXPECT_EQ(random_below(world, 509), 15);
}

TEST(RandomSource, StaysBelowItsBoundAndAdvancesEvenForOne)
{
    World world{};
    for (int n = 0; n < 1000; ++n)
        EXPECT_EQ(random_below(world, 1), 0);
    EXPECT_NE(world.rand_seed, 0u);

    world.rand_seed = 0xFFFFFFFFu;
    for (int n = 0; n < 10000; ++n) {
        const auto value = random_below(world, 909);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 909);
    }
}

} // namespace
} // namespace kondrela
