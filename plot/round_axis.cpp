/*
 * Anchors dynamic ticks at 0, so they fall on multiples of the interval wherever the range starts.
 */
#include "round_axis.h"

#include <QValueAxis>

void setRoundTicks(QValueAxis* axis, kondrela::AxisRange range)
{
    axis->setRange(range.low, range.high);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(kondrela::round_tick_interval(range.high - range.low));
}
