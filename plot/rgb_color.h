#pragma once
// The charts' colours (measure/chart_rules.h) as Qt takes them.

#include <chart_rules.h>

#include <QColor>

inline QColor toQColor(kondrela::Rgb colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}
