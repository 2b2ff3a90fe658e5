#include "round_axis.h"

#include <QValueAxis>

#include <algorithm>
#include <cmath>

double roundTickInterval(double span)
{
    const double rough = std::max(span, 1e-9) / 8;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0})
        if (factor * power >= rough)
            return factor * power;
    return 10 * power;
}

void setRoundTicks(QValueAxis* axis, double lowest, double highest)
{
    axis->setRange(lowest, highest);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(roundTickInterval(highest - lowest));
}

void setRoundRange(QValueAxis* axis, double lowest, double highest)
{
    const double interval = roundTickInterval(highest - lowest);
    const double low = std::floor(lowest / interval) * interval;
    const double high = std::max(low + interval, std::ceil(highest / interval) * interval);
    setRoundTicks(axis, low, high);
}
