#pragma once
// The clock the time base measures its own work with, to keep each step
// within the front-end's budget. Steady by default; a test puts in one that
// makes every frame cost what it likes.

#include <cstdint>

namespace kondrela {

struct WorkClock {
    // Microseconds from any fixed origin, never decreasing.
    std::int64_t (*now)(WorkClock&) = nullptr;
    // For a clock of the test's own.
    std::int64_t reading = 0;
    std::int64_t step = 0;

    std::int64_t read() { return now(*this); }

    // The process's steady clock.
    static WorkClock steady();
    // A clock that moves on by step microseconds at every reading: the time
    // base reads it once as a step begins and once after each frame, so every
    // frame seems to cost that much.
    static WorkClock stepping(std::int64_t step_microseconds);
};

} // namespace kondrela
