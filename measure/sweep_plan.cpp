/*
 * Lays out the runs of a sweep and condenses their results. sweep_rows() makes one row per
 * voltage, speed and run, in an order that other code relies on to find a setting from a row's
 * index. summarize() goes the other way: it groups rows by voltage and speed, wherever they stand,
 * and gives each group its mean rate and spread.
 */
#include "sweep_plan.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace kondrela {

std::vector<SweepRow> sweep_rows(const SweepSettings& settings)
{
    std::vector<SweepRow> rows;
    rows.reserve(settings.voltages.size() * settings.speeds.size()
                 * static_cast<std::size_t>(std::max(settings.runs, 0)));
    for (const std::int32_t voltage : settings.voltages) {
        for (const std::int32_t speed : settings.speeds) {
            // Runs must stay innermost, so that those of one setting are neighbours. With 2
            // voltages, 3 speeds and 4 runs, the last row is (1 * 3 + 2) * 4 + 3 = 23.
            for (std::int32_t run = 0; run < settings.runs; ++run) {
                SweepRow row;
                row.settings.voltage = voltage;
                row.settings.speed = speed;
                row.settings.warmup_seconds = settings.warmup_seconds;
                row.settings.measuring_seconds = settings.measuring_seconds;
                row.settings.seed = settings.seed + static_cast<std::uint32_t>(run);
                row.run = run;
                rows.push_back(row);
            }
        }
    }
    return rows;
}

namespace {

struct SettingRuns {
    std::int32_t voltage;
    std::int32_t speed;
    std::vector<double> rates;
};

// Needs at least one rate, or the mean would be 0 / 0; summarize() adds a rate to every group it
// creates.
SettingSummary summary_of(const SettingRuns& setting)
{
    SettingSummary summary;
    summary.voltage = setting.voltage;
    summary.speed = setting.speed;
    summary.runs = static_cast<std::int32_t>(setting.rates.size());
    const auto n = static_cast<double>(setting.rates.size());
    double sum = 0;
    for (const double rate : setting.rates)
        sum += rate;
    summary.mean = sum / n;
    // The sample deviation divides by n - 1, so a single run has none and keeps the defaults.
    // Rates 1, 2 and 3 give a mean of 2, squares of 2, a deviation of 1 and an error of 1 /
    // sqrt(3), about 0.58.
    if (setting.rates.size() > 1) {
        double squares = 0;
        for (const double rate : setting.rates)
            squares += (rate - summary.mean) * (rate - summary.mean);
        summary.standard_deviation = std::sqrt(squares / (n - 1));
        summary.standard_error = summary.standard_deviation / std::sqrt(n);
    }
    return summary;
}

} // namespace

std::vector<SettingSummary> summarize(const std::vector<SweepRow>& rows)
{
    // Settings in the order they first appear; a sweep has few of them.
    std::vector<SettingRuns> settings;
    for (const SweepRow& row : rows) {
        auto found = std::find_if(settings.begin(), settings.end(), [&](const SettingRuns& s) {
            return s.voltage == row.settings.voltage && s.speed == row.settings.speed;
        });
        // insert() may move the whole vector, so `found` takes the iterator it returns. Without
        // rows there are no groups, and the result is empty.
        if (found == settings.end())
            found = settings.insert(settings.end(), {row.settings.voltage, row.settings.speed, {}});
        found->rates.push_back(row.result.electrons_per_second);
    }
    std::vector<SettingSummary> summaries;
    summaries.reserve(settings.size());
    for (const SettingRuns& setting : settings)
        summaries.push_back(summary_of(setting));
    return summaries;
}

} // namespace kondrela
