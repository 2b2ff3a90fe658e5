#include "sweep.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kondrela {

std::vector<SweepRow> sweep_rows(const SweepSettings& settings)
{
    std::vector<SweepRow> rows;
    rows.reserve(settings.voltages.size() * settings.speeds.size()
                 * static_cast<std::size_t>(std::max(settings.runs, 0)));
    for (const std::int32_t voltage : settings.voltages) {
        for (const std::int32_t speed : settings.speeds) {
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

SweepRunner::SweepRunner(SweepSettings settings, int threads, RowFinished on_row_finished,
                         const std::atomic<bool>* external_cancel)
    : settings_(std::move(settings))
    , on_row_finished_(std::move(on_row_finished))
    , external_cancel_(external_cancel)
    , rows_(sweep_rows(settings_))
{
    for (const SweepRow& row : rows_)
        total_frames_ += static_cast<std::uint64_t>(frames_of_run(row.settings));
    if (threads <= 0)
        threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const std::size_t count = std::min(static_cast<std::size_t>(threads), rows_.size());
    workers_.reserve(count);
    for (std::size_t n = 0; n < count; ++n)
        workers_.emplace_back([this] { work(); });
}

SweepRunner::~SweepRunner()
{
    cancel();
    wait();
}

// Takes the next row not yet taken until none is left; which worker runs a
// row changes nothing in its result, since every run starts from its own
// zeroed world and seed.
void SweepRunner::work()
{
    for (;;) {
        const std::size_t index = next_row_.fetch_add(1, std::memory_order_relaxed);
        if (index >= rows_.size() || cancelled())
            return;
        SweepRow& row = rows_[index];
        const auto result =
            detail::run_headless(row.settings, &cancel_, external_cancel_, &frames_run_);
        if (!result)
            return;
        row.result = *result;
        finished_rows_.fetch_add(1, std::memory_order_release);
        if (on_row_finished_)
            on_row_finished_(index, row);
    }
}

void SweepRunner::cancel()
{
    cancel_.store(true, std::memory_order_relaxed);
}

void SweepRunner::wait()
{
    for (std::thread& worker : workers_)
        if (worker.joinable())
            worker.join();
}

bool SweepRunner::cancelled() const
{
    return cancel_.load(std::memory_order_relaxed)
        || (external_cancel_ != nullptr && external_cancel_->load(std::memory_order_relaxed));
}

const std::vector<SweepRow>& SweepRunner::rows() const
{
    return rows_;
}

std::size_t SweepRunner::finished_rows() const
{
    return finished_rows_.load(std::memory_order_acquire);
}

std::uint64_t SweepRunner::frames_run() const
{
    return frames_run_.load(std::memory_order_relaxed);
}

std::uint64_t SweepRunner::total_frames() const
{
    return total_frames_;
}

bool SweepRunner::finished() const
{
    return finished_rows() == rows_.size();
}

std::vector<SweepRow> run_sweep(const SweepSettings& settings, int threads,
                                const std::atomic<bool>* cancel,
                                const SweepRunner::RowFinished& on_row_finished)
{
    SweepRunner runner(settings, threads, on_row_finished, cancel);
    runner.wait();
    if (!runner.finished())
        return {};
    return runner.rows();
}

namespace {

struct SettingRuns {
    std::int32_t voltage;
    std::int32_t speed;
    std::vector<double> rates;
};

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
