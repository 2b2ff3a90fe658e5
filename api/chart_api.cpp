// measure_api.h: the charts' rules, for the page's SVG charts.

#include "measure_api.h"
#include "module_sweep.h"

#include "chart_rules.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// More than an axis ever has: round_tick_interval() keeps to about eight.
std::array<double, 32> tick_values{};

// Each channel must lie in 0 to 255, or it would spill into its neighbour: 255, 128, 0 gives
// 0xFF8000.
std::int32_t packed(kondrela::Rgb colour)
{
    return colour.red << 16 | colour.green << 8 | colour.blue;
}

// Worked out from the sweep's book at each call, so the low and high ends fetched by two calls
// belong together only if the book did not change between them.
kondrela::AxisRange voltage_axis()
{
    return kondrela::voltage_axis(module_sweep_book().settings().voltages);
}

kondrela::AxisRange current_axis()
{
    return kondrela::current_axis(module_sweep_book().finished_summaries());
}

} // namespace

extern "C" {

std::int32_t kondrela_chart_ticks(double low, double high)
{
    // The vector ends with this call, so its values are copied to the static array the page reads
    // afterwards. Should there be more than 32, the first 32 are kept and the count returned says
    // 32.
    const std::vector<double> ticks = kondrela::round_ticks({low, high});
    const std::size_t count = std::min(ticks.size(), tick_values.size());
    std::copy_n(ticks.begin(), count, tick_values.begin());
    return static_cast<std::int32_t>(count);
}

const double* kondrela_chart_tick_values() { return tick_values.data(); }

std::int32_t kondrela_chart_speed_colour(std::int32_t speed) { return packed(kondrela::speed_colour(speed)); }

std::int32_t kondrela_chart_live_colour(std::int32_t series)
{
    // Any series other than kApiLiveSliding gets the cumulative colour.
    return packed(series == kApiLiveSliding ? kondrela::LiveCurrentPlot::kSlidingColour
                                            : kondrela::LiveCurrentPlot::kCumulativeColour);
}

double kondrela_chart_voltage_low() { return voltage_axis().low; }
double kondrela_chart_voltage_high() { return voltage_axis().high; }
double kondrela_chart_cap_half_width() { return kondrela::error_cap_half_width(voltage_axis()); }
double kondrela_chart_current_low() { return current_axis().low; }
double kondrela_chart_current_high() { return current_axis().high; }
}
