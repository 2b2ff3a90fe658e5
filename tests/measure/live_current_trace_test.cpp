#include "live_current.h"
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

// The window's measurement sampled while the chart is shown: when the chart
// starts anew, takes a point, or asks for a measurement.
TEST(LiveCurrent, SamplesTheMeasurementAndStartsAnewWhenItDoes)
{
    using Sampled = kondrela::LiveCurrent::Sampled;
    struct Step {
        const char* what;
        bool measuring;
        double seconds;
        std::int64_t passed;
        bool restart;  // the window restarted its measurement before the sample
        Sampled sampled;
        std::size_t points;
        bool readout;
    };
    const Step steps[] = {
        {"no measurement", false, 0, 0, false, Sampled::idle, 0, false},
        {"the box ticked, its clock at 0", true, 0, 0, false, Sampled::started, 0, false},
        {"its clock moves", true, 0.3, 3, false, Sampled::added, 1, true},
        {"the clock stands", true, 0.3, 3, false, Sampled::unchanged, 1, true},
        {"on", true, 0.5, 5, false, Sampled::added, 2, true},
        {"a new voltage", true, 0.1, 1, true, Sampled::added, 1, true},
        {"the box unticked", false, 0.1, 1, false, Sampled::idle, 1, false},
        {"ticked again, with a point at once", true, 0.25, 2, false, Sampled::added, 1, true},
        {"the reset button, its clock at 0", true, 0, 0, true, Sampled::unchanged, 0, false},
    };
    kondrela::LiveCurrent live;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.restart)
            live.restart();
        EXPECT_EQ(live.sample(step.measuring, step.seconds, step.passed), step.sampled);
        EXPECT_EQ(live.plot().points().size(), step.points);
        EXPECT_EQ(live.has_readout(step.measuring), step.readout);
        // The status line tells the last point with the electrons passed by then.
        const kondrela::Description status = live.status(step.measuring);
        ASSERT_EQ(status.sentence_count, 1);
        const kondrela::Sentence& line = status.sentences[0];
        if (!step.readout) {
            EXPECT_EQ(line.phrase, kondrela::Phrase::live_idle);
            EXPECT_EQ(line.figure_count, 0);
            continue;
        }
        EXPECT_EQ(line.phrase, kondrela::Phrase::live_readouts);
        ASSERT_EQ(line.figure_count, 5);
        EXPECT_EQ(line.figures[0].value, live.trace().last().seconds);
        EXPECT_EQ(line.figures[1].value, static_cast<double>(step.passed));
        EXPECT_EQ(line.figures[2].value, live.trace().last().cumulative);
        EXPECT_EQ(line.figures[3].value, live.trace().last().sliding);
        EXPECT_EQ(line.figures[4].value, live.trace().window_seconds());
    }
}

} // namespace
