/*
 * Keeps the elapsed time and the count of passed electrons in the World and turns them into the
 * readouts' texts. Clock ticks add to the time, and switching measuring off, a reset or a new
 * voltage sets both back to zero. readout_values() derives the numbers without changing the world;
 * the write functions then lay them out in a ReadoutText of fixed capacity, and the string
 * versions wrap those.
 */
#include "measurement.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace kondrela {

void clock_tick(World& world)
{
    // Time stands still while the circuit is open. The sum is formed in Extended and rounded to
    // double once a tick.
    if (world.circuit_closed == 1)
        world.elapsed = static_cast<double>(Extended(world.elapsed) + Extended(0.1L));
}

bool readout_step(World& world, bool measuring)
{
    if (measuring) {
        world.circuit_closed = 1;
        return true;
    }
    // With measuring off both readouts restart from zero, but circuit_closed stays as it was.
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
    // A voltage of zero or below opens the circuit, which also stops clock_tick().
    world.circuit_closed = voltage > 0 ? 1 : 0;
    world.elapsed = 0;
    world.passed = 0;
}

void ReadoutText::append(std::string_view text)
{
    // Text past the capacity is cut off, and size_ never exceeds kCapacity, so the subtraction
    // can't wrap.
    const std::size_t count = std::min(text.size(), kCapacity - size_);
    std::copy_n(text.data(), count, chars_.data() + size_);
    size_ += count;
}

void ReadoutText::append(std::size_t count, char repeated)
{
    count = std::min(count, kCapacity - size_);
    std::fill_n(chars_.data() + size_, count, repeated);
    size_ += count;
}

void write_integer_text(std::int64_t value, ReadoutText& text)
{
    char digits[24];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), value);
    text.clear();
    text.append(std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
}

void write_number_text(double value, std::string_view decimal_separator, ReadoutText& text)
{
    text.clear();
    // Infinity and NaN print without an exponent, so they must leave before the search for 'e'.
    // NaN is tested first because it compares false with 0 and would read as INF.
    if (!std::isfinite(value)) {
        text.append(std::isnan(value) ? "NAN" : (value < 0 ? "-INF" : "INF"));
        return;
    }
    // Negative zero equals 0 too, so it loses its sign here.
    if (value == 0) {
        text.append("0");
        return;
    }

    // 15 significant digits as d.dddddddddddddde+XX, then laid out plainly.
    char scientific[40];
    // 12.5 prints as 1.25000000000000e+01: the digits shrink to 125, the exponent is 1, and the
    // point goes after two digits.
    std::snprintf(scientific, sizeof scientific, "%.14e", value);
    const std::string_view written(scientific);
    const bool negative = written.front() == '-';
    const std::size_t mantissa_start = negative ? 1 : 0;
    const std::size_t exponent_mark = written.find('e');
    char digit_chars[16];
    std::size_t digit_count = 0;
    for (std::size_t n = mantissa_start; n < exponent_mark; ++n)
        if (written[n] != '.')
            digit_chars[digit_count++] = written[n];
    // One digit is always kept, so the text can't end up without a number.
    while (digit_count > 1 && digit_chars[digit_count - 1] == '0')
        --digit_count;
    const std::string_view digits(digit_chars, digit_count);
    const int exponent = std::atoi(scientific + exponent_mark + 1);

    if (negative)
        text.append("-");
    if (exponent < 0) {
        text.append("0");
        text.append(decimal_separator);
        // For 0.05 the exponent is -2, so one zero goes between the separator and the 5.
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text.append(digits);
        return;
    }
    const auto point = static_cast<std::size_t>(exponent) + 1;
    // Too few digits to reach the point: 1200 has the digits 12 and a point after four, so two
    // zeros fill up and no separator is written.
    if (digits.size() <= point) {
        text.append(digits);
        text.append(point - digits.size(), '0');
    } else {
        text.append(digits.substr(0, point));
        text.append(decimal_separator);
        text.append(digits.substr(point));
    }
}

std::string integer_text(std::int64_t value)
{
    ReadoutText text;
    write_integer_text(value, text);
    return std::string(text.view());
}

std::string number_text(double value, std::string_view decimal_separator)
{
    ReadoutText text;
    write_number_text(value, decimal_separator, text);
    return std::string(text.view());
}

ReadoutValues readout_values(const World& world)
{
    ReadoutValues values;
    values.passed = world.passed;
    // Before the first tick the time is 0; the count itself then serves as the rate, which avoids
    // dividing by zero.
    values.rate = world.elapsed == 0
        ? world.passed
        : truncate(Extended(world.passed) / Extended(world.elapsed));
    // Rounding to whole tenths hides the small error that adding 0.1 over and over leaves in
    // elapsed.
    values.time = static_cast<double>(Extended(round_half_even(Extended(world.elapsed) * 10)) / 10);
    return values;
}

Readouts readouts(const World& world, std::string_view decimal_separator)
{
    const ReadoutValues values = readout_values(world);
    return {integer_text(values.passed), integer_text(values.rate), number_text(values.time, decimal_separator)};
}

} // namespace kondrela
