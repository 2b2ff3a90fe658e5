/*
 * Turns clock and count samples into a mean rate and a sliding rate. add_sample() keeps times
 * strictly rising and trims the front, which last() takes as the start of the window.
 */
#include "live_current_trace.h"

namespace kondrela {

LiveCurrentTrace::LiveCurrentTrace(double window_seconds)
    : window_seconds_(window_seconds)
{
}

bool LiveCurrentTrace::add_sample(double seconds, std::int64_t passed)
{
    if (!samples_.empty() && seconds < samples_.back().seconds)
        clear();
    if (seconds <= 0)
        return false;
    if (!samples_.empty() && seconds == samples_.back().seconds)
        return false;
    // With this zero sample a trace that isn't empty holds at least two samples, so last() never
    // divides by zero.
    if (samples_.empty())
        samples_.push_back({0.0, 0});  // every measurement starts from nothing
    samples_.push_back({seconds, passed});
    // Keep exactly one sample at or before the start of the window.
    while (samples_.size() > 2 && samples_[1].seconds <= seconds - window_seconds_)
        samples_.pop_front();
    return true;
}

void LiveCurrentTrace::clear()
{
    samples_.clear();
}

bool LiveCurrentTrace::empty() const
{
    return samples_.empty();
}

LiveCurrentTrace::Point LiveCurrentTrace::last() const
{
    const Sample& now = samples_.back();
    const Sample& from = samples_.front();
    Point point;
    point.seconds = now.seconds;
    point.cumulative = static_cast<double>(now.passed) / now.seconds;
    // With a 5 s window and samples every 0.25 s, the rate at 12 s is taken from the sample at 7
    // s.
    point.sliding = static_cast<double>(now.passed - from.passed) / (now.seconds - from.seconds);
    return point;
}

double LiveCurrentTrace::window_seconds() const
{
    return window_seconds_;
}

} // namespace kondrela
