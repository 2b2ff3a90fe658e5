// measure_api.h: the live current of the page's own measurement and the
// chart that shows it.

#include "measure_api.h"

#include "api_live.h"

#include "live_current.h"

#include <cstddef>

// Created at the first call and kept until the program ends, so other files may call this without
// depending on the order in which static objects are set up.
kondrela::LiveCurrent& api_live()
{
    static kondrela::LiveCurrent the_live;
    return the_live;
}

namespace {

kondrela::LiveCurrent& live() { return api_live(); }

// A point of the chart; an empty one for no such point.
kondrela::LiveCurrentTrace::Point point_of(std::int32_t point)
{
    const auto& points = live().plot().points();
    // The sign is tested before the cast, since -1 as a size_t would be a huge number. The page
    // may thus ask for any index, even one that has just gone out of range.
    if (point < 0 || static_cast<std::size_t>(point) >= points.size())
        return {};
    return points[static_cast<std::size_t>(point)];
}

// An empty trace has no last point to read, so a value-initialized one stands in for it.
kondrela::LiveCurrentTrace::Point last()
{
    return live().trace().empty() ? kondrela::LiveCurrentTrace::Point{} : live().trace().last();
}

} // namespace

extern "C" {

// The C codes are the samples' own values, so a sample is answered by a cast.
using Sampled = kondrela::LiveCurrent::Sampled;
// Renumbering either enum stops the build here, where the cast in kondrela_live_sample would
// otherwise hand the page a wrong code.
static_assert(static_cast<std::int32_t>(Sampled::idle) == kApiLiveIdle);
static_assert(static_cast<std::int32_t>(Sampled::unchanged) == kApiLiveUnchanged);
static_assert(static_cast<std::int32_t>(Sampled::started) == kApiLiveStarted);
static_assert(static_cast<std::int32_t>(Sampled::added) == kApiLiveAdded);

std::int32_t kondrela_live_sample(std::int32_t measuring, double seconds, double passed)
{
    // The count crosses as a double, which holds whole numbers exactly up to 2^53; the cast drops
    // any fraction.
    return static_cast<std::int32_t>(live().sample(measuring != 0, seconds, static_cast<std::int64_t>(passed)));
}

void kondrela_live_clear()
{
    live().restart();
}

double kondrela_live_window_seconds() { return live().trace().window_seconds(); }
std::int32_t kondrela_live_sample_interval_ms() { return kondrela::kLiveSampleIntervalMs; }
// These three each look up the trace's last point anew, so read them with no sample in between to
// get one point's values.
double kondrela_live_seconds() { return last().seconds; }
double kondrela_live_cumulative() { return last().cumulative; }
double kondrela_live_sliding() { return last().sliding; }

// Indices count the plot's points, not the trace's; ask for the count again after a sample.
std::int32_t kondrela_live_point_count() { return static_cast<std::int32_t>(live().plot().points().size()); }
double kondrela_live_point_seconds(std::int32_t point) { return point_of(point).seconds; }
double kondrela_live_point_cumulative(std::int32_t point) { return point_of(point).cumulative; }
double kondrela_live_point_sliding(std::int32_t point) { return point_of(point).sliding; }
double kondrela_live_time_low() { return live().plot().time_axis().low; }
double kondrela_live_time_high() { return live().plot().time_axis().high; }
double kondrela_live_rate_low() { return live().plot().rate_axis().low; }
double kondrela_live_rate_high() { return live().plot().rate_axis().high; }
}
