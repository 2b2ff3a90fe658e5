/*
 * Checks the arithmetic behind a progress display: frames run, total frames and elapsed seconds
 * give a share in a chosen number of steps and an estimate of the time left. One table of cases
 * drives it, and each case is asked for its share out of 1000, 100 and 30.
 */
#include "sweep_progress.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

// The measuring window's bar counts in thousandths, the sweep tool shows a
// percentage and a bar of 30 characters.
TEST(SweepProgress, ShareDoneAndTimeLeft)
{
    struct Case {
        const char* what;
        std::uint64_t frames_run;
        std::uint64_t total_frames;
        double seconds_so_far;
        std::uint64_t per_mille;
        std::uint64_t percent;
        std::uint64_t of_30;
        std::optional<double> seconds_left;
    };
    // Two hours are 7200 s, at 100 frames a second 720 000 frames a run, times 505 000 runs.
    constexpr std::uint64_t kLargest = 363'600'000'000;  // 505 000 runs of two hours each
    // Shares round down: 250 of 1000 frames is 7.5 of 30, shown as 7. The time left scales the
    // time so far: 10 s * 750 / 250 = 30 s.
    const Case cases[] = {
        {"nothing done yet", 0, 1000, 0.0, 0, 0, 0, std::nullopt},
        {"nothing done after a while", 0, 1000, 5.0, 0, 0, 0, std::nullopt},
        {"a quarter", 250, 1000, 10.0, 250, 25, 7, 30.0},
        {"a third, rounded down", 1, 3, 6.0, 333, 33, 10, 12.0},
        // 0.29 * 100 in floating point falls just short of 29.
        {"29 %", 290, 1000, 29.0, 290, 29, 8, 71.0},
        {"one frame short", kLargest - 1, kLargest, 3600.0, 999, 99, 29, 3600.0 / double(kLargest - 1)},
        {"one frame of the largest", 1, kLargest, 0.5, 0, 0, 0, 0.5 * double(kLargest - 1)},
        {"all done", 1000, 1000, 40.0, 1000, 100, 30, 0.0},
        {"more frames than the total", 1003, 1000, 41.0, 1000, 100, 30, 0.0},
        {"nothing to run", 0, 0, 0.0, 1000, 100, 30, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const kondrela::SweepProgress progress(c.frames_run, c.total_frames, c.seconds_so_far);
        EXPECT_EQ(progress.done_out_of(1000), c.per_mille);
        EXPECT_EQ(progress.done_out_of(100), c.percent);
        EXPECT_EQ(progress.done_out_of(30), c.of_30);
        // With no frame run there is no rate to go by, hence no estimate.
        ASSERT_EQ(progress.seconds_left().has_value(), c.seconds_left.has_value());
        if (c.seconds_left) {
            EXPECT_DOUBLE_EQ(*progress.seconds_left(), *c.seconds_left);
        }
    }
}

} // namespace
