// The headless run's definition, checked by reckoning that does not repeat
// its loop: the clock's sum of tenths, the frame count, and where the
// measurement is reset, found from runs of different lengths.

#include "headless_run.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kondrela {
namespace {

// The clock after n ticks of 0.1 s, summed as the clock sums them: in
// extended precision, stored back to double after every tick.
double clock_after_ticks(int ticks)
{
    double elapsed = 0;
    for (int n = 0; n < ticks; ++n)
        elapsed = static_cast<double>(static_cast<long double>(elapsed) + 0.1L);
    return elapsed;
}

RunSettings settings_of(std::int32_t voltage, std::int32_t warmup, std::int32_t seconds, std::uint32_t seed = 7)
{
    RunSettings settings;
    settings.voltage = voltage;
    settings.speed = 1;
    settings.warmup_seconds = warmup;
    settings.measuring_seconds = seconds;
    settings.seed = seed;
    return settings;
}

TEST(HeadlessRun, RunsHundredFramesPerSecondAndTheClockCountsOnlyTheMeasuringTime)
{
    struct Case {
        std::int32_t warmup;
        std::int32_t seconds;
    };
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{2, 3}}) {
        SCOPED_TRACE(testing::Message() << "warm-up " << c.warmup << " s, measuring " << c.seconds << " s");
        std::atomic<std::uint64_t> frames{0};
        const auto result = run_headless(settings_of(60, c.warmup, c.seconds), nullptr, &frames);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(frames.load(), static_cast<std::uint64_t>((c.warmup + c.seconds) * 100));
        EXPECT_EQ(frames_of_run(settings_of(60, c.warmup, c.seconds)), (c.warmup + c.seconds) * 100);
        // Bit for bit the clock's sum of its ticks after the reset, so 1 s
        // of ticks reads 0.9999999999999999, not 1.
        EXPECT_EQ(result->seconds, clock_after_ticks(10 * c.seconds));
        EXPECT_EQ(result->electrons_per_second, static_cast<double>(result->passed) / result->seconds);
    }
    EXPECT_NE(clock_after_ticks(10), 1.0);
}

TEST(HeadlessRun, ResetComesRightAfterTheLastWarmupFrame)
{
    // The warm-up changes no electron: a run with a warm-up of 1 s counts
    // what a run without one counts in frames 101 to 200. At 100 V nearly
    // every frame counts an electron, so a reset one frame early or late
    // shows in the difference.
    const RunResult first_second = *run_headless(settings_of(100, 0, 1));
    const RunResult two_seconds = *run_headless(settings_of(100, 0, 2));
    const RunResult after_warmup = *run_headless(settings_of(100, 1, 1));
    EXPECT_GT(first_second.passed, 100);
    EXPECT_EQ(after_warmup.passed, two_seconds.passed - first_second.passed);
    EXPECT_EQ(after_warmup.seconds, first_second.seconds);
}

TEST(HeadlessRun, TheSeedChoosesTheElectronsAndRepeatsTheRun)
{
    const RunResult a = *run_headless(settings_of(30, 0, 1, 11));
    const RunResult again = *run_headless(settings_of(30, 0, 1, 11));
    EXPECT_EQ(a.passed, again.passed);
    EXPECT_EQ(a.seconds, again.seconds);
    // Different seeds start from different electrons: over a handful of
    // seeds the counts are not all the same.
    bool differs = false;
    for (std::uint32_t seed = 12; seed < 17 && !differs; ++seed)
        differs = run_headless(settings_of(30, 0, 1, seed))->passed != a.passed;
    EXPECT_TRUE(differs);
}

TEST(HeadlessRun, ARaisedCancelFlagStopsItBeforeTheFirstFrame)
{
    std::atomic<bool> cancel{true};
    std::atomic<std::uint64_t> frames{0};
    EXPECT_FALSE(run_headless(settings_of(50, 1, 1), &cancel, &frames).has_value());
    EXPECT_EQ(frames.load(), 0u);
}

// The web page's workers take a run in chunks, across the warm-up's reset
// and past the end; the result must be the whole run's, bit for bit.
TEST(HeadlessRun, ARunTakenInChunksEndsAsTheWholeRun)
{
    const RunSettings settings = settings_of(60, 1, 2);
    const std::optional<RunResult> whole = run_headless(settings);
    ASSERT_TRUE(whole);
    for (const std::int64_t chunk : {std::int64_t{7}, std::int64_t{100}, std::int64_t{333}, std::int64_t{1000}}) {
        HeadlessRun run(settings);
        std::int64_t frames = 0;
        while (!run.finished())
            frames += run.run_frames(chunk);
        EXPECT_EQ(frames, frames_of_run(settings));
        EXPECT_EQ(run.run_frames(chunk), 0);
        const RunResult result = run.result();
        EXPECT_EQ(result.passed, whole->passed) << "chunk " << chunk;
        EXPECT_EQ(result.seconds, whole->seconds) << "chunk " << chunk;
        EXPECT_EQ(result.electrons_per_second, whole->electrons_per_second) << "chunk " << chunk;
    }
}

} // namespace
} // namespace kondrela
