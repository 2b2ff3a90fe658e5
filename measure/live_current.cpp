#include "live_current.h"

namespace kondrela {

LiveCurrent::Sampled LiveCurrent::sample(bool measuring, double seconds, std::int64_t passed)
{
    if (!measuring) {
        // Unticking the box clears the measurement, so ticking it again starts anew.
        was_measuring_ = false;
        return Sampled::idle;
    }
    const bool started = !was_measuring_;
    if (started) {
        restart();
        was_measuring_ = true;
    }
    if (trace_.add_sample(seconds, passed)) {
        plot_.add(trace_.last());
        return Sampled::added;
    }
    return started ? Sampled::started : Sampled::unchanged;
}

void LiveCurrent::restart()
{
    trace_.clear();
    plot_.clear();
}

bool LiveCurrent::has_readout(bool measuring) const
{
    return measuring && was_measuring_ && !trace_.empty();
}

} // namespace kondrela
