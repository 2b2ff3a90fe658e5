#pragma once
// The model's pace, and the order of its steps: the one rule of which frame
// or clock tick comes next, kept by the session for the frame on screen and
// for the last step computed ahead, and by the page's model worker for the
// steps it computes.

#include <compare>
#include <cstdint>

namespace kondrela {

// The model's pace: frames and clock ticks per second of model time, which
// follows real time as long as the computer keeps up (Session::advance).
constexpr int kFramesPerSecond = 100;
constexpr int kClockTicksPerSecond = 10;
constexpr int kFramesPerClockTick = kFramesPerSecond / kClockTicksPerSecond;
constexpr int kFrameIntervalMs = 1000 / kFramesPerSecond;
constexpr int kClockIntervalMs = 1000 / kClockTicksPerSecond;
constexpr std::int64_t kFrameMicroseconds = 1'000'000 / kFramesPerSecond;
constexpr std::int64_t kClockTickMicroseconds = 1'000'000 / kClockTicksPerSecond;

// A frame or a clock tick, and the model time it falls due at.
struct ScheduledStep {
    std::int64_t due;
    bool frame;

    // Steps in their order: by due time, a frame before the tick of its time.
    friend constexpr std::strong_ordering operator<=>(const ScheduledStep& a, const ScheduledStep& b)
    {
        if (const auto by_time = a.due <=> b.due; by_time != 0)
            return by_time;
        return (a.frame ? 0 : 1) <=> (b.frame ? 0 : 1);
    }
};

// When the next frame and the next clock tick fall due: frame n at
// n × kFrameMicroseconds and clock tick m at m × kClockTickMicroseconds of
// model time, the frame first when both fall due together.
struct StepSchedule {
    std::int64_t next_frame = kFrameMicroseconds;
    std::int64_t next_tick = kClockTickMicroseconds;

    constexpr ScheduledStep next() const
    {
        return next_frame <= next_tick ? ScheduledStep{next_frame, true} : ScheduledStep{next_tick, false};
    }
    // The schedule after that step.
    constexpr void pass(const ScheduledStep& step)
    {
        if (step.frame)
            next_frame = step.due + kFrameMicroseconds;
        else
            next_tick = step.due + kClockTickMicroseconds;
    }
    // Takes the next step off the schedule.
    constexpr ScheduledStep take_next()
    {
        const ScheduledStep step = next();
        pass(step);
        return step;
    }
};

} // namespace kondrela
