#include "sweep_progress.h"

#include <algorithm>

namespace kondrela {

SweepProgress::SweepProgress(std::uint64_t frames_run, std::uint64_t total_frames, double seconds_so_far)
    : done_(std::min(frames_run, total_frames))
    , total_(total_frames)
    , seconds_so_far_(seconds_so_far)
{
}

std::uint64_t SweepProgress::done_out_of(std::uint64_t scale) const
{
    if (total_ == 0)
        return scale;
    // done * scale / total without its product overflowing: the remainder
    // is below the total, and no sweep has 2^64 / scale frames.
    return done_ / total_ * scale + done_ % total_ * scale / total_;
}

std::optional<double> SweepProgress::seconds_left() const
{
    if (total_ == 0)
        return 0.0;
    if (done_ == 0)
        return std::nullopt;
    return seconds_so_far_ * static_cast<double>(total_ - done_) / static_cast<double>(done_);
}

} // namespace kondrela
