#pragma once
// The measurement of the current: a clock that runs while the circuit is
// closed, the net count of passed electrons, and the texts of their readouts.

#include "world.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kondrela {

// One tick of the 100 ms clock: a tenth of a second while the circuit is closed.
void clock_tick(World& world);

// The end of a frame. A ticked box closes the circuit and asks for the
// readouts to be refreshed (the result); an unticked one clears the
// measurement and leaves the readouts as they stand.
bool readout_step(World& world, bool measuring);

void reset_measurement(World& world);

// A new voltage closes the circuit when above 0, opens it at 0, and restarts
// the measurement.
void apply_voltage(World& world, std::int32_t voltage);

std::string integer_text(std::int64_t value);

// Plain decimal notation, at most 15 significant digits, no trailing zeros.
std::string number_text(double value, std::string_view decimal_separator);

struct Readouts {
    std::string passed;  // electrons passed
    std::string rate;    // electrons per second
    std::string time;    // seconds, to a tenth
};

Readouts readouts(const World& world, std::string_view decimal_separator);

} // namespace kondrela
