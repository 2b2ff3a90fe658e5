#include "live_current_trace.h"

#include <gtest/gtest.h>

namespace {

// One measurement sampled in turn; each step states what the trace then shows.
TEST(LiveCurrentTrace, RatesOverTheWholeMeasurementAndTheLastWindow)
{
    struct Step {
        double seconds;
        std::int64_t passed;
        bool added;
        double cumulative;
        double sliding;
    };
    const Step steps[] = {
        {0.0, 0, false, 0, 0},       // the clock has not started
        {0.5, 10, true, 20, 20},     // from the start until a whole window has passed
        {1, 10, true, 10, 10},
        {1, 12, false, 10, 10},      // the clock stands: nothing new
        {3, 30, true, 10, 10},
        {4, 40, true, 10, 10},
        {5, 50, true, 10, 10},
        {6, 80, true, 80.0 / 6, 70.0 / 5},   // from the sample at 1 s
        {8, 140, true, 17.5, 22},            // from the sample at 3 s
        {9, 140, true, 140.0 / 9, 100.0 / 5},// from 4 s
        {0.2, -3, true, -15, -15},           // the clock went back: a new measurement
        {0.4, -4, true, -10, -10},
    };
    kondrela::LiveCurrentTrace trace(5.0);
    EXPECT_TRUE(trace.empty());
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.seconds << " s, " << step.passed);
        EXPECT_EQ(trace.add_sample(step.seconds, step.passed), step.added);
        if (step.cumulative == 0) {
            EXPECT_TRUE(trace.empty());
            continue;
        }
        ASSERT_FALSE(trace.empty());
        EXPECT_DOUBLE_EQ(trace.last().cumulative, step.cumulative);
        EXPECT_DOUBLE_EQ(trace.last().sliding, step.sliding);
    }
    trace.clear();
    EXPECT_TRUE(trace.empty());
}

} // namespace
