/*
 * Checks the arithmetic under the simulation: cutting and rounding Real values to integers,
 * fractions, signs, wrapping 32-bit operations and the random source whose state lives in World.
 * Fixed examples pin down ties, limits and values that do not fit. Truncation is also compared
 * with cut_by_the_unit over bit patterns that from_fields puts together, which reaches encodings
 * ordinary calculation does not produce.
 */
#include "numerics.h"
#include "world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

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
    // Here the smallest integer is the true result, not a sign of failure, so a caller cannot tell
    // the two apart from the value alone.
    EXPECT_EQ(truncate(-9223372036854775808.0L), indefinite);
    // The largest 64-bit integer needs 63 bits and is therefore exact in the 64-bit significand of
    // the extended format.
    EXPECT_EQ(truncate(9223372036854775807.0L), 9223372036854775807LL);
}

// What the x87 unit's own cut gives: round toward zero, then the integer
// store, which answers the indefinite integer for whatever does not fit.
std::int64_t cut_by_the_unit(Real value)
{
    const Real whole = std::trunc(value);
    // The test is written as a negation so that NaN, which fails every ordered comparison, also
    // takes this branch. The upper bound is exclusive because 2^63 itself does not fit; converting
    // such a value would be undefined.
    if (!(whole >= -9223372036854775808.0L && whole < 9223372036854775808.0L))
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(whole);
}

Real from_fields(bool negative, int biased_exponent, std::uint64_t significand)
{
    // The significand fills bytes 0 to 7, and the sign and exponent bytes 8 and 9, as the
    // little-endian extended format stores them. Real may be larger than these ten bytes, so the
    // rest is zeroed.
    unsigned char bytes[sizeof(Real)] = {};
    const auto sign_and_exponent = static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased_exponent);
    std::memcpy(bytes, &significand, sizeof significand);
    std::memcpy(bytes + sizeof significand, &sign_and_exponent, sizeof sign_and_exponent);
    Real value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

#if defined(__x86_64__) || defined(__i386__)
// Truncation reads the extended format's fields itself; it must agree with
// the unit on every encoding, the ones arithmetic never makes included.
TEST(Numerics, TruncationAgreesWithTheUnitOnEveryKindOfEncoding)
{
    constexpr std::uint64_t integer_bit = std::uint64_t{1} << 63;
    std::mt19937_64 bits(20261216);
    for (const bool negative : {false, true}) {
        // Every exponent from below one to beyond the integers, and the
        // zero and all-ones exponent fields.
        std::vector<int> exponents = {0, 1, 0x7ffe, 0x7fff};
        // 16383 is the exponent bias, so this runs from 2^-3 to 2^66 and crosses 2^63, where
        // results stop fitting.
        for (int exponent = 16383 - 3; exponent <= 16383 + 66; ++exponent)
            exponents.push_back(exponent);
        for (const int exponent : exponents) {
            // These are the edge patterns: all bits clear, the integer bit alone, all bits set,
            // all but the integer bit, and the lowest bit alone.
            std::vector<std::uint64_t> significands = {0, integer_bit, ~std::uint64_t{0}, integer_bit - 1, 1};
            for (int k = 0; k < 2000; ++k) {
                const std::uint64_t random = bits();
                significands.push_back(random | integer_bit);
                significands.push_back(random & ~integer_bit);  // denormal, or invalid above exponent 0
            }
            for (const std::uint64_t significand : significands) {
                const Real value = from_fields(negative, exponent, significand);
                ASSERT_EQ(truncate(value), cut_by_the_unit(value))
                    << "sign " << negative << ", exponent field " << exponent << ", significand " << std::hex
                    << significand;
            }
        }
    }
}
#endif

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
    // 16/3 leaves a third, and 50 thirds are 16.67, cut to 16; 17/3 leaves two thirds, giving
    // 33.3, cut to 33. A negative value keeps its sign in the fraction.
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
    // 0x100000005 is 2^32 + 5, so the addition sees only the 5. In the same way 65536 * 65536 is
    // 2^32 and leaves 0.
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

    // Setting the state back starts the sequence again; both bounds then draw from that one
    // sequence in turn.
    world.random_state = 0;
    EXPECT_EQ(random_below(world, 909), 0);
    EXPECT_EQ(random_below(world, 509), 15);
}

TEST(RandomSource, StaysBelowItsBoundAndAdvancesEvenForOne)
{
    World world{};
    for (int n = 0; n < 1000; ++n)
        EXPECT_EQ(random_below(world, 1), 0);
    // The result for a bound of 1 can only be 0, but the draw must still move the state on, or all
    // later numbers would shift.
    EXPECT_NE(world.random_state, 0u);

    // Starting with all 32 bits set guards against a state taken as signed, which could yield
    // negative results.
    world.random_state = 0xFFFFFFFFu;
    for (int n = 0; n < 10000; ++n) {
        const auto value = random_below(world, 909);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 909);
    }
}

} // namespace
} // namespace kondrela
