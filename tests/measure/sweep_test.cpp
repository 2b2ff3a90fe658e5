// Sweeps on worker threads: the rows and their seeds, results independent of
// the number of threads, prompt cancellation, and the summary statistics.

#include "sweep.h"
#include "sweep_limits.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <mutex>
#include <memory>
#include <set>

namespace kondrela {
namespace {

SweepSettings small_sweep()
{
    SweepSettings settings;
    settings.voltages = {0, 100};
    settings.speeds = {1, 5};
    settings.runs = 2;
    settings.warmup_seconds = 0;
    settings.measuring_seconds = 1;
    settings.seed = 5;
    return settings;
}

TEST(Sweep, RowsGoVoltageBySpeedByRunWithSeedPlusRun)
{
    const auto rows = sweep_rows(small_sweep());
    ASSERT_EQ(rows.size(), 8u);
    std::size_t index = 0;
    for (const std::int32_t voltage : {0, 100}) {
        for (const std::int32_t speed : {1, 5}) {
            for (std::int32_t run = 0; run < 2; ++run, ++index) {
                const SweepRow& row = rows[index];
                EXPECT_EQ(row.settings.voltage, voltage);
                EXPECT_EQ(row.settings.speed, speed);
                EXPECT_EQ(row.run, run);
                EXPECT_EQ(row.settings.seed, 5u + static_cast<std::uint32_t>(run));
                EXPECT_EQ(row.settings.warmup_seconds, 0);
                EXPECT_EQ(row.settings.measuring_seconds, 1);
            }
        }
    }
}

TEST(Sweep, ResultsAreTheSameWithOneTwoAndFourThreads)
{
    const SweepSettings settings = small_sweep();
    // The most workers first: they meet whatever the simulation builds on
    // first use all at once (the point of running this under ThreadSanitizer).
    std::vector<std::vector<SweepRow>> sweeps;
    for (const int threads : {4, 2, 1}) {
        std::mutex mutex;
        std::multiset<std::size_t> reported;
        sweeps.push_back(run_sweep(settings, threads, nullptr, [&](std::size_t index, const SweepRow&) {
            const std::lock_guard lock(mutex);
            reported.insert(index);
        }));
        ASSERT_EQ(sweeps.back().size(), 8u);
        for (std::size_t n = 0; n < 8; ++n)
            EXPECT_EQ(reported.count(n), 1u) << threads << " threads: row " << n << " reported once";
    }
    const std::vector<SweepRow>& reference = sweeps.back();
    // Each row is exactly the run of its settings on its own.
    const RunResult alone = *run_headless(reference[6].settings);
    EXPECT_EQ(reference[6].result.passed, alone.passed);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(reference[6].result.seconds), std::bit_cast<std::uint64_t>(alone.seconds));

    for (std::size_t sweep = 0; sweep < 2; ++sweep) {
        SCOPED_TRACE(testing::Message() << (sweep == 0 ? 4 : 2) << " threads");
        for (std::size_t n = 0; n < reference.size(); ++n) {
            EXPECT_EQ(sweeps[sweep][n].result.passed, reference[n].result.passed) << "row " << n;
            EXPECT_EQ(std::bit_cast<std::uint64_t>(sweeps[sweep][n].result.electrons_per_second),
                      std::bit_cast<std::uint64_t>(reference[n].result.electrons_per_second))
                << "row " << n;
        }
    }
}

// A sweep whose rows are long enough that every worker is inside a run
// when the first row finishes.
SweepSettings long_rows()
{
    SweepSettings settings;
    settings.voltages = {10, 20, 30, 40, 50, 60, 70, 80};
    settings.runs = 1;
    settings.warmup_seconds = 0;
    settings.measuring_seconds = 1;
    return settings;
}

TEST(Sweep, CancellingStopsEveryWorkerWithinOneFrame)
{
    for (const int threads : {4, 2, 1}) {
        SCOPED_TRACE(testing::Message() << threads << " threads");
        std::atomic<SweepRunner*> runner_of_callback{nullptr};
        std::atomic<std::uint64_t> frames_at_cancel{0};
        std::once_flag once;
        SweepRunner runner(long_rows(), threads, [&](std::size_t, const SweepRow&) {
            std::call_once(once, [&] {
                SweepRunner* runner_seen = runner_of_callback.load();
                while (runner_seen == nullptr)
                    runner_seen = runner_of_callback.load();
                runner_seen->cancel();
                frames_at_cancel = runner_seen->frames_run();
            });
        });
        runner_of_callback = &runner;
        runner.wait();
        ASSERT_TRUE(runner.cancelled());
        // The worker that cancelled takes no new row; each other one at most
        // finishes the frame it was in.
        EXPECT_LE(runner.frames_run() - frames_at_cancel.load(), static_cast<std::uint64_t>(threads - 1));
        EXPECT_FALSE(runner.finished());
        EXPECT_LT(runner.finished_rows(), static_cast<std::size_t>(threads) + 1);
        // Only the finished rows carry a result; the others stay empty.
        std::size_t with_result = 0;
        for (const SweepRow& row : runner.rows())
            with_result += row.result.seconds != 0 ? 1 : 0;
        EXPECT_EQ(with_result, runner.finished_rows());
    }
}

TEST(Sweep, AnOutsideCancelFlagStopsTheSweepAndItReturnsNothing)
{
    std::atomic<bool> cancel{false};
    std::atomic<int> rows_reported{0};
    // The flag is raised from the first finished row; run_sweep gives no
    // partial rows back.
    const auto rows = run_sweep(long_rows(), 2, &cancel, [&](std::size_t, const SweepRow&) {
        cancel = true;
        ++rows_reported;
    });
    EXPECT_TRUE(rows.empty());
    EXPECT_GE(rows_reported.load(), 1);
    EXPECT_LT(rows_reported.load(), 8);

    SweepRunner raised_before(long_rows(), 2, {}, &cancel);
    raised_before.wait();
    EXPECT_EQ(raised_before.frames_run(), 0u);
    EXPECT_EQ(raised_before.finished_rows(), 0u);
}

TEST(Sweep, DestroyingARunningSweepCancelsAndJoinsIt)
{
    SweepSettings settings = long_rows();
    settings.measuring_seconds = 3600;  // hours of frames, were it not cancelled
    auto runner = std::make_unique<SweepRunner>(settings, 2);
    while (runner->frames_run() == 0) {
    }
    EXPECT_FALSE(runner->finished());
    // Would hang (and time out) if the workers were not stopped.
    runner.reset();
}

SweepRow row_of(std::int32_t voltage, std::int32_t speed, double rate)
{
    SweepRow row;
    row.settings.voltage = voltage;
    row.settings.speed = speed;
    row.result.electrons_per_second = rate;
    return row;
}

// The window's sweep leaves one core to the window's animation, whatever
// the computer says of its cores.
TEST(Sweep, TheWindowsSweepHasOneWorkerPerCoreButOne)
{
    const struct {
        int cores;
        int workers;
    } cases[] = {{16, 15}, {4, 3}, {3, 2}, {2, 1}, {1, 1}, {0, 1}, {-1, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(window_sweep_workers(c.cores), c.workers) << c.cores << " cores";
}

TEST(Summary, MeanSampleDeviationAndStandardErrorPerSettingInFirstSeenOrder)
{
    const std::vector<SweepRow> rows{
        row_of(50, 1, 10), row_of(0, 1, -1), row_of(50, 1, 12), row_of(50, 2, 7),
        row_of(50, 1, 14), row_of(0, 1, -3),
    };
    const auto summaries = summarize(rows);
    ASSERT_EQ(summaries.size(), 3u);

    struct Expected {
        std::int32_t voltage, speed, runs;
        double mean, deviation;
    };
    const Expected expected[] = {
        {50, 1, 3, 12, 2},                  // 10, 12, 14
        {0, 1, 2, -2, std::sqrt(2.0)},      // -1, -3
        {50, 2, 1, 7, 0},                   // one run: no spread
    };
    for (std::size_t n = 0; n < 3; ++n) {
        SCOPED_TRACE(testing::Message() << "setting " << n);
        EXPECT_EQ(summaries[n].voltage, expected[n].voltage);
        EXPECT_EQ(summaries[n].speed, expected[n].speed);
        EXPECT_EQ(summaries[n].runs, expected[n].runs);
        EXPECT_DOUBLE_EQ(summaries[n].mean, expected[n].mean);
        EXPECT_DOUBLE_EQ(summaries[n].standard_deviation, expected[n].deviation);
        EXPECT_DOUBLE_EQ(summaries[n].standard_error, expected[n].deviation / std::sqrt(expected[n].runs));
    }
    EXPECT_TRUE(summarize({}).empty());
}

} // namespace
} // namespace kondrela
