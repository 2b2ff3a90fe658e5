/*
 * Checks how the atoms are placed, how the electrons are seeded among them, and the box test that
 * keeps the two apart. Placement and seeding draw from the world's one random_state, so a fixed
 * seed fixes both, and the state left behind shows how many draws were used. Atoms have to be
 * placed before electrons are seeded, because seeding avoids the boxes of the atoms as they then
 * stand. The last test checks that clear_dynamics zeroes the motion and leaves positions and
 * counters alone.
 */
#include "worlds.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace kondrela {
namespace {

using testing::make_world;

using Point = std::pair<int, int>;

struct StartUpColumn {
    int column;
    Point atoms[kRows];
};

// Columns 0, 1 and 2 cover the three staggers, and 17 is the last column. Its first atom, for
// example, has the lattice point (885, 53), as 17 % 3 is 2 and the stagger 33; the jitter (-1, 0)
// puts it at (884, 53).
const StartUpColumn start_up_columns[] = {
    {0, {{34, 19}, {36, 69}, {34, 121}, {34, 169}, {35, 220}, {34, 270}, {34, 321}, {34, 369}, {36, 420}, {36, 469}}},
    {1, {{86, 37}, {86, 85}, {84, 135}, {85, 185}, {86, 235}, {85, 285}, {86, 335}, {86, 387}, {85, 437}, {86, 485}}},
    {2, {{134, 52}, {135, 102}, {135, 152}, {136, 203}, {136, 254}, {135, 302}, {136, 353}, {136, 403}, {136, 452}, {136, 502}}},
    {17, {{884, 53}, {884, 102}, {886, 152}, {886, 204}, {884, 254}, {886, 303}, {886, 353}, {885, 404}, {886, 453}, {885, 503}}},
};

// No seed is set, so the world has to start with random_state 0. The exact positions also catch
// draws used in another order, which the count of 360, two per atom, would miss.
TEST(Lattice, StartUpLatticeFromSeedZero)
{
    auto world = make_world();
    place_atoms(*world);
    for (const auto& expected : start_up_columns)
        for (int row = 0; row < kRows; ++row)
            EXPECT_EQ(Point(world->atom_x[expected.column][row], world->atom_y[expected.column][row]),
                      expected.atoms[row])
                << "column " << expected.column << ", row " << row;
    EXPECT_EQ(world->random_state, testing::seed_after_draws(0, 360));
}

TEST(Lattice, AtomsTrembleWithinOnePixelOfStaggeredLatticePoints)
{
    auto world = make_world();
    world->random_state = 12345;
    std::set<int> offsets_seen;
    for (int call = 0; call < 200; ++call) {
        const std::uint32_t seed_before = world->random_state;
        place_atoms(*world);
        ASSERT_EQ(world->random_state, testing::seed_after_draws(seed_before, 360));
        for (int column = 0; column < kColumns; ++column) {
            const int stagger = (column % 3 == 0) ? 0 : (column % 3 == 1 ? 16 : 33);
            for (int row = 0; row < kRows; ++row) {
                const int dx = world->atom_x[column][row] - (50 * column + 35);
                const int dy = world->atom_y[column][row] - (50 * row + 20 + stagger);
                ASSERT_LE(std::abs(dx), 1);
                ASSERT_LE(std::abs(dy), 1);
                // With dx and dy from -1 to 1 this gives each pair its own number from -4 to 4:
                // (1, -1) gives 2 and (0, 1) gives 1. Nine different numbers therefore mean nine
                // different jitters.
                offsets_seen.insert(3 * dx + dy);
            }
        }
    }
    EXPECT_EQ(offsets_seen.size(), 9u) << "every one of the nine jitters occurs";
}

TEST(Seeding, FirstElectronFromSeedZero)
{
    auto world = testing::lattice_world();
    // Set again because placing the lattice has already moved the generator on.
    world->random_state = 0;
    seed_electrons(*world);
    EXPECT_EQ(world->electron_x[1], 6);
    EXPECT_EQ(world->electron_y[1], 21);
}

TEST(Seeding, ElectronsFillTheSeedingRectangleClearOfAtoms)
{
    auto world = testing::lattice_world();
    world->random_state = 777;
    // Holds the limits that were reached, with those of y negated; otherwise 6 on the x axis and 6
    // on the y axis would count as one. Finding all four shows that the rectangle includes its
    // edges.
    std::set<int> extremes_seen;
    for (int seeding = 0; seeding < 60; ++seeding) {
        place_atoms(*world);
        seed_electrons(*world);
        for (int k = 1; k <= kElectrons; ++k) {
            const int x = world->electron_x[k];
            const int y = world->electron_y[k];
            ASSERT_GE(x, 6);
            ASSERT_LE(x, 914);
            ASSERT_GE(y, 6);
            ASSERT_LE(y, 514);
            ASSERT_FALSE(inside_atom_box(*world, x, y)) << "electron " << k << " at " << x << ", " << y;
            if (x == 6 || x == 914)
                extremes_seen.insert(x);
            if (y == 6 || y == 514)
                extremes_seen.insert(-y);
        }
    }
    EXPECT_EQ(extremes_seen, (std::set<int>{6, 914, -6, -514}));
}

// An offset of 15 is inside and 16 is outside, in either direction. Being 16 away on one axis is
// enough to be clear, even with 15 on the other.
TEST(CollisionBox, IsStrictOnBothAxes)
{
    auto world = testing::lattice_world();
    const int ax = world->atom_x[5][4];
    const int ay = world->atom_y[5][4];
    EXPECT_TRUE(inside_atom_box(*world, ax + 15, ay - 15));
    EXPECT_TRUE(inside_atom_box(*world, ax, ay));
    EXPECT_FALSE(inside_atom_box(*world, ax + 16, ay));
    EXPECT_FALSE(inside_atom_box(*world, ax, ay - 16));
    EXPECT_FALSE(inside_atom_box(*world, ax - 16, ay + 15));
}

// The box test looks only at the atom nearest to the point; it must answer
// as a scan of all 180 boxes does, at every position, far outside the field
// too, for lattices with every kind of jitter and for a world whose atoms are
// not placed yet (all at 0, 0).
bool inside_any_box(const World& world, std::int32_t x, std::int32_t y)
{
    // The subtraction is done in 64 bits because INT32_MIN minus an atom's coordinate of 34 does
    // not fit in 32.
    for (int column = 0; column < kColumns; ++column)
        for (int row = 0; row < kRows; ++row)
            if (std::llabs(std::int64_t{x} - world.atom_x[column][row]) < kBoxReach
                && std::llabs(std::int64_t{y} - world.atom_y[column][row]) < kBoxReach)
                return true;
    return false;
}

TEST(CollisionBox, AnswersAsAScanOfEveryBox)
{
    std::vector<std::unique_ptr<World>> worlds;
    // This world is left without place_atoms, so its boxes all lie on top of each other.
    worlds.push_back(make_world());
    for (const std::uint32_t seed : {0u, 1u, 0xdeadbeefu, 4000000000u}) {
        worlds.push_back(make_world());
        worlds.back()->random_state = seed;
        place_atoms(*worlds.back());
    }
    // Each value is at least 100 pixels from every atom on either axis, so the right answer is
    // always false. The extremes would expose a distance that overflows and wraps round to a small
    // one.
    constexpr std::int32_t far[] = {INT32_MIN, INT32_MIN + 1, -1000000, -100, 1100, 1000000, INT32_MAX};
    for (const auto& world : worlds) {
        for (std::int32_t x = -60; x <= 980; ++x)
            for (std::int32_t y = -60; y <= 580; ++y)
                ASSERT_EQ(inside_atom_box(*world, x, y), inside_any_box(*world, x, y)) << x << ", " << y;
        for (const std::int32_t a : far) {
            for (std::int32_t b = -60; b <= 980; ++b) {
                ASSERT_EQ(inside_atom_box(*world, a, b), inside_any_box(*world, a, b)) << a << ", " << b;
                ASSERT_EQ(inside_atom_box(*world, b, a), inside_any_box(*world, b, a)) << b << ", " << a;
            }
        }
    }
}

TEST(Seeding, ClearingTheDynamicsTouchesNothingElse)
{
    auto world = testing::lattice_world();
    // The checks below compare with a snapshot instead of fixed numbers, so they do not depend on
    // the seed this gives.
    reseed_from_clock(*world);
    seed_electrons(*world);
    world->voltage = 40;
    world->circuit_closed = 1;
    // The frames let velocities and forces build up; on a world still at rest the checks for zero
    // would pass even if nothing were cleared.
    for (int frame = 0; frame < 50; ++frame)
        simulate_frame(*world);

    // A full copy, taken after the frames and before the clearing, so any difference comes from
    // clear_dynamics alone.
    const World before = *world;
    clear_dynamics(*world);
    for (int k = 1; k <= kElectrons; ++k) {
        EXPECT_EQ(world->electron_vx[k], 0);
        EXPECT_EQ(world->electron_vy[k], 0);
        EXPECT_EQ(world->electron_ax[k], 0);
        EXPECT_EQ(world->electron_ay[k], 0);
        EXPECT_EQ(world->pair_fx[k], 0);
        EXPECT_EQ(world->pair_fy[k], 0);
        EXPECT_EQ(world->electron_x[k], before.electron_x[k]);
        EXPECT_EQ(world->electron_y[k], before.electron_y[k]);
    }
    EXPECT_EQ(world->random_state, before.random_state);
    EXPECT_EQ(world->passed, before.passed);
    EXPECT_EQ(world->pair_distance, before.pair_distance);
    EXPECT_EQ(std::memcmp(world->atom_x, before.atom_x, sizeof before.atom_x), 0);
}

} // namespace
} // namespace kondrela
