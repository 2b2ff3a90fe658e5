#pragma once
// The drift that makes the current: how far the electrons advance along the
// field towards the positive electrode (on the left) and how long a path
// they run to get there, over the frames of a measurement; and the same for
// one electron followed since it was picked.
//
// Positions wrap around the field with a period of kWrapPeriod pixels: an
// electron that leaves at one side comes back at the other, and the count of
// passed electrons moves by one. So the advance counts in wrap periods too,
// and kElectrons / kWrapPeriod electrons pass per pixel of drift.

#include "world.h"

#include <array>
#include <cstdint>

namespace kondrela {

constexpr std::int32_t kWrapPeriod = kWrapRight - kWrapLeft;

// The move from one frame's x to the next towards the positive electrode,
// in the periodic coordinate: a wrap is the short way round, not a jump
// across the field (a frame moves an electron a few pixels at most).
std::int32_t advance_between(std::int32_t from_x, std::int32_t to_x);
// The length of one frame's move, wrap taken the short way round.
long double step_length(std::int32_t from_x, std::int32_t from_y, std::int32_t to_x, std::int32_t to_y);

// Speeds in pixels per clock second; the frames run at frames_per_second
// of them whatever the model's pace.
struct DriftFigures {
    double seconds = 0;      // of clock time the figures cover
    double drift_speed = 0;  // mean advance towards the positive electrode per second
    double path_speed = 0;   // mean path length per second, thermal hops included
    double ratio = 0;        // drift_speed / path_speed, 0 without a path
    // The current the drift carries: electrons per pixel of the wrap period
    // times the drift speed, in electrons per second.
    double implied_current = 0;
};

class DriftMeter {
public:
    // Counts afresh from the positions as they stand.
    void restart(const World& world);
    // One frame ran: its moves count.
    void record(const World& world);
    DriftFigures figures(int frames_per_second) const;
    std::int64_t frames() const { return frames_; }

private:
    std::array<std::int32_t, kElectrons + 1> last_x_{};
    std::array<std::int32_t, kElectrons + 1> last_y_{};
    std::int64_t frames_ = 0;
    std::int64_t advance_ = 0;  // summed over all electrons
    long double path_ = 0;
};

} // namespace kondrela
