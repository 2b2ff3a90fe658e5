#pragma once
// Number conventions shared by every rule of the simulation.

#include <cstdint>
#include <limits>

namespace kondrela {

// The dynamics are carried in the 80-bit extended format: its 64-bit
// significand is part of how the electrons move, not an implementation detail.
using Real = long double;
#if defined(__x86_64__) || defined(__i386__)
static_assert(std::numeric_limits<Real>::digits == 64,
              "the dynamics need the 80-bit extended format");
#endif

// Cut toward zero. A value that does not fit, or NaN, gives the most negative
// 64-bit integer, as the x87 unit's integer store does.
std::int64_t truncate(Real value);

// Nearest integer, ties to the even neighbour; out of range as truncate().
std::int64_t round_half_even(Real value);

// value minus its truncation, exactly.
Real fraction(Real value);

int sign_of(std::int64_t value);

// The real is first rounded to a double; +0 and -0 give 0, otherwise the sign
// bit decides.
int sign_of(Real value);

// Signed 32-bit integers wrap around (two's complement): these give the wrapped
// result without relying on overflow, which C++ leaves undefined.
constexpr std::int32_t wrap32(std::int64_t value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}
constexpr std::int32_t add32(std::int32_t a, std::int64_t b)
{
    return wrap32(static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b)));
}
constexpr std::int32_t sub32(std::int32_t a, std::int64_t b)
{
    return wrap32(static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b)));
}
constexpr std::int32_t mul32(std::int32_t a, std::int32_t b)
{
    return wrap32(static_cast<std::int64_t>(static_cast<std::uint64_t>(static_cast<std::int64_t>(a))
                                            * static_cast<std::uint64_t>(static_cast<std::int64_t>(b))));
}

} // namespace kondrela
