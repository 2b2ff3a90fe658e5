#pragma once
// The current of a running measurement (the window's own) as it develops:
// samples of the measurement clock and the passed electrons, turned into
// electrons per second over the whole measurement and over the last few
// seconds of it.

#include <cstddef>
#include <cstdint>
#include <deque>

namespace kondrela {

// How often a front-end samples its measurement into the trace while the
// live chart is shown: often enough for a smooth line, seldom enough to cost
// nothing beside the animation.
inline constexpr int kLiveSampleIntervalMs = 250;

class LiveCurrentTrace {
public:
    struct Point {
        double seconds = 0;        // the measurement clock
        double cumulative = 0;     // passed / seconds since the measurement began
        double sliding = 0;        // over the last window_seconds, or since the start
    };

    explicit LiveCurrentTrace(double window_seconds = 5.0);

    // A sample of the measurement. Returns false when it adds nothing: the
    // clock has not moved on since the last sample, or has not started yet.
    // A clock that went back means the measurement started again: the trace
    // is cleared first and follows the new measurement.
    bool add_sample(double seconds, std::int64_t passed);
    void clear();

    bool empty() const;
    // The point of the last sample taken; only when not empty().
    Point last() const;
    double window_seconds() const;

private:
    struct Sample {
        double seconds;
        std::int64_t passed;
    };

    double window_seconds_;
    // Samples back to the newest one at least a window old, so the sliding
    // rate always spans a whole window once the measurement is that long.
    std::deque<Sample> samples_;
};

} // namespace kondrela
