/*
 * Follows one electron and keeps its latest positions in a ring, with running sums for the
 * figures. pick() starts the sums and the trail afresh, and each record() adds one move, measured
 * from the trail's newest point. An electron_ of 0 means none is followed: record() then changes
 * nothing and figures() returns zeros.
 */
#include "follow.h"

#include "drift.h"

#include <cstdlib>

namespace kondrela {

void ElectronFollow::pick(const World& world, int electron)
{
    if (electron < 1 || electron > kElectrons) {
        let_go();
        return;
    }
    electron_ = electron;
    // newest_ is left where it stands: size_ alone says how many slots, counted back from it,
    // belong to the trail.
    size_ = 0;
    frames_ = 0;
    advance_ = 0;
    path_ = 0;
    add_point(world.electron_x[electron], world.electron_y[electron], false);
}

int ElectronFollow::nearest(const World& world, std::int32_t x, std::int32_t y)
{
    int nearest = 0;
    // Starting from the squared reach, 81, lets an electron exactly 9 pixels away still count.
    std::int64_t nearest_square = std::int64_t{kPickReach} * kPickReach;
    for (int k = 1; k <= kElectrons; ++k) {
        const std::int64_t dx = world.electron_x[k] - x;
        const std::int64_t dy = world.electron_y[k] - y;
        // The later electron is drawn on top, so it wins a tie.
        if (dx * dx + dy * dy <= nearest_square) {
            nearest = k;
            nearest_square = dx * dx + dy * dy;
        }
    }
    return nearest;
}

void ElectronFollow::record(const World& world)
{
    if (electron_ == 0)
        return;
    // pick() has stored a point, so size_ is at least 1 here.
    const TrailPoint last = trail_point(size_ - 1);
    const std::int32_t x = world.electron_x[electron_];
    const std::int32_t y = world.electron_y[electron_];
    const std::int32_t advance = advance_between(last.x, x);
    advance_ += advance;
    path_ += step_length(last.x, last.y, x, y);
    ++frames_;
    // A wrap shows as a move the other way than the x moved.
    add_point(x, y, advance == last.x - x);
}

TrailPoint ElectronFollow::trail_point(int k) const
{
    const int slots = static_cast<int>(trail_.size());
    // Adding slots keeps the index from going negative: with 1001 slots, newest_ 2 and size_ 5,
    // point 0 lies at (2 - 4 + 0 + 1001) % 1001 = 999 and point 4 at 2.
    return trail_[static_cast<std::size_t>((newest_ - (size_ - 1) + k + slots) % slots)];
}

void ElectronFollow::add_point(std::int32_t x, std::int32_t y, bool joined)
{
    const int slots = static_cast<int>(trail_.size());
    newest_ = (newest_ + 1) % slots;
    trail_[static_cast<std::size_t>(newest_)] = {x, y, joined};
    if (size_ < slots)
        ++size_;
    // The oldest point has no point before it to join.
    trail_[static_cast<std::size_t>((newest_ - (size_ - 1) + slots) % slots)].joined = false;
}

FollowedFigures ElectronFollow::figures(int frames_per_second) const
{
    FollowedFigures figures;
    if (electron_ == 0 || frames_ == 0)
        return figures;
    figures.seconds = static_cast<double>(frames_) / frames_per_second;
    figures.net_advance = static_cast<double>(advance_);
    figures.drift_speed = figures.net_advance / figures.seconds;
    figures.path_speed = static_cast<double>(path_) / figures.seconds;
    return figures;
}

} // namespace kondrela
