#pragma once
// The book of one sweep, as its rows come in from the workers in any order:
// every row in sweep_rows() order with its result once it has one, which
// settings have all their runs (and which failed), the summaries of the
// finished settings in the order they finished, and the CSV of the rows with
// results. The measuring window and the web page keep their sweeps in it.

#include "sweep_plan.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kondrela {

class SweepBook {
public:
    enum class SettingState { open, finished, failed };

    SweepBook() = default;
    explicit SweepBook(const SweepSettings& settings);

    const SweepSettings& settings() const;
    const std::vector<SweepRow>& rows() const;
    std::int32_t runs() const;
    std::size_t setting_count() const;
    std::uint64_t total_frames() const;

    // The result of row `index`, which comes in once. Returns the runs of
    // its setting that have their results now; nothing for no such row, or
    // for a row that already has its result or whose setting failed.
    std::optional<std::int32_t> record(std::size_t index, const RunResult& result);
    // The run of row `index` could not be measured: its setting cannot
    // finish. False for no such row or a setting already finished.
    bool fail(std::size_t index);

    SettingState state(std::size_t setting) const;
    std::size_t rows_done() const;
    std::size_t finished_settings() const;
    std::size_t failed_settings() const;
    // Every row has its result.
    bool complete() const;

    // Over the runs of a setting that have their results so far; nothing
    // when none has.
    std::optional<SettingSummary> summary(std::size_t setting) const;
    // One per finished setting, in the order they finished.
    const std::vector<SettingSummary>& finished_summaries() const;
    // The rows with their results, in sweep order.
    std::vector<SweepRow> rows_done_in_order() const;
    // Those rows as a CSV file's text, exactly as write_sweep_csv() writes it.
    std::string csv() const;

private:
    std::size_t setting_of(std::size_t index) const;

    SweepSettings settings_;
    std::vector<SweepRow> rows_;
    std::vector<bool> has_result_;
    std::vector<std::int32_t> runs_done_;  // per setting
    std::vector<SettingState> states_;     // per setting
    std::vector<SettingSummary> finished_;
    std::size_t rows_done_ = 0;
    std::size_t failed_ = 0;
};

} // namespace kondrela
