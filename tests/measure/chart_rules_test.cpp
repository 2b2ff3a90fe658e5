// The charts' rules both front-ends draw by: round tick intervals, axes
// widened to round values (the live chart's time axis among them), the
// characteristic's axes and the speeds' colours, and the live chart's
// points and axes as a measurement goes on.

#include "chart_rules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kondrela {
namespace {

TEST(ChartRules, TickIntervalsAreOneTwoOrFiveTimesAPowerOfTen)
{
    const struct {
        double span;
        double interval;
    } cases[] = {
        {100, 20}, {10, 2}, {8, 1}, {1, 0.2}, {0.6, 0.1}, {120, 20}, {357.6, 50}, {4000, 500},
        {0, 2e-10},   // no span at all still gets ticks apart
        {-5, 2e-10},  // nor does a range upside down
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(round_tick_interval(c.span), c.interval) << "span " << c.span;
}

TEST(ChartRules, RangesWidenToRoundValuesAndTicksStandOnThem)
{
    const struct {
        const char* what;
        double low;
        double high;
        AxisRange range;
        std::vector<double> ticks;
    } cases[] = {
        {"an empty live chart", 0, 10, {0, 10}, {0, 2, 4, 6, 8, 10}},
        {"the time axis at 130.25 s, two minutes shown", 10.25, 130.25, {0, 140}, {0, 20, 40, 60, 80, 100, 120, 140}},
        {"the time axis at 3.5 s", 0, 10, {0, 10}, {0, 2, 4, 6, 8, 10}},
        {"a current that runs backwards", -12, 345.6, {-50, 350}, {-50, 0, 50, 100, 150, 200, 250, 300, 350}},
        // 0.3 / 0.1 and 0.9 / 0.1 miss 3 and 9 by a rounding error.
        {"ends on decimal ticks already", 0.3, 0.9, {0.3, 0.9}, {0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9}},
        {"a round value inside one step", 7, 7.5, {7, 7.5}, {7, 7.1, 7.2, 7.3, 7.4, 7.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const AxisRange range = round_range(c.low, c.high);
        EXPECT_NEAR(range.low, c.range.low, 1e-12);
        EXPECT_NEAR(range.high, c.range.high, 1e-12);
        const std::vector<double> ticks = round_ticks(range);
        ASSERT_EQ(ticks.size(), c.ticks.size());
        for (std::size_t n = 0; n < ticks.size(); ++n)
            EXPECT_NEAR(ticks[n], c.ticks[n], 1e-12) << "tick " << n;
    }
}

TEST(ChartRules, TicksOfAnAxisWhoseEndsAreNotRound)
{
    // The characteristic's voltage axis of 0, 50 and 100 V, with its margins.
    const std::vector<double> voltage_ticks = round_ticks({-4, 104});
    EXPECT_EQ(voltage_ticks, (std::vector<double>{0, 20, 40, 60, 80, 100}));
    EXPECT_FALSE(std::signbit(voltage_ticks.front()));  // labelled 0, not -0
    // A span far too small for its values to step through ends all the same.
    EXPECT_LE(round_ticks({1e15, 1e15}).size(), 32u);
    EXPECT_TRUE(round_ticks({std::nan(""), 1}).empty());
}

TEST(ChartRules, CharacteristicAxesTakeInEveryPointAndBar)
{
    const struct {
        const char* what;
        std::vector<std::int32_t> voltages;
        AxisRange axis;
        double cap;
    } voltages[] = {
        {"no sweep yet", {}, {0, 100}, 1},
        {"0, 50 and 100 V", {100, 0, 50}, {-4, 104}, 1.08},
        {"one voltage", {40}, {39, 41}, 0.02},
        {"a short span keeps a margin of 1 V", {10, 20}, {9, 21}, 0.12},
    };
    for (const auto& c : voltages) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(voltage_axis(c.voltages), c.axis);
        EXPECT_DOUBLE_EQ(error_cap_half_width(c.axis), c.cap);
    }

    auto point = [](double mean, double error) {
        SettingSummary summary;
        summary.mean = mean;
        summary.standard_error = error;
        return summary;
    };
    const struct {
        const char* what;
        std::vector<SettingSummary> points;
        AxisRange axis;
    } currents[] = {
        {"no points yet", {}, {0, 1}},
        {"from 0 to above the highest bar", {point(100, 4), point(50, 0)}, {0, 104 * 1.04}},
        {"below the lowest bar when the current runs backwards", {point(-10, 2)}, {-12.48, 0.48}},
        {"points at nothing", {point(0, 0)}, {0, 1.04}},
    };
    for (const auto& c : currents) {
        SCOPED_TRACE(c.what);
        const AxisRange axis = current_axis(c.points);
        EXPECT_NEAR(axis.low, c.axis.low, 1e-12);
        EXPECT_NEAR(axis.high, c.axis.high, 1e-12);
    }
}

TEST(ChartRules, EverySpeedHasItsColourAndOthersTakeTheNearest)
{
    EXPECT_EQ(speed_colour(1), (Rgb{31, 119, 180}));
    EXPECT_EQ(speed_colour(2), (Rgb{214, 39, 40}));
    EXPECT_EQ(speed_colour(3), (Rgb{44, 160, 44}));
    EXPECT_EQ(speed_colour(4), (Rgb{148, 103, 189}));
    EXPECT_EQ(speed_colour(5), (Rgb{0, 0, 0}));
    EXPECT_EQ(speed_colour(0), speed_colour(1));
    EXPECT_EQ(speed_colour(9), speed_colour(5));
}

// One measurement sampled in turn; each step states what the chart then shows.
TEST(LiveCurrentPlot, ShowsTheLastTwoMinutesOnAxesThatKeepStill)
{
    const struct {
        LiveCurrentTrace::Point point;
        std::size_t shown;
        AxisRange time;
        AxisRange rate;
    } steps[] = {
        {{1, 20, 20}, 1, {0, 10}, {0, 25}},      // fitted to the first point, 20 % above it
        {{2, 22, 23}, 2, {0, 10}, {0, 25}},      // still inside: the axis keeps still
        {{3, 10, 11}, 3, {0, 10}, {0, 25}},
        {{10.2, 9, 9}, 4, {0, 12}, {0, 25}},     // the time axis grows, ending on a tick
        {{130.25, 5, 5}, 1, {0, 140}, {0, 6}},   // older than two minutes: gone; little used: fitted again
        {{131, 30, 40}, 2, {0, 140}, {0, 50}},   // above the axis: fitted again
        {{0.5, -2, -3}, 1, {0, 10}, {-4, 2}},    // the clock went back: a new measurement
    };
    LiveCurrentPlot plot;
    EXPECT_EQ(plot.time_axis(), (AxisRange{0, 10}));
    EXPECT_EQ(plot.rate_axis(), (AxisRange{0, 10}));
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << "at " << step.point.seconds << " s");
        plot.add(step.point);
        EXPECT_EQ(plot.points().size(), step.shown);
        EXPECT_EQ(plot.points().back().seconds, step.point.seconds);
        EXPECT_EQ(plot.time_axis(), step.time);
        EXPECT_EQ(plot.rate_axis(), step.rate);
    }
    plot.clear();
    EXPECT_TRUE(plot.points().empty());
    EXPECT_EQ(plot.rate_axis(), (AxisRange{0, 10}));
}

} // namespace
} // namespace kondrela
