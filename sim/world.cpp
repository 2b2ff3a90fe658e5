#include "world.h"

#include <chrono>
#include <cstdlib>

namespace kondrela {

void reseed_from_clock(World& world)
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    world.random_state = static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks));
}

void draw_hop(World& world)
{
    world.hop_dx = random_below(world, 3) - 1;
    world.hop_dy = random_below(world, 3) - 1;
}

namespace {
bool within_reach(std::int32_t a, std::int32_t b)
{
    // Differences of 32-bit coordinates are taken in 64 bits so that no
    // position, however far out, can overflow them.
    return std::llabs(static_cast<std::int64_t>(a) - b) < kBoxReach;
}
} // namespace

namespace {
// Lattice points stand 50 px apart along a row and down a column.
constexpr std::int64_t kLatticePitch = 50;

// The number of the lattice line nearest to a point `offset` pixels past
// line 0 (rounded to the nearest multiple of the pitch, also below 0).
std::int64_t nearest_line(std::int64_t offset)
{
    const std::int64_t shifted = offset + kLatticePitch / 2;
    return shifted >= 0 ? shifted / kLatticePitch : -((kLatticePitch - 1 - shifted) / kLatticePitch);
}
} // namespace

// Only one atom can hold the point: the one of the lattice point nearest to
// it. Every atom stands within 1 px of its lattice point, so a point inside
// an atom's box lies within 17 px of where the lattice line through atom
// (0, 0), or through the first atom of the column, puts that atom; and lines
// are 50 px apart. (In a world whose atoms are not yet placed, all of them
// stand at (0, 0), and the one looked at is one of them.) Which atom of a
// scan holds the point would not matter anyway: the answer is yes or no.
bool inside_atom_box(const World& world, std::int32_t x, std::int32_t y)
{
    const std::int64_t column = nearest_line(static_cast<std::int64_t>(x) - world.atom_x[0][0]);
    if (column < 0 || column >= kColumns)
        return false;
    const std::int64_t row = nearest_line(static_cast<std::int64_t>(y) - world.atom_y[column][0]);
    if (row < 0 || row >= kRows)
        return false;
    return within_reach(x, world.atom_x[column][row]) && within_reach(y, world.atom_y[column][row]);
}

namespace {
// Every third column is shifted down by a third of the pitch, the next by two
// thirds: 0, 16 or 33 px, the fractions truncated.
std::int32_t stagger(int column)
{
    return static_cast<std::int32_t>(truncate(50 * fraction(static_cast<Real>(column) / 3)));
}
} // namespace

void place_atoms(World& world)
{
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            draw_hop(world);
            world.atom_x[column][row] = 50 * column + 35 + world.hop_dx;
            world.atom_y[column][row] = stagger(column) + 50 * row + 20 + world.hop_dy;
        }
    }
}

void seed_electrons(World& world)
{
    for (int k = 1; k <= kElectrons; ++k) {
        do {
            world.electron_x[k] = random_below(world, kRightWall - kLeftWall) + kLeftWall;
            world.electron_y[k] = random_below(world, kBottomWall - kTopWall) + kTopWall;
        } while (inside_atom_box(world, world.electron_x[k], world.electron_y[k]));
    }
}

void clear_dynamics(World& world)
{
    for (int k = 1; k <= kElectrons; ++k) {
        world.electron_ax[k] = 0;
        world.electron_ay[k] = 0;
        world.pair_fx[k] = 0;
        world.pair_fy[k] = 0;
        world.electron_vx[k] = 0;
        world.electron_vy[k] = 0;
    }
}

namespace {
// A hop is refused while it would end inside an atom's box; the electron
// then stays put and tries a fresh hop.
void hop_clear_of_atoms(World& world, int k)
{
    for (;;) {
        draw_hop(world);
        const std::int32_t step_x = mul32(world.hop_length, world.hop_dx);
        const std::int32_t step_y = mul32(world.hop_length, world.hop_dy);
        world.electron_x[k] = add32(world.electron_x[k], step_x);
        world.electron_y[k] = add32(world.electron_y[k], step_y);
        if (!inside_atom_box(world, world.electron_x[k], world.electron_y[k]))
            return;
        world.electron_x[k] = sub32(world.electron_x[k], step_x);
        world.electron_y[k] = sub32(world.electron_y[k], step_y);
    }
}

// Beyond the low walls the electron moves inwards by the hop's length; beyond
// the high walls the hop is taken back with its sign, so an inward hop that
// still ended outside carries it further out.
void correct_hop_at_walls(World& world, int k)
{
    const std::int32_t step = world.hop_length;
    std::int32_t& x = world.electron_x[k];
    std::int32_t& y = world.electron_y[k];
    if (x < kLeftWall)
        x = add32(x, mul32(std::abs(world.hop_dx), step));
    if (x > kRightWall)
        x = sub32(x, mul32(step, world.hop_dx));
    if (y < kTopWall)
        y = add32(y, mul32(std::abs(world.hop_dy), step));
    if (y > kBottomWall)
        y = sub32(y, mul32(step, world.hop_dy));
}
} // namespace

void thermal_hops(World& world)
{
    for (int k = 1; k <= kElectrons; ++k) {
        hop_clear_of_atoms(world, k);
        correct_hop_at_walls(world, k);
    }
}

} // namespace kondrela
