#include "measurement.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kondrela {

void clock_tick(World& world)
{
    if (world.circuit_closed == 1)
        world.elapsed = static_cast<double>(static_cast<Real>(world.elapsed) + 0.1L);
}

bool readout_step(World& world, bool measuring)
{
    if (measuring) {
        world.circuit_closed = 1;
        return true;
    }
    world.elapsed = 0;
    world.passed = 0;
    return false;
}

void reset_measurement(World& world)
{
    world.passed = 0;
    world.elapsed = 0;
}

void apply_voltage(World& world, std::int32_t voltage)
{
    world.voltage = voltage;
    world.circuit_closed = voltage > 0 ? 1 : 0;
    world.elapsed = 0;
    world.passed = 0;
}

std::string integer_text(std::int64_t value)
{
    return std::to_string(value);
}

std::string number_text(double value, std::string_view decimal_separator)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? "NAN" : (value < 0 ? "-INF" : "INF");
    if (value == 0)
        return "0";

    // 15 significant digits as d.dddddddddddddde+XX, then laid out plainly.
    char scientific[40];
    std::snprintf(scientific, sizeof scientific, "%.14e", value);
    const std::string_view text(scientific);
    const bool negative = text.front() == '-';
    const std::size_t mantissa_start = negative ? 1 : 0;
    const std::size_t exponent_mark = text.find('e');
    std::string digits;
    for (std::size_t n = mantissa_start; n < exponent_mark; ++n)
        if (text[n] != '.')
            digits += text[n];
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int exponent = std::atoi(scientific + exponent_mark + 1);

    std::string whole;
    std::string after_point;
    if (exponent < 0) {
        whole = "0";
        after_point = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        const auto point = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= point) {
            whole = digits + std::string(point - digits.size(), '0');
        } else {
            whole = digits.substr(0, point);
            after_point = digits.substr(point);
        }
    }
    std::string result = negative ? "-" : "";
    result += whole;
    if (!after_point.empty()) {
        result += decimal_separator;
        result += after_point;
    }
    return result;
}

Readouts readouts(const World& world, std::string_view decimal_separator)
{
    Readouts texts;
    texts.passed = integer_text(world.passed);
    texts.rate = world.elapsed == 0
        ? integer_text(world.passed)
        : integer_text(truncate(static_cast<Real>(world.passed) / static_cast<Real>(world.elapsed)));
    const double shown_time = static_cast<double>(
        static_cast<Real>(round_half_even(static_cast<Real>(world.elapsed) * 10)) / 10);
    texts.time = number_text(shown_time, decimal_separator);
    return texts;
}

} // namespace kondrela
