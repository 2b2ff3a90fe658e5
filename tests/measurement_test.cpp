/*
 * Checks the measuring side of the simulation: a clock that runs with the circuit closed, the
 * controls that close the circuit or clear the count and the time, and the texts for count, rate
 * and time. Apart from the plain number formats, each test takes its own world from make_world,
 * sets fields directly, calls the functions under test and reads the same world back. The readout
 * cases build up the elapsed time with clock_tick instead of assigning it, because the rounding
 * gathered tick by tick decides some of the cut results.
 */
#include "measurement.h"
#include "worlds.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace kondrela {
namespace {

using testing::make_world;

TEST(Clock, RunsOnlyWhileTheCircuitIsClosed)
{
    auto world = make_world();
    clock_tick(*world);
    EXPECT_EQ(world->elapsed, 0);
    world->circuit_closed = 1;
    clock_tick(*world);
    clock_tick(*world);
    // The expected value repeats the rounding of two ticks: 0.1L is stored as a double, widened to
    // Real, increased by 0.1L and rounded to a double again. The comparison is exact, so another
    // order of rounding may break it.
    EXPECT_EQ(world->elapsed, static_cast<double>(static_cast<Real>(static_cast<double>(0.1L)) + 0.1L));
}

TEST(ReadoutStep, TickedBoxClosesTheCircuitUntickedClearsTheMeasurement)
{
    auto world = make_world();
    world->passed = 12;
    world->elapsed = 3.5;
    // Ticking keeps the 12 and the 3.5, so a measurement carries on from where it stood.
    EXPECT_TRUE(readout_step(*world, true));
    EXPECT_EQ(world->circuit_closed, 1);
    EXPECT_EQ(world->passed, 12);
    EXPECT_EQ(world->elapsed, 3.5);

    EXPECT_FALSE(readout_step(*world, false));
    EXPECT_EQ(world->circuit_closed, 1) << "unticking does not open the circuit";
    EXPECT_EQ(world->passed, 0);
    EXPECT_EQ(world->elapsed, 0);
}

TEST(Voltage, ClosesTheCircuitAboveZeroAndRestartsTheMeasurement)
{
    auto world = make_world();
    // The count and the time start away from zero so that clearing them shows.
    world->passed = -4;
    world->elapsed = 2;
    apply_voltage(*world, 1);
    EXPECT_EQ(world->voltage, 1);
    EXPECT_EQ(world->circuit_closed, 1);
    EXPECT_EQ(world->passed, 0);
    EXPECT_EQ(world->elapsed, 0);
    apply_voltage(*world, 0);
    EXPECT_EQ(world->circuit_closed, 0);
}

TEST(Reset, ClearsTheMeasurementOnly)
{
    auto world = make_world();
    world->circuit_closed = 1;
    world->passed = 30;
    world->elapsed = 9.9;
    reset_measurement(*world);
    EXPECT_EQ(world->passed, 0);
    EXPECT_EQ(world->elapsed, 0);
    EXPECT_EQ(world->circuit_closed, 1);
}

TEST(ReadoutTexts, Examples)
{
    struct Case {
        std::int64_t passed;
        int ticks;  // of the clock, with the circuit closed
        const char* separator;
        const char* passed_text;
        const char* rate_text;
        const char* time_text;
    };
    // The rate is the count divided by the time, cut toward zero: -7 in 2 seconds is -3.5 and
    // shows as -3, and 1000 in 12.3 shows as 81. The separator may be longer than one byte; the
    // literal is split before the 3 because a hex escape would otherwise take that digit in.
    const Case cases[] = {
        {0, 0, ",", "0", "0", "0"},
        {2, 0, ",", "2", "2", "0"},  // no tick yet: the rate is the count itself
        {-7, 20, ",", "-7", "-3", "2"},
        {7, 20, ".", "7", "3", "2"},
        // The tick's tenth is a little more than 0.1, so the quotient falls
        // just short of 50 and is cut to 49.
        {5, 1, ",", "5", "49", "0,1"},
        {5, 1, ".", "5", "49", "0.1"},
        {10, 10, ",", "10", "10", "1"},
        {1000, 123, ",", "1000", "81", "12,3"},
        {-1000, 123, "\xd9\xab", "-1000", "-81", "12\xd9\xab" "3"},
        {123456, 36000, ",", "123456", "34", "3600"},
    };
    for (const auto& c : cases) {
        auto world = make_world();
        world->circuit_closed = 1;
        for (int tick = 0; tick < c.ticks; ++tick)
            clock_tick(*world);
        world->passed = c.passed;
        const Readouts texts = readouts(*world, c.separator);
        EXPECT_EQ(texts.passed, c.passed_text);
        EXPECT_EQ(texts.rate, c.rate_text) << c.passed << " in " << c.ticks << " ticks";
        EXPECT_EQ(texts.time, c.time_text) << c.ticks << " ticks";
    }
}

TEST(ReadoutTexts, IntegerAndNumberForms)
{
    EXPECT_EQ(integer_text(0), "0");
    // The smallest 64-bit integer has no positive counterpart, so forming its text by plain
    // negation would overflow. It is written as a subtraction because 9223372036854775808 does not
    // fit a long long literal.
    EXPECT_EQ(integer_text(-9223372036854775807LL - 1), "-9223372036854775808");
    EXPECT_EQ(integer_text(1234567), "1234567");

    EXPECT_EQ(number_text(0, ","), "0");
    EXPECT_EQ(number_text(12.0, ","), "12");
    EXPECT_EQ(number_text(12.3, ","), "12,3");
    EXPECT_EQ(number_text(-0.25, "."), "-0.25");
    EXPECT_EQ(number_text(0.001, "."), "0.001");
    EXPECT_EQ(number_text(1e20, "."), "100000000000000000000");
    // Fifteen significant digits are kept, the last one rounded, and a whole number such as 12.0
    // gets no separator.
    EXPECT_EQ(number_text(2.0 / 3.0, "."), "0.666666666666667");
    EXPECT_EQ(number_text(123456789.1, ","), "123456789,1");

    // The extremes of a double still fit whole: 309 digits, and 323 zeros
    // after the separator before the first digit.
    const std::string largest = number_text(std::numeric_limits<double>::max(), ".");
    EXPECT_EQ(largest.size(), 309u);
    EXPECT_EQ(largest.substr(0, 15), "179769313486232");
    const std::string smallest = number_text(-std::numeric_limits<double>::denorm_min(), "\xd9\xab");
    EXPECT_EQ(smallest, "-0\xd9\xab" + std::string(323, '0') + "494065645841247");
}

} // namespace
} // namespace kondrela
