#pragma once
// Number conventions shared by every rule of the simulation.

#include <cstdint>
#include <limits>
#include <type_traits>

namespace kondrela {

// The dynamics are carried in the 80-bit extended format: its 64-bit
// significand is part of how the electrons move, not an implementation detail.
// WebAssembly has no such format (its long double is quadruple precision in
// software, several times slower than all the rest of a frame), so there they
// are carried in double; docs/architecture.md says what then still agrees.
#if defined(__wasm__)
using Real = double;
#else
using Real = long double;
#endif
#if defined(__x86_64__) || defined(__i386__)
static_assert(std::numeric_limits<Real>::digits == 64,
              "the dynamics need the 80-bit extended format");
#endif

// A constant of the dynamics, written 0.0024_real: the very long double of
// 0.0024L where Real is long double, and the double nearest to it where Real
// is double (never a long double that would pull the arithmetic around it
// into the wider type).
consteval Real operator""_real(long double value)
{
    return static_cast<Real>(value);
}

// The measurement's clock and readouts are shown to the user, so they follow
// the 80-bit format wherever the dynamics may not: where Real is long double
// they are Real; in WebAssembly they are quadruple precision rounded to the
// 64-bit significand after every operation, which for the measurement's
// values (doubles, counts, small integers and 0.1) gives the 80-bit format's
// results bit for bit.
#if defined(__wasm__)
static_assert(std::numeric_limits<long double>::digits == 113);

// value rounded to a 64-bit significand, ties to even.
long double round_to_extended_significand(long double value);

class Extended {
public:
    template <class Number>
        requires std::is_arithmetic_v<Number>
    Extended(Number value) : value_(round_to_extended_significand(static_cast<long double>(value)))
    {
    }

    explicit operator double() const { return static_cast<double>(value_); }
    long double value() const { return value_; }

    friend Extended operator+(Extended a, Extended b) { return Extended(a.value_ + b.value_); }
    friend Extended operator-(Extended a, Extended b) { return Extended(a.value_ - b.value_); }
    friend Extended operator*(Extended a, Extended b) { return Extended(a.value_ * b.value_); }
    friend Extended operator/(Extended a, Extended b) { return Extended(a.value_ / b.value_); }

private:
    long double value_;
};

std::int64_t truncate(Extended value);
std::int64_t round_half_even(Extended value);
#else
using Extended = Real;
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
