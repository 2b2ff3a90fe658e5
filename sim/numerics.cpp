#include "numerics.h"

#include <cmath>

namespace kondrela {

namespace {
constexpr Real two_to_63 = 9223372036854775808.0L;

std::int64_t to_int64_or_indefinite(Real whole)
{
    if (!(whole >= -two_to_63 && whole < two_to_63))
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(whole);
}
} // namespace

std::int64_t truncate(Real value)
{
    return to_int64_or_indefinite(std::trunc(value));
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

} // namespace kondrela
