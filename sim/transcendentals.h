#pragma once
// The four extended-precision functions of the repulsion, in two builds.

#include "numerics.h"

#include <cmath>

namespace kondrela {

// The standard library's long double functions: correct to the last bit or so,
// but the sine and cosine are computed in software and cost several times more
// than the rest of a pair.
struct LibmFunctions {
    static Real sqrt(Real v) { return std::sqrt(v); }
    static Real atan(Real v) { return std::atan(v); }
    static void sin_cos(Real angle, Real& sine, Real& cosine)
    {
        sine = std::sin(angle);
        cosine = std::cos(angle);
    }
};

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
// The x87 unit computes these in hardware at full extended precision.
struct X87Functions {
    static Real sqrt(Real v)
    {
        Real root;
        asm("fsqrt" : "=t"(root) : "0"(v));
        return root;
    }
    static Real atan(Real v)
    {
        Real angle;
        asm("fld1\n\tfpatan" : "=t"(angle) : "0"(v));
        return angle;
    }
    // FSINCOS reduces arguments beyond pi/4 with a pi of only 66 bits, which
    // costs the cosine near pi/2 (small there) dozens of units in its last
    // place. So larger angles are first reduced here against pi/2 held in two
    // parts, hi - |angle| being exact, and the sine and cosine exchanged.
    static void sin_cos(Real angle, Real& sine, Real& cosine)
    {
        constexpr Real quarter_pi = 0xc90fdaa22168c235p-64L;
        constexpr Real half_pi_hi = 0xc90fdaa22168c235p-63L;
        constexpr Real half_pi_lo = -2.5082788063341660117786635401656695556640625e-20L;
        const Real magnitude = angle < 0 ? -angle : angle;
        if (magnitude <= quarter_pi) {
            hardware_sin_cos(angle, sine, cosine);
            return;
        }
        Real sine_of_rest;
        Real cosine_of_rest;
        hardware_sin_cos((half_pi_hi - magnitude) + half_pi_lo, sine_of_rest, cosine_of_rest);
        sine = angle < 0 ? -cosine_of_rest : cosine_of_rest;
        cosine = sine_of_rest;
    }

private:
    static void hardware_sin_cos(Real angle, Real& sine, Real& cosine)
    {
        asm("fsincos" : "=t"(cosine), "=u"(sine) : "0"(angle));
    }
};
using FastFunctions = X87Functions;
#else
using FastFunctions = LibmFunctions;
#endif

} // namespace kondrela
