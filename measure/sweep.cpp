/*
 * Runs the rows of a sweep in parallel. The constructor expands the settings into rows and starts
 * the workers, which draw row indices from one shared counter until it passes the end or a cancel
 * flag is seen. Finished rows are counted atomically, so another thread can poll the progress,
 * while the rows themselves are to be read after wait(). run_sweep() wraps this into one blocking
 * call.
 */
#include "sweep.h"

#include <algorithm>
#include <utility>

namespace kondrela {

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
    // Three rows and eight threads give three workers; no rows give none, and finished() is then
    // true at once.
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
        // A run without a result ends this worker and leaves the row uncounted, so finished()
        // stays false.
        if (!result)
            return;
        row.result = *result;
        // The release pairs with the acquire in finished_rows(): a thread that sees the new count
        // also sees the result stored above. The count rises before the callback runs, so
        // finished() can be true while a callback is still busy.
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
    // A cancel that comes after the last row has finished changes nothing here: the full rows are
    // still returned.
    if (!runner.finished())
        return {};
    return runner.rows();
}

} // namespace kondrela
