#pragma once
// The four extended-precision functions of the repulsion.

#include "numerics.h"

#include <cmath>

namespace kondrela {

// The standard library's long double functions. Over the offsets two
// electrons can have they are correctly rounded in all but a few per cent of
// cases; they cost several times more than the rest of a pair, which is why
// the motion pass looks the results up in a table (pair_force_table.h).
struct LibmFunctions {
    static Real sqrt(Real v) { return std::sqrt(v); }
    static Real atan(Real v) { return std::atan(v); }
    static void sin_cos(Real angle, Real& sine, Real& cosine)
    {
        sine = std::sin(angle);
        cosine = std::cos(angle);
    }
};

} // namespace kondrela
