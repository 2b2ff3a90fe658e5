#pragma once
// Qt value axes set by the charts' rules (measure/chart_rules.h): ticks 1, 2
// or 5 times a power of ten apart, on round values counted from 0.

#include <chart_rules.h>

class QValueAxis;

// The axis spans the range exactly; the ticks stand on round values.
void setRoundTicks(QValueAxis* axis, kondrela::AxisRange range);
