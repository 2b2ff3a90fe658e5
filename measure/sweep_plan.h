#pragma once
// What a characteristic measures: the grid of voltages and speeds, the runs
// of every setting in their fixed order, and the summary of a setting's runs.
// No threads: the sweep's workers (sweep.h) and the web page's share it.

#include "headless_run.h"

#include <cstdint>
#include <vector>

namespace kondrela {

struct SweepSettings {
    std::vector<std::int32_t> voltages;
    std::vector<std::int32_t> speeds{1};
    std::int32_t runs = 3;
    std::int32_t warmup_seconds = 2;
    std::int32_t measuring_seconds = 20;
    std::uint32_t seed = 1;
};

struct SweepRow {
    RunSettings settings;  // settings.seed is the sweep's seed + run
    std::int32_t run = 0;
    RunResult result;
};

// The rows of a sweep in their fixed order: voltage by voltage, within a
// voltage speed by speed, within a setting run by run; results still empty.
std::vector<SweepRow> sweep_rows(const SweepSettings& settings);

// Mean, sample standard deviation and standard error of the mean of the
// electrons per second over the runs of one setting.
struct SettingSummary {
    std::int32_t voltage = 0;
    std::int32_t speed = 0;
    std::int32_t runs = 0;
    double mean = 0;
    double standard_deviation = 0;  // 0 for a single run
    double standard_error = 0;
};

// One summary per setting present in the rows, in sweep order.
std::vector<SettingSummary> summarize(const std::vector<SweepRow>& rows);

} // namespace kondrela
