/*
 * Puts electron 1 beside a wall or an atom, picks a seed whose first draws give it a wanted hop,
 * runs thermal_hops once and checks where it lands. The generator's state tells whether any hop
 * was refused: 360 draws are two per electron, and a refusal costs more. The seed must be set
 * after lattice_world, right before the hops, or another hop would come first.
 */
#include "worlds.h"

#include <gtest/gtest.h>

namespace kondrela {
namespace {

// Electron 1 hops first, so a seed chosen for its hop decides where it lands.
struct WallCase {
    const char* what;
    int start;
    // In steps, not pixels: a step is two pixels here, so start 8 with hop -1 ends at 6.
    int hop;
    int expected;
};

class HopAtWall : public ::testing::TestWithParam<WallCase> {};

// Near the walls no atom is within reach on the wall's axis, and the lane
// x = 60 is free of atoms at every height.
TEST_P(HopAtWall, AlongX)
{
    const WallCase c = GetParam();
    auto world = testing::lattice_world();
    world->electron_x[1] = c.start;
    world->electron_y[1] = 260;
    world->random_state = testing::seed_drawing_hop(c.hop, 0);
    thermal_hops(*world);
    EXPECT_EQ(world->electron_x[1], c.expected);
    EXPECT_EQ(world->electron_y[1], 260);
}

TEST_P(HopAtWall, AlongY)
{
    WallCase c = GetParam();
    // The same cases at the top and bottom walls: 6 stays 6, 915 becomes 515.
    const int shift = c.start > 400 ? 400 : 0;
    auto world = testing::lattice_world();
    world->electron_x[1] = 60;
    world->electron_y[1] = c.start - shift;
    world->random_state = testing::seed_drawing_hop(0, c.hop);
    thermal_hops(*world);
    EXPECT_EQ(world->electron_y[1], c.expected - shift);
    EXPECT_EQ(world->electron_x[1], 60);
}

// The walls correct differently. Below 6 the two pixels are added inward: 7 goes to 5 and back to
// 7, 3 goes to 5 and on to 7. Above 915 the hop is taken back whatever its direction: 914 returns
// from 916, but 918 comes in to 916 and is put back at 918.
INSTANTIATE_TEST_SUITE_P(
    JitterStepTwo, HopAtWall,
    ::testing::Values(WallCase{"outward hop at the low wall is undone", 7, -1, 7},
                      WallCase{"inward hop still outside is made twice", 3, +1, 7},
                      WallCase{"no hop outside the low wall changes nothing", 5, 0, 5},
                      WallCase{"landing on the low wall is not corrected", 8, -1, 6},
                      WallCase{"outward hop at the high wall is undone", 914, +1, 914},
                      WallCase{"inward hop outside the high wall goes further out", 918, -1, 918},
                      WallCase{"no hop outside the high wall changes nothing", 916, 0, 916},
                      WallCase{"landing on the high wall is not corrected", 913, +1, 915}));

TEST(Hop, CorrectionsAtTheSideWallsActAlsoWithTheCircuitClosed)
{
    auto world = testing::lattice_world();
    world->circuit_closed = 1;
    world->electron_x[1] = 7;
    world->electron_y[1] = 260;
    world->random_state = testing::seed_drawing_hop(-1, 0);
    thermal_hops(*world);
    EXPECT_EQ(world->electron_x[1], 7);
}

// Holds only while no electron of lattice_world lands in an atom's box on this seed; one refusal
// would add draws.
TEST(Hop, AFrameWithoutRefusalsDrawsTwicePerElectron)
{
    auto world = testing::lattice_world();
    world->hop_length = 6;
    world->random_state = 99;
    thermal_hops(*world);
    EXPECT_EQ(world->random_state, testing::seed_after_draws(99, 360));
}

// 18 - 2 = 16 is just outside the strict box. The draw count shows that the first hop was
// accepted, not a later one.
TEST(Hop, MayEndSixteenPixelsFromAnAtom)
{
    auto world = testing::lattice_world();
    const int ax = world->atom_x[4][3];
    const int ay = world->atom_y[4][3];
    world->electron_x[1] = ax + 18;
    world->electron_y[1] = ay;
    world->random_state = testing::seed_drawing_hop(-1, 0);
    const std::uint32_t seed = world->random_state;
    thermal_hops(*world);
    EXPECT_EQ(world->electron_x[1], ax + 16);
    EXPECT_EQ(world->electron_y[1], ay);
    EXPECT_EQ(world->random_state, testing::seed_after_draws(seed, 360));
}

// Both offsets go from 17 to 15, inside the box. Ending within 2 pixels of the start shows that
// the new draw hops from the old position, not from the refused one.
TEST(Hop, IntoAnAtomsBoxIsRefusedAndDrawnAgain)
{
    auto world = testing::lattice_world();
    const int ax = world->atom_x[4][3];
    const int ay = world->atom_y[4][3];
    world->electron_x[1] = ax + 17;
    world->electron_y[1] = ay + 17;
    world->random_state = testing::seed_drawing_hop(-1, -1);
    const std::uint32_t seed = world->random_state;
    thermal_hops(*world);
    EXPECT_FALSE(inside_atom_box(*world, world->electron_x[1], world->electron_y[1]));
    EXPECT_NE(world->random_state, testing::seed_after_draws(seed, 360)) << "the refused hop cost extra draws";
    EXPECT_LE(std::abs(world->electron_x[1] - (ax + 17)), 2);
    EXPECT_LE(std::abs(world->electron_y[1] - (ay + 17)), 2);
}

} // namespace
} // namespace kondrela
