/*
 * Measures how model time keeps up with real time over a sliding span made of stretches in a ring.
 * record() fills the open stretch and moves on once it is long enough, and report() sums backwards
 * from there until the span is covered or the closed stretches run out. restart() leaves nothing
 * to sum.
 */
#include "pace_meter.h"

#include <algorithm>

namespace kondrela {

void PaceMeter::record(std::int64_t real_microseconds, std::int64_t model_microseconds, std::int32_t frames)
{
    Stretch& open = stretches_[open_];
    open.real += real_microseconds;
    open.model += model_microseconds;
    open.frames += frames;
    if (open.real < kStretchMicroseconds)
        return;
    open_ = (open_ + 1) % kStretches;
    stretches_[open_] = Stretch{};
    // One slot is always the open one, so at most kStretches - 1 are closed.
    closed_ = std::min(closed_ + 1, kStretches - 1);
}

void PaceMeter::restart()
{
    stretches_[open_] = Stretch{};
    closed_ = 0;
}

PaceReport PaceMeter::report() const
{
    Stretch sum = stretches_[open_];
    std::size_t index = open_;
    for (std::size_t k = 0; k < closed_ && sum.real < kSpanMicroseconds; ++k) {
        index = (index + kStretches - 1) % kStretches;
        sum.real += stretches_[index].real;
        sum.model += stretches_[index].model;
        sum.frames += stretches_[index].frames;
    }
    PaceReport report;
    // With no real time recorded, the default report avoids a division by zero.
    if (sum.real == 0)
        return report;
    const auto real = static_cast<double>(sum.real);
    report.seconds = real / 1e6;
    report.frames_per_second = static_cast<double>(sum.frames) * 1e6 / real;
    report.clock_seconds_per_second = static_cast<double>(sum.model) / real;
    report.falls_behind = sum.real >= kSpanMicroseconds && report.clock_seconds_per_second < kBehindBelow;
    return report;
}

} // namespace kondrela
