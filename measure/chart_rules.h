#pragma once
// How the measuring charts are laid out, for the desktop's Qt charts and the
// web page's SVG alike: value axes that read easily (ticks 1, 2 or 5 times a
// power of ten apart, on round values counted from 0), the live chart's
// axes, the characteristic's axes and error bars, and the series' colours.
// Plain C++: the toolkits only draw what these say.

#include "live_current_trace.h"
#include "sweep_plan.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace kondrela {

struct AxisRange {
    double low = 0;
    double high = 1;
    friend bool operator==(const AxisRange&, const AxisRange&) = default;
};

// At most about eight ticks over the span.
double round_tick_interval(double span);
// The ticks of an axis over `range`: multiples of its round interval.
std::vector<double> round_ticks(AxisRange range);
// low to high widened to the round values at or beyond them, so that the
// axis also ends on ticks.
AxisRange round_range(double low, double high);

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// One colour per speed setting (1 to 5), told apart also in grey print.
Rgb speed_colour(std::int32_t speed);

// ---- The characteristic: electrons per second against voltage

// The voltage axis spans the sweep's voltages with a margin on both sides
// that keeps the end points and their bars off the frame; 0 to 100 V
// before there are any. Its ends need not be round; its ticks are.
AxisRange voltage_axis(const std::vector<std::int32_t>& voltages);
// Half the width of an error bar's caps, in volts.
double error_cap_half_width(AxisRange voltage_axis);
// From 0 (or below the lowest bar, when the current runs backwards) to a
// little above the highest bar; 0 to 1 before there are any points.
AxisRange current_axis(const std::vector<SettingSummary>& points);

// ---- The live chart: the measurement's current as it develops

// The points the live chart shows (the last two minutes of the trace) and
// its axes. A clock that went back starts the chart anew, as it does the
// trace.
class LiveCurrentPlot {
public:
    static constexpr double kSpan = 120;         // seconds of measurement shown
    static constexpr double kShortestSpan = 10;  // the time axis never shows less
    // The two series' colours: over the last seconds and since the start.
    static constexpr Rgb kSlidingColour{214, 39, 40};
    static constexpr Rgb kCumulativeColour{31, 119, 180};

    void clear();
    void add(const LiveCurrentTrace::Point& point);

    const std::deque<LiveCurrentTrace::Point>& points() const;
    // Ends on round values; moves on with the measurement.
    AxisRange time_axis() const;
    // Rescaled only when the points leave it or use little of it, so that
    // it does not twitch at every sample.
    AxisRange rate_axis() const;

private:
    std::deque<LiveCurrentTrace::Point> points_;
    std::optional<AxisRange> rate_axis_;
};

} // namespace kondrela
