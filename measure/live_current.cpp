/*
 * Feeds samples of a running measurement through the trace into the plot, and tells the caller
 * what changed. was_measuring_ remembers the previous call, so the first sample after a pause
 * starts both anew.
 */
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
    // The plot gets a point only when the trace took the sample, so the two stay in step.
    if (trace_.add_sample(seconds, passed)) {
        plot_.add(trace_.last());
        // Kept here because a trace point holds rates, not the count that status() shows.
        passed_ = passed;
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

Description LiveCurrent::status(bool measuring) const
{
    if (!has_readout(measuring))
        return {Phrase::live_idle, {}};
    const LiveCurrentTrace::Point& point = trace_.last();
    return {Phrase::live_readouts, {Figure::fixed(point.seconds, 1), Figure::whole(static_cast<double>(passed_)),
        Figure::fixed(point.cumulative, 1), Figure::fixed(point.sliding, 1), Figure::whole(trace_.window_seconds())}};
}

} // namespace kondrela
