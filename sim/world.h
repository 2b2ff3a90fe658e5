#pragma once
// The simulated piece of metal: everything the rules read and write, in one
// record of fixed size. Nothing in it is allocated after it exists.

#include "numerics.h"

#include <cstdint>

namespace kondrela {

constexpr int kColumns = 18;
constexpr int kRows = 10;
constexpr int kAtoms = kColumns * kRows;
constexpr int kElectrons = 180;

constexpr int kFieldWidth = 921;
constexpr int kFieldHeight = 521;

// The walls that hold the electrons stand this far inside each edge of the
// field; electrons are seeded between them.
constexpr int kWallInset = 6;
constexpr int kLeftWall = kWallInset;
constexpr int kRightWall = kFieldWidth - kWallInset;
constexpr int kTopWall = kWallInset;
constexpr int kBottomWall = kFieldHeight - kWallInset;

// While the circuit is closed, an electron more than this far beyond a side
// edge comes back in this far beyond the other edge.
constexpr int kWrapMargin = 5;
constexpr int kWrapLeft = -kWrapMargin;
constexpr int kWrapRight = kFieldWidth + kWrapMargin;

// An electron is inside an atom's box when it is nearer than this on both axes.
constexpr int kBoxReach = 16;

struct World {
    // Atom centres, [column][row]; the single index of an atom is column * 10 + row.
    std::int32_t atom_x[kColumns][kRows];
    std::int32_t atom_y[kColumns][kRows];

    // Electrons are numbered 1 to 180; slot 0 of each array is never used.
    std::int32_t electron_x[kElectrons + 1];
    std::int32_t electron_y[kElectrons + 1];
    Real electron_vx[kElectrons + 1];
    Real electron_vy[kElectrons + 1];
    Real electron_ax[kElectrons + 1];
    Real electron_ay[kElectrons + 1];

    // Scratch of the repulsion: the force of each partner on the electron
    // being moved, and the distance, angle and force of the last pair.
    Real pair_fx[kElectrons + 1];
    Real pair_fy[kElectrons + 1];
    Real pair_distance;
    Real pair_angle;
    Real pair_force;

    std::int32_t voltage;      // 0..100 V
    std::int32_t hop_length;   // one thermal hop, 2..6 px (the speed + 1)
    std::int32_t hop_dx;       // the hop drawn last: -1, 0 or +1
    std::int32_t hop_dy;
    std::int32_t sign_scale;   // size step of the electrode signs
    std::int32_t circuit_closed;
    bool running;

    double elapsed;            // measured time, seconds
    std::int64_t passed;       // net count of electrons through the field

    std::uint32_t random_state;
};

// The one random source: a 32-bit linear congruential generator.
inline std::int32_t random_below(World& world, std::int32_t n)
{
    world.random_state = world.random_state * 134775813u + 1u;
    return static_cast<std::int32_t>(
        (static_cast<std::uint64_t>(world.random_state) * static_cast<std::uint32_t>(n)) >> 32);
}

// Takes the low 32 bits of a fast-running clock.
void reseed_from_clock(World& world);

// A hop of -1, 0 or +1 on each axis, x drawn first; stored in hop_dx, hop_dy.
void draw_hop(World& world);

bool inside_atom_box(const World& world, std::int32_t x, std::int32_t y);

// Places every atom around its lattice point; 360 draws.
void place_atoms(World& world);

// Scatters the 180 electrons over the field, each clear of every atom.
void seed_electrons(World& world);

// Puts every electron at rest: velocities, accelerations and pair forces 0.
void clear_dynamics(World& world);

// One thermal hop for every electron.
void thermal_hops(World& world);

// Adds the repulsion of all partners to electron i's acceleration.
void add_repulsion(World& world, int i);

// The motion pass: forces, motion, walls, wrap-around counting and scattering
// for electrons 1 to 180 in turn.
void motion_pass(World& world);

// One simulation frame without drawing: atoms placed, hops, motion pass.
void simulate_frame(World& world);

// The same pass and frame with every pair's square root, arctangent, sine
// and cosine evaluated on the spot instead of taken from the table of pair
// pushes: the reference the table is checked and measured against. Both give
// the same bits in every field.
void motion_pass_with_libm(World& world);
void simulate_frame_with_libm(World& world);

} // namespace kondrela
