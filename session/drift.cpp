/*
 * Sums the electrons' moves frame by frame and turns the sums into mean figures. Each record()
 * measures from the positions the last restart() or record() stored, so a restart() comes first.
 * figures() only reads the sums.
 */
#include "drift.h"

#include <cmath>

namespace kondrela {

std::int32_t advance_between(std::int32_t from_x, std::int32_t to_x)
{
    std::int32_t leftwards = from_x - to_x;
    // More than half a period means the short way lies across the edge: were the period 100, a
    // move from 5 to 95 would give -90 and become 10.
    if (leftwards > kWrapPeriod / 2)
        leftwards -= kWrapPeriod;
    else if (leftwards < -kWrapPeriod / 2)
        leftwards += kWrapPeriod;
    return leftwards;
}

long double step_length(std::int32_t from_x, std::int32_t from_y, std::int32_t to_x, std::int32_t to_y)
{
    const long double dx = advance_between(from_x, to_x);
    const long double dy = to_y - from_y;
    return std::sqrt(dx * dx + dy * dy);
}

void DriftMeter::restart(const World& world)
{
    // Electrons count from 1; slot 0 stays unused.
    for (std::size_t k = 1; k <= kElectrons; ++k) {
        last_x_[k] = world.electron_x[k];
        last_y_[k] = world.electron_y[k];
    }
    frames_ = 0;
    advance_ = 0;
    path_ = 0;
}

void DriftMeter::record(const World& world)
{
    for (std::size_t k = 1; k <= kElectrons; ++k) {
        advance_ += advance_between(last_x_[k], world.electron_x[k]);
        path_ += step_length(last_x_[k], last_y_[k], world.electron_x[k], world.electron_y[k]);
        last_x_[k] = world.electron_x[k];
        last_y_[k] = world.electron_y[k];
    }
    ++frames_;
}

DriftFigures DriftMeter::figures(int frames_per_second) const
{
    DriftFigures figures;
    // No frames would mean dividing by zero seconds below, so the zero defaults are returned.
    if (frames_ == 0)
        return figures;
    figures.seconds = static_cast<double>(frames_) / frames_per_second;
    figures.drift_speed = static_cast<double>(advance_) / kElectrons / figures.seconds;
    figures.path_speed = static_cast<double>(path_ / kElectrons) / figures.seconds;
    figures.ratio = figures.path_speed > 0 ? figures.drift_speed / figures.path_speed : 0;
    figures.implied_current = static_cast<double>(kElectrons) / kWrapPeriod * figures.drift_speed;
    return figures;
}

} // namespace kondrela
