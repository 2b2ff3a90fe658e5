#pragma once
// How far a sweep has got, by the frames its workers have run (so a long
// setting moves on too), and the time it still needs at its pace so far: what
// the measuring window's bar and the sweep tool's terminal line show.

#include <cstdint>
#include <optional>

namespace kondrela {

// How often a front-end shows a running sweep's progress, and the steps of
// its bar: fine enough that a long sweep's bar moves every update.
inline constexpr int kSweepProgressIntervalMs = 200;
inline constexpr int kSweepProgressSteps = 1000;

class SweepProgress {
public:
    // More frames than the total count as all of them; a sweep with no frames
    // to run is done.
    SweepProgress(std::uint64_t frames_run, std::uint64_t total_frames, double seconds_so_far);

    // The share done out of `scale`, rounded down: done_out_of(100) is the
    // percentage. Exact, whatever the size of the sweep.
    std::uint64_t done_out_of(std::uint64_t scale) const;
    // The seconds still needed if the rest runs at the pace so far; nothing
    // until a frame has run, 0 once all have.
    std::optional<double> seconds_left() const;

private:
    std::uint64_t done_;
    std::uint64_t total_;
    double seconds_so_far_;
};

} // namespace kondrela
