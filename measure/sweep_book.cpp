/*
 * Keeps the state of a sweep by row and by setting, a setting being a block of neighbouring rows,
 * one per run. record() stores a result and, with the last run of a setting, closes it and appends
 * its summary; fail() bars an unfinished setting from further results, while those already in stay
 * counted and in the CSV. Finished and failed are both final. Nothing here locks, so calls from
 * several threads must be serialized by the caller.
 */
#include "sweep_book.h"

#include "sweep_csv.h"

#include <algorithm>

namespace kondrela {

SweepBook::SweepBook(const SweepSettings& settings)
    : settings_(settings)
    , rows_(sweep_rows(settings))
    , has_result_(rows_.size(), false)
{
    const std::size_t settings_count = setting_count();
    runs_done_.assign(settings_count, 0);
    states_.assign(settings_count, SettingState::open);
}

const SweepSettings& SweepBook::settings() const { return settings_; }
const std::vector<SweepRow>& SweepBook::rows() const { return rows_; }
std::int32_t SweepBook::runs() const { return settings_.runs; }

std::size_t SweepBook::setting_count() const
{
    return settings_.runs > 0 ? rows_.size() / static_cast<std::size_t>(settings_.runs) : 0;
}

std::uint64_t SweepBook::total_frames() const
{
    std::uint64_t total = 0;
    for (const SweepRow& row : rows_)
        total += static_cast<std::uint64_t>(frames_of_run(row.settings));
    return total;
}

std::size_t SweepBook::setting_of(std::size_t index) const
{
    // Runs are the innermost loop of sweep_rows(), so with 3 runs row 7 is run 1 of setting 2.
    // Callers check the index first, and a row can exist only if there is at least one run, so the
    // divisor is not zero.
    return index / static_cast<std::size_t>(settings_.runs);
}

std::optional<std::int32_t> SweepBook::record(std::size_t index, const RunResult& result)
{
    if (index >= rows_.size() || has_result_[index])
        return std::nullopt;
    const std::size_t setting = setting_of(index);
    if (states_[setting] == SettingState::failed)
        return std::nullopt;
    rows_[index].result = result;
    has_result_[index] = true;
    ++rows_done_;
    if (++runs_done_[setting] == settings_.runs) {
        states_[setting] = SettingState::finished;
        // summary() looks at has_result_, so the flag must be set before this; with this row
        // recorded the summary cannot be empty.
        finished_.push_back(*summary(setting));
    }
    return runs_done_[setting];
}

bool SweepBook::fail(std::size_t index)
{
    if (index >= rows_.size())
        return false;
    SettingState& state = states_[setting_of(index)];
    if (state == SettingState::finished)
        return false;
    // Several runs of one setting may fail, but the setting counts once.
    if (state == SettingState::open)
        ++failed_;
    state = SettingState::failed;
    return true;
}

SweepBook::SettingState SweepBook::state(std::size_t setting) const
{
    return setting < states_.size() ? states_[setting] : SettingState::open;
}

std::size_t SweepBook::rows_done() const { return rows_done_; }
std::size_t SweepBook::finished_settings() const { return finished_.size(); }
std::size_t SweepBook::failed_settings() const { return failed_; }
// Stays false once a setting has failed, since its missing runs are no longer recorded; true for a
// book without rows.
bool SweepBook::complete() const { return rows_done_ == rows_.size(); }

std::optional<SettingSummary> SweepBook::summary(std::size_t setting) const
{
    std::vector<SweepRow> done;
    const auto runs = static_cast<std::size_t>(std::max(settings_.runs, 0));
    for (std::size_t index = setting * runs; index < (setting + 1) * runs && index < rows_.size(); ++index)
        if (has_result_[index])
            done.push_back(rows_[index]);
    if (done.empty())
        return std::nullopt;
    // The rows of one block share voltage and speed, so summarize() returns a single entry for
    // them.
    return summarize(done).front();
}

const std::vector<SettingSummary>& SweepBook::finished_summaries() const { return finished_; }

std::vector<SweepRow> SweepBook::rows_done_in_order() const
{
    std::vector<SweepRow> done;
    done.reserve(rows_done_);
    for (std::size_t index = 0; index < rows_.size(); ++index)
        if (has_result_[index])
            done.push_back(rows_[index]);
    return done;
}

std::string SweepBook::csv() const
{
    return sweep_csv_text(rows_done_in_order());
}

} // namespace kondrela
