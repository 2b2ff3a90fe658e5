#pragma once
// The push of one electron on another: an inverse-square law evaluated through
// distance, direction angle and force magnitude, as the model defines it.

#include "numerics.h"
#include "transcendentals.h"

#include <cstdint>

namespace kondrela {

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
PairForce pair_force(std::int32_t dx, std::int32_t dy, bool self)
{
    PairForce pair;
    const std::int32_t dist_squared = add32(mul32(dx, dx), mul32(dy, dy));
    pair.dist = self ? Real(0) : Functions::sqrt(static_cast<Real>(dist_squared));
    const int s = sign_of(static_cast<std::int64_t>(dy));
    pair.angle = dy == 0 ? Real(0) : Functions::atan(static_cast<Real>(dx) / static_cast<Real>(dy));
    pair.force = pair.dist == 0 ? Real(0) : 56250000.0L / (pair.dist * pair.dist - 0.9L) * s;
    Real sine;
    Real cosine;
    if (dy == 0) {
        // The angle is exactly 0 here, whose sine and cosine are exactly 0 and 1.
        sine = 0;
        cosine = 1;
    } else {
        Functions::sin_cos(pair.angle, sine, cosine);
    }
    pair.fx = sine * pair.force;
    pair.fy = cosine * pair.force;
    return pair;
}

} // namespace kondrela
