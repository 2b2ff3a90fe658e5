#pragma once
// How the model keeps up with real time: over about the last kSpanMicroseconds
// of real time, the frames run and the model time (its clock) that passed per
// real second. The time base caps each step of model time, so a computer that
// cannot run the frames in time makes the whole model, clock and all, run
// slower than real time; this is where that shows.

#include <array>
#include <cstddef>
#include <cstdint>

namespace kondrela {

struct PaceReport {
    double seconds = 0;                   // real seconds the figures cover, 0 before the first step
    double frames_per_second = 0;         // frames run per real second
    double clock_seconds_per_second = 0;  // model seconds per real second: 1 at full pace
    bool falls_behind = false;            // over a whole span, below kBehindBelow of full pace
};

class PaceMeter {
public:
    static constexpr std::int64_t kSpanMicroseconds = 5'000'000;
    static constexpr double kBehindBelow = 0.97;

    // A step of the time base: the real time it took in, the model time it
    // advanced (no more than the real time) and the frames it ran.
    void record(std::int64_t real_microseconds, std::int64_t model_microseconds, std::int32_t frames);
    // Forgets every step: the figures start again.
    void restart();
    PaceReport report() const;

private:
    // The steps are summed in stretches of at least this much real time, the
    // newest still open; a report sums the newest stretches that span the
    // last kSpanMicroseconds.
    static constexpr std::int64_t kStretchMicroseconds = 100'000;
    static constexpr std::size_t kStretches = kSpanMicroseconds / kStretchMicroseconds + 1;
    struct Stretch {
        std::int64_t real = 0;
        std::int64_t model = 0;
        std::int64_t frames = 0;
    };
    std::array<Stretch, kStretches> stretches_{};
    std::size_t open_ = 0;
    std::size_t closed_ = 0;  // closed stretches kept before the open one
};

} // namespace kondrela
