#pragma once
// The push of one electron on another: an inverse-square law evaluated through
// distance, direction angle and force magnitude, as the model defines it.

#include "numerics.h"
#include "transcendentals.h"

#include <cstdint>

namespace kondrela {

// Distance, direction angle and signed force magnitude of a pair.
struct PairPolar {
    Real dist;
    Real angle;
    Real force;
};

// The two components a partner adds to the electron's acceleration.
struct ForceComponents {
    Real fx;
    Real fy;
};

struct PairForce {
    Real dist;
    Real angle;
    Real force;
    Real fx;
    Real fy;
};

// dx, dy: the electron's position minus its partner's; self is true for the
// electron paired with itself.
template <class Functions>
PairPolar pair_polar(std::int32_t dx, std::int32_t dy, bool self)
{
    PairPolar polar;
    const std::int32_t dist_squared = add32(mul32(dx, dx), mul32(dy, dy));
    polar.dist = self ? Real(0) : Functions::sqrt(static_cast<Real>(dist_squared));
    const int s = sign_of(static_cast<std::int64_t>(dy));
    polar.angle = dy == 0 ? Real(0) : Functions::atan(static_cast<Real>(dx) / static_cast<Real>(dy));
    polar.force = polar.dist == 0 ? Real(0) : 56250000.0_real / (polar.dist * polar.dist - 0.9_real) * s;
    return polar;
}

template <class Functions>
PairForce pair_force(std::int32_t dx, std::int32_t dy, bool self)
{
    const PairPolar polar = pair_polar<Functions>(dx, dy, self);
    Real sine;
    Real cosine;
    if (dy == 0) {
        // The angle is exactly 0 here, whose sine and cosine are exactly 0 and 1.
        sine = 0;
        cosine = 1;
    } else {
        Functions::sin_cos(polar.angle, sine, cosine);
    }
    return {polar.dist, polar.angle, polar.force, sine * polar.force, cosine * polar.force};
}

} // namespace kondrela
