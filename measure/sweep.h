#pragma once
// A characteristic: runs over a grid of voltages and speeds, several runs at
// every setting, on a pool of worker threads. Run r of every setting starts
// from seed + r, so the settings share their starting configurations, and the
// results do not depend on the number of threads.

#include "sweep_plan.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

namespace kondrela {

// Runs a sweep on worker threads. Each finished row is handed to the
// callback on the worker that ran it, with its index in sweep_rows() order;
// rows finish in any order. Destroying the runner cancels and joins.
// threads <= 0 means one per core; never more threads than rows. A flag
// given as external_cancel stops the sweep like cancel() when it turns true.
class SweepRunner {
public:
    using RowFinished = std::function<void(std::size_t index, const SweepRow& row)>;

    SweepRunner(SweepSettings settings, int threads, RowFinished on_row_finished = {},
                const std::atomic<bool>* external_cancel = nullptr);
    ~SweepRunner();
    SweepRunner(const SweepRunner&) = delete;
    SweepRunner& operator=(const SweepRunner&) = delete;

    // Every worker stops within one frame; unfinished rows stay empty.
    void cancel();
    // Blocks until every worker has stopped.
    void wait();
    bool cancelled() const;
    // After wait(): every row, in sweep_rows() order.
    const std::vector<SweepRow>& rows() const;
    std::size_t finished_rows() const;
    // Frames run so far by all workers, for progress; total_frames() when done.
    std::uint64_t frames_run() const;
    std::uint64_t total_frames() const;
    // True when every row has finished (all workers have then stopped or are stopping).
    bool finished() const;

private:
    void work();

    SweepSettings settings_;
    RowFinished on_row_finished_;
    const std::atomic<bool>* external_cancel_;
    std::vector<SweepRow> rows_;  // each row written only by the worker that took it
    std::uint64_t total_frames_ = 0;
    std::atomic<std::size_t> next_row_{0};
    std::atomic<std::size_t> finished_rows_{0};
    std::atomic<std::uint64_t> frames_run_{0};
    std::atomic<bool> cancel_{false};
    std::vector<std::thread> workers_;
};

// Runs a whole sweep and returns its rows; empty when cancelled.
std::vector<SweepRow> run_sweep(const SweepSettings& settings, int threads,
                                const std::atomic<bool>* cancel = nullptr,
                                const SweepRunner::RowFinished& on_row_finished = {});

} // namespace kondrela
