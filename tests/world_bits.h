#pragma once
// Bit-for-bit comparison of worlds: every integer, and every extended real by
// its significant bytes (the padding of a long double carries nothing).

#include "world.h"

#include <cstring>
#include <limits>
#include <sstream>
#include <string>

namespace kondrela::testing {

#if defined(__x86_64__) || defined(__i386__)
constexpr std::size_t kSignificantBytes = std::numeric_limits<Real>::digits == 64 ? 10 : sizeof(Real);
#else
constexpr std::size_t kSignificantBytes = sizeof(Real);
#endif

inline bool same_bits(Real a, Real b)
{
    return std::memcmp(&a, &b, kSignificantBytes) == 0;
}

// The first field in which the two worlds differ, with the index and both
// values, or an empty string when they are the same in every bit.
inline std::string first_difference(const World& a, const World& b)
{
    std::ostringstream out;
    out.precision(21);
    const auto integers = [&](const char* name, const auto& x, const auto& y) {
        if (std::memcmp(&x, &y, sizeof x) != 0 && out.tellp() == 0)
            out << name;
    };
    const auto reals = [&](const char* name, const Real* x, const Real* y, int count) {
        for (int k = 0; k < count && out.tellp() == 0; ++k)
            if (!same_bits(x[k], y[k]))
                out << name << "[" << k << "]: " << x[k] << " against " << y[k];
    };
    integers("atom_x", a.atom_x, b.atom_x);
    integers("atom_y", a.atom_y, b.atom_y);
    integers("electron_x", a.electron_x, b.electron_x);
    integers("electron_y", a.electron_y, b.electron_y);
    reals("electron_vx", a.electron_vx, b.electron_vx, kElectrons + 1);
    reals("electron_vy", a.electron_vy, b.electron_vy, kElectrons + 1);
    reals("electron_ax", a.electron_ax, b.electron_ax, kElectrons + 1);
    reals("electron_ay", a.electron_ay, b.electron_ay, kElectrons + 1);
    reals("pair_fx", a.pair_fx, b.pair_fx, kElectrons + 1);
    reals("pair_fy", a.pair_fy, b.pair_fy, kElectrons + 1);
    reals("pair_distance", &a.pair_distance, &b.pair_distance, 1);
    reals("pair_angle", &a.pair_angle, &b.pair_angle, 1);
    reals("pair_force", &a.pair_force, &b.pair_force, 1);
    integers("voltage", a.voltage, b.voltage);
    integers("hop_length", a.hop_length, b.hop_length);
    integers("hop_dx", a.hop_dx, b.hop_dx);
    integers("hop_dy", a.hop_dy, b.hop_dy);
    integers("sign_scale", a.sign_scale, b.sign_scale);
    integers("circuit_closed", a.circuit_closed, b.circuit_closed);
    integers("running", a.running, b.running);
    integers("elapsed", a.elapsed, b.elapsed);
    integers("passed", a.passed, b.passed);
    integers("random_state", a.random_state, b.random_state);
    return out.str();
}

} // namespace kondrela::testing
