#include "interval_timer.h"

#include <algorithm>

IntervalTimer::IntervalTimer(QObject* parent)
    : QObject(parent)
{
    // A precise timer keeps the frames evenly spaced; a coarse one may stretch
    // a 10 ms interval by a millisecond either way.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &IntervalTimer::tick);
}

void IntervalTimer::setInterval(int milliseconds)
{
    timer_.setInterval(std::max(milliseconds, kShortestInterval));
}

int IntervalTimer::interval() const
{
    return timer_.interval();
}

void IntervalTimer::setEnabled(bool enabled)
{
    if (enabled == timer_.isActive())
        return;
    if (enabled)
        timer_.start();
    else
        timer_.stop();
}

bool IntervalTimer::isEnabled() const
{
    return timer_.isActive();
}
