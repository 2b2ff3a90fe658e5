#pragma once
// One electron picked out and followed: which one, where it went over the
// last kTrailFrames frames (10 s of clock time: frames and clock keep step
// at every pace), and how far and how fast it went since it was picked.

#include "world.h"

#include <array>
#include <cstdint>

namespace kondrela {

// A point picks the nearest electron whose centre lies within this many
// pixels: the disc's radius and a little to spare for a finger.
constexpr std::int32_t kPickReach = 9;
constexpr int kTrailFrames = 1000;

struct TrailPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    // A line joins it to the point before; not across a wrap-around.
    bool joined = false;
};

// Net advance towards the positive electrode in pixels counting wraps, and
// the speeds over the time since picked, in pixels per clock second.
struct FollowedFigures {
    double seconds = 0;
    double net_advance = 0;
    double drift_speed = 0;
    double path_speed = 0;
};

class ElectronFollow {
public:
    // The electron followed, 1..kElectrons, or 0 for none.
    int electron() const { return electron_; }
    void pick(const World& world, int electron);
    void let_go() { electron_ = 0; }
    // The nearest electron within kPickReach of (x, y), or 0.
    static int nearest(const World& world, std::int32_t x, std::int32_t y);
    // The next one after the one followed, the first after none or the last.
    static int next(int electron) { return electron % kElectrons + 1; }

    // One frame ran.
    void record(const World& world);

    // The trail, oldest point first; its last point is where the electron is.
    int trail_size() const { return electron_ ? size_ : 0; }
    TrailPoint trail_point(int k) const;

    FollowedFigures figures(int frames_per_second) const;

private:
    void add_point(std::int32_t x, std::int32_t y, bool joined);

    int electron_ = 0;
    std::array<TrailPoint, kTrailFrames + 1> trail_{};
    int newest_ = 0;
    int size_ = 0;
    std::int64_t frames_ = 0;
    std::int64_t advance_ = 0;
    long double path_ = 0;
};

} // namespace kondrela
