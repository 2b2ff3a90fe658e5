/*
 * Picks round steps for chart axes, derives axis ranges from sweep results, and keeps the points
 * of the live chart. round_tick_interval() gives the step in which both round_ticks() and
 * round_range() count. The live plot changes only in clear() and add(), which drops old points and
 * rescales the rate axis; time_axis() and rate_axis() just read that state.
 */
#include "chart_rules.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kondrela {

double round_tick_interval(double span)
{
    // The floor of 1e-9 keeps the logarithm finite for an empty or reversed span.
    const double rough = std::max(span, 1e-9) / 8;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    // The first round step at or above an eighth of the span wins: a span of 100 gives rough 12.5
    // and power 10, so 10 is too small and 20 is taken. A span of 60 gives 7.5, beyond 5, and
    // falls through to 10.
    for (const double factor : {1.0, 2.0, 5.0})
        if (factor * power >= rough)
            return factor * power;
    return 10 * power;
}

std::vector<double> round_ticks(AxisRange range)
{
    const double interval = round_tick_interval(range.high - range.low);
    // A hair of slack, so that an end the arithmetic missed by a rounding
    // error still gets its tick.
    const double slack = 1e-9 * interval;
    // A span too small for the size of its values to count in steps would
    // never end.
    constexpr std::size_t kMostTicks = 32;
    std::vector<double> ticks;
    for (double k = std::ceil((range.low - slack) / interval);
         k * interval <= range.high + slack && ticks.size() < kMostTicks; ++k)
        ticks.push_back(k * interval + 0.0);  // 0, not -0, which would be labelled "-0"
    return ticks;
}

AxisRange round_range(double low, double high)
{
    const double interval = round_tick_interval(high - low);
    // An end already on a tick, but for a rounding error, stays there.
    constexpr double kSlack = 1e-9;
    // For 3 to 47 the interval is 10, which gives 0 to 50. The range is at least one interval
    // long, even when low equals high.
    const double round_low = std::floor(low / interval + kSlack) * interval;
    return {round_low, std::max(round_low + interval, std::ceil(high / interval - kSlack) * interval)};
}

Rgb speed_colour(std::int32_t speed)
{
    static constexpr std::array<Rgb, 5> kColours{
        Rgb{31, 119, 180}, Rgb{214, 39, 40}, Rgb{44, 160, 44}, Rgb{148, 103, 189}, Rgb{0, 0, 0}};
    // Speeds outside 1 to 5 take the nearest end's colour instead of reading past the table.
    return kColours[static_cast<std::size_t>(std::clamp(speed, 1, 5) - 1)];
}

AxisRange voltage_axis(const std::vector<std::int32_t>& voltages)
{
    if (voltages.empty())
        return {0, 100};
    const auto [lowest, highest] = std::minmax_element(voltages.begin(), voltages.end());
    // 0 to 100 V gets a margin of 4 V; a single voltage gets 1 V, so the axis never has zero
    // length.
    const double margin = std::max(1.0, (*highest - *lowest) / 25.0);
    return {*lowest - margin, *highest + margin};
}

double error_cap_half_width(AxisRange voltage_axis)
{
    return (voltage_axis.high - voltage_axis.low) / 100.0;
}

AxisRange current_axis(const std::vector<SettingSummary>& points)
{
    if (points.empty())
        return {0, 1};
    // Both ends start at 0, which keeps 0 on the axis whatever the points are.
    double lowest = 0;
    double highest = 0;
    for (const SettingSummary& point : points) {
        lowest = std::min(lowest, point.mean - point.standard_error);
        highest = std::max(highest, point.mean + point.standard_error);
    }
    if (highest - lowest <= 0)
        highest = lowest + 1;
    const double margin = (highest - lowest) * 0.04;
    return {lowest < 0 ? lowest - margin : 0, highest + margin};
}

void LiveCurrentPlot::clear()
{
    points_.clear();
    rate_axis_.reset();
}

void LiveCurrentPlot::add(const LiveCurrentTrace::Point& point)
{
    if (!points_.empty() && point.seconds < points_.back().seconds)
        clear();
    points_.push_back(point);
    const double from = std::max(0.0, point.seconds - kSpan);
    // The point just added is never older than `from`, so the loop stops before the deque is
    // empty.
    while (points_.front().seconds < from)
        points_.pop_front();

    double low = 0;
    double high = 1;
    for (const LiveCurrentTrace::Point& p : points_) {
        low = std::min({low, p.cumulative, p.sliding});
        high = std::max({high, p.cumulative, p.sliding});
    }
    // A highest rate of 50 gives an axis of 0 to 60, which then stays until a rate passes 60 or
    // the highest shown falls below 30.
    if (!rate_axis_ || low < rate_axis_->low || high > rate_axis_->high || high < 0.5 * rate_axis_->high)
        rate_axis_ = round_range(low < 0 ? low * 1.2 : 0, high * 1.2);
}

const std::deque<LiveCurrentTrace::Point>& LiveCurrentPlot::points() const
{
    return points_;
}

AxisRange LiveCurrentPlot::time_axis() const
{
    const double newest = points_.empty() ? 0 : points_.back().seconds;
    return round_range(std::max(0.0, newest - kSpan), std::max(kShortestSpan, newest));
}

AxisRange LiveCurrentPlot::rate_axis() const
{
    return rate_axis_.value_or(AxisRange{0, 10});
}

} // namespace kondrela
