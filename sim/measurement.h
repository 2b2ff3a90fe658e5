#pragma once
// The measurement of the current: a clock that runs while the circuit is
// closed, the net count of passed electrons, and the texts of their readouts.

#include "world.h"

#include <array>
#include <cstddef>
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

// A readout's text kept in place, so that a frame which changes it allocates
// nothing. Long enough for any double in plain notation (over 300 digits at
// the extremes) with a decimal separator of up to kLongestSeparator bytes.
class ReadoutText {
public:
    static constexpr std::size_t kLongestSeparator = 16;
    static constexpr std::size_t kCapacity = 360 + kLongestSeparator;

    std::string_view view() const { return {chars_.data(), size_}; }
    bool operator==(const ReadoutText& other) const { return view() == other.view(); }

    void clear() { size_ = 0; }
    // Text beyond the capacity is cut off; no readout comes near it.
    void append(std::string_view text);
    void append(std::size_t count, char repeated);

private:
    std::array<char, kCapacity> chars_{};
    std::size_t size_ = 0;
};

void write_integer_text(std::int64_t value, ReadoutText& text);

// Plain decimal notation, at most 15 significant digits, no trailing zeros.
void write_number_text(double value, std::string_view decimal_separator, ReadoutText& text);

std::string integer_text(std::int64_t value);
std::string number_text(double value, std::string_view decimal_separator);

// The numbers the three readouts show: the passed electrons, the electrons
// per second (cut toward zero) and the time rounded to a tenth.
struct ReadoutValues {
    std::int64_t passed = 0;
    std::int64_t rate = 0;
    double time = 0;
};

ReadoutValues readout_values(const World& world);

struct Readouts {
    std::string passed;  // electrons passed
    std::string rate;    // electrons per second
    std::string time;    // seconds, to a tenth
};

Readouts readouts(const World& world, std::string_view decimal_separator);

} // namespace kondrela
