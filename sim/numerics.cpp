#include "numerics.h"

#include <cmath>
#include <cstring>

namespace kondrela {

namespace {
constexpr Real two_to_63 = 9223372036854775808.0_real;

std::int64_t to_int64_or_indefinite(Real whole)
{
    if (!(whole >= -two_to_63 && whole < two_to_63))
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(whole);
}
} // namespace

std::int64_t truncate(Real value)
{
#if defined(__x86_64__) || defined(__i386__)
    // Read off the extended format's fields. The compiler's conversion sets
    // the x87 rounding mode to "cut" and back for every value, which stalls
    // the unit, and each frame cuts every electron's move.
    unsigned char bytes[sizeof(Real)];
    std::memcpy(bytes, &value, sizeof bytes);
    std::uint64_t significand;
    std::uint16_t sign_and_exponent;
    std::memcpy(&significand, bytes, sizeof significand);
    std::memcpy(&sign_and_exponent, bytes + sizeof significand, sizeof sign_and_exponent);
    const int biased_exponent = sign_and_exponent & 0x7fff;
    if (biased_exponent == 0)  // zeros and values too small for a normal exponent
        return 0;
    const bool integer_bit = significand >> 63;
    const int exponent = biased_exponent - 16383;
    // Values of 2^63 and more, infinities and NaNs; and encodings without the
    // integer bit, which the unit rejects as invalid.
    if (exponent > 62 || !integer_bit)
        return std::numeric_limits<std::int64_t>::min();
    if (exponent < 0)
        return 0;
    const auto magnitude = static_cast<std::int64_t>(significand >> (63 - exponent));
    return (sign_and_exponent & 0x8000) ? -magnitude : magnitude;
#else
    return to_int64_or_indefinite(std::trunc(value));
#endif
}

std::int64_t round_half_even(Real value)
{
    // The default rounding mode is to nearest, ties to even.
    return to_int64_or_indefinite(std::nearbyint(value));
}

Real fraction(Real value)
{
    return value - std::trunc(value);
}

int sign_of(std::int64_t value)
{
    return (value > 0) - (value < 0);
}

int sign_of(Real value)
{
    const double rounded = static_cast<double>(value);
    if (rounded == 0.0)
        return 0;
    return std::signbit(rounded) ? -1 : 1;
}

#if defined(__wasm__)
long double round_to_extended_significand(long double value)
{
    // Quadruple precision: sign, 15 exponent bits, 112 fraction bits (the
    // low 64 in the low word). The 80-bit format keeps 63 fraction bits, so
    // the low 49 go, rounded to nearest, ties to even; a carry out of the
    // fraction steps the exponent up, as rounding up does.
    std::uint64_t words[2];
    static_assert(sizeof words == sizeof value);
    std::memcpy(words, &value, sizeof words);
    if (((words[1] >> 48) & 0x7fff) == 0x7fff)  // infinities and NaNs
        return value;
    constexpr int dropped = 112 - 63;
    constexpr std::uint64_t unit = std::uint64_t{1} << dropped;
    const std::uint64_t rest = words[0] & (unit - 1);
    words[0] -= rest;
    const std::uint64_t half = unit >> 1;
    if (rest > half || (rest == half && (words[0] & unit) != 0)) {
        words[0] += unit;
        if (words[0] == 0)
            ++words[1];
    }
    std::memcpy(&value, words, sizeof words);
    return value;
}

namespace {
constexpr long double wide_two_to_63 = 9223372036854775808.0L;

std::int64_t to_int64_or_indefinite(long double whole)
{
    if (!(whole >= -wide_two_to_63 && whole < wide_two_to_63))
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(whole);
}
} // namespace

std::int64_t truncate(Extended value)
{
    return to_int64_or_indefinite(std::trunc(value.value()));
}

std::int64_t round_half_even(Extended value)
{
    return to_int64_or_indefinite(std::nearbyint(value.value()));
}
#endif

} // namespace kondrela
