#pragma once
// Value axes that read easily: ticks 1, 2 or 5 times a power of ten apart,
// on round values counted from 0.

class QValueAxis;

// At most about eight ticks over the span.
double roundTickInterval(double span);

// The axis spans lowest to highest exactly; the ticks stand on round values.
void setRoundTicks(QValueAxis* axis, double lowest, double highest);

// The axis widened to the round values at or beyond lowest and highest, so
// that it also ends on ticks.
void setRoundRange(QValueAxis* axis, double lowest, double highest);
