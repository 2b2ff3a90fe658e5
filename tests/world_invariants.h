#pragma once
// What a world must keep however it is driven: checked alike by the long runs
// of the rules (invariants_test.cpp), the monkey at the window
// (ui/monkey_test.cpp) and the fuzz target (fuzz/world_fuzz.cpp).
//
// Each check returns an empty string when its promise holds and otherwise a
// description of the first one broken. The gtest suites turn that into an
// assertion with kept() from kept.h; the fuzz target, built without gtest,
// aborts on it.

#include "world.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <sstream>
#include <string>

namespace kondrela::testing {

// Lattice points: columns 50 px apart from x = 35, rows 50 px apart from
// y = 20, each column shifted down by 0, 16 or 33 px in turn. An atom stands
// at most one pixel off its point.
inline std::int32_t lattice_x(int column)
{
    return 50 * column + 35;
}

inline std::int32_t lattice_y(int column, int row)
{
    constexpr std::int32_t stagger[3] = {0, 16, 33};
    return 50 * row + 20 + stagger[column % 3];
}

// Where a motion pass must leave an electron: between the side walls while the
// circuit is open, within the wrap-around lines while it is closed; vertically
// within the clamps, widened by one scattering hop (at most 6 px) out of the
// outermost atom boxes (atoms stand at y 19..504, so their boxes reach 4..519).
constexpr std::int32_t kPassLowestXOpen = 6;
constexpr std::int32_t kPassHighestXOpen = 915;
constexpr std::int32_t kPassLowestX = -5;
constexpr std::int32_t kPassHighestX = 926;
constexpr std::int32_t kPassLowestY = 4 - 6;
constexpr std::int32_t kPassHighestY = 519 + 6;

// One pass adds at most about 1.05e11 to an acceleration (179 partners one
// pixel away, plus a wall), and the damping divides anything above 100 by 9.5
// every pass, so a running program keeps accelerations below about 1.3e10 and
// velocities below about 4e7. Whatever they were before, a pass must leave
// them within this bound.
constexpr Real kDynamicsBound = 1e12L;

// A pass counts each electron at most once.
constexpr std::int64_t kMostCountedPerPass = kElectrons;

// The first of the checks that found something broken, or an empty string.
inline std::string first_broken(std::initializer_list<std::string> checks)
{
    for (const std::string& broken : checks)
        if (!broken.empty())
            return broken;
    return {};
}

// The atom whose box holds the point, or -1: searched over every atom, not
// through the lattice the rules rely on.
inline int atom_holding(const World& world, std::int32_t x, std::int32_t y)
{
    for (int column = 0; column < kColumns; ++column)
        for (int row = 0; row < kRows; ++row)
            if (std::llabs(static_cast<std::int64_t>(x) - world.atom_x[column][row]) < kBoxReach
                && std::llabs(static_cast<std::int64_t>(y) - world.atom_y[column][row]) < kBoxReach)
                return column * kRows + row;
    return -1;
}

inline std::string atoms_near_their_lattice_points(const World& world)
{
    for (int column = 0; column < kColumns; ++column)
        for (int row = 0; row < kRows; ++row) {
            const std::int32_t x = world.atom_x[column][row];
            const std::int32_t y = world.atom_y[column][row];
            if (std::abs(x - lattice_x(column)) > 1 || std::abs(y - lattice_y(column, row)) > 1) {
                std::ostringstream broken;
                broken << "atom " << column << "," << row << " strayed to " << x << "," << y;
                return broken.str();
            }
        }
    return {};
}

inline std::string electrons_where_a_pass_leaves_them(const World& world, bool circuit_was_open)
{
    const std::int32_t leftmost = circuit_was_open ? kPassLowestXOpen : kPassLowestX;
    const std::int32_t rightmost = circuit_was_open ? kPassHighestXOpen : kPassHighestX;
    for (int k = 1; k <= kElectrons; ++k) {
        const std::int32_t x = world.electron_x[k];
        const std::int32_t y = world.electron_y[k];
        const int atom = atom_holding(world, x, y);
        const bool out = x < leftmost || x > rightmost || y < kPassLowestY || y > kPassHighestY;
        if (atom < 0 && !out)
            continue;
        std::ostringstream broken;
        broken << "electron " << k;
        if (atom >= 0)
            broken << " inside the box of atom " << atom / kRows << "," << atom % kRows;
        else
            broken << " out";
        broken << " at " << x << "," << y << " (circuit " << (circuit_was_open ? "open" : "closed") << ")";
        return broken.str();
    }
    return {};
}

// Velocities and accelerations finite and within the bound, the repulsion's
// scratch finite.
inline std::string dynamics_finite_and_damped(const World& world)
{
    std::ostringstream broken;
    broken.precision(21);
    // k is the electron, or 0 for the scratch of the last pair.
    const auto check = [&](const char* name, int k, Real value, bool damped) {
        if (broken.tellp() != 0 || (std::isfinite(value) && (!damped || std::fabs(value) <= kDynamicsBound)))
            return;
        broken << name;
        if (k > 0)
            broken << "[" << k << "]";
        broken << " is " << value;
    };
    for (int k = 1; k <= kElectrons; ++k) {
        check("electron_vx", k, world.electron_vx[k], true);
        check("electron_vy", k, world.electron_vy[k], true);
        check("electron_ax", k, world.electron_ax[k], true);
        check("electron_ay", k, world.electron_ay[k], true);
        check("pair_fx", k, world.pair_fx[k], false);
        check("pair_fy", k, world.pair_fy[k], false);
    }
    check("pair_distance", 0, world.pair_distance, false);
    check("pair_angle", 0, world.pair_angle, false);
    check("pair_force", 0, world.pair_force, false);
    return broken.str();
}

// Everything a motion pass (or a frame, or a regeneration, each of which ends
// with one) must leave behind.
inline std::string after_a_pass(const World& world, bool circuit_was_open)
{
    return first_broken({atoms_near_their_lattice_points(world),
                         electrons_where_a_pass_leaves_them(world, circuit_was_open),
                         dynamics_finite_and_damped(world)});
}

// A pass counts only while the circuit is closed, each electron at most once.
// The count wraps around as the rules keep it, so the change is taken the same
// way.
inline std::string counted_as_a_pass_may(std::int64_t passed_before, std::int64_t passed, bool circuit_was_open)
{
    const auto change = static_cast<std::int64_t>(static_cast<std::uint64_t>(passed)
                                                  - static_cast<std::uint64_t>(passed_before));
    std::ostringstream broken;
    if (circuit_was_open && change != 0)
        broken << "passed went from " << passed_before << " to " << passed << " with the circuit open";
    else if (change > kMostCountedPerPass || change < -kMostCountedPerPass)
        broken << "passed jumped from " << passed_before << " to " << passed << " in one pass";
    return broken.str();
}

// A clock tick adds a tenth of a second, rounded once to the clock's double,
// while the circuit is closed; it leaves the clock standing while it is open,
// and never touches the count.
inline std::string clock_tick_kept(double elapsed_before, std::int64_t passed_before, const World& world)
{
    std::ostringstream broken;
    broken.precision(17);
    const double advance = world.elapsed - elapsed_before;
    // The tenth is added in extended precision and rounded to a double once,
    // so the step is off by at most half the spacing of doubles at the new
    // value (about 1e-6 after centuries of clock).
    const double rounding = 1e-6 + std::ldexp(std::fabs(world.elapsed), -52);
    if (world.passed != passed_before)
        broken << "a clock tick changed passed from " << passed_before << " to " << world.passed;
    else if (world.circuit_closed == 1 && !(world.elapsed > elapsed_before && std::fabs(advance - 0.1) <= rounding))
        broken << "a clock tick moved the clock from " << elapsed_before << " by " << advance
               << " with the circuit closed";
    else if (world.circuit_closed != 1 && advance != 0.0)
        broken << "a clock tick moved the clock by " << advance << " with circuit_closed " << world.circuit_closed;
    return broken.str();
}

// The end of a frame: a ticked box closes the circuit, an unticked one clears
// the measurement.
inline std::string measurement_after_readout_step(const World& world, bool measuring)
{
    std::ostringstream broken;
    if (measuring && world.circuit_closed != 1)
        broken << "the ticked box left circuit_closed " << world.circuit_closed;
    else if (!measuring && (world.passed != 0 || world.elapsed != 0.0))
        broken << "the unticked box left passed " << world.passed << " and elapsed " << world.elapsed;
    return broken.str();
}

} // namespace kondrela::testing
