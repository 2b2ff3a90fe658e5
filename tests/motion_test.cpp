/*
 * Checks the steps that move an electron through a frame, from walls, wrap-around, drag and
 * damping to wall pushes and scattering off atoms, and then whole passes in which electrons push
 * one another. The single-step tests place electron 1 in a fresh lattice_world, set its velocity
 * and acceleration, call the step and read the world's arrays back. Positions are whole pixels,
 * with x growing to the right and y downward, while velocities and accelerations are Real. The
 * circuit flag decides whether the side walls hold an electron or let it through to be carried
 * round and counted.
 */
#include "motion.h"
#include "repulsion.h"
#include "worlds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kondrela {
namespace {

using testing::lattice_world;

// Electron 1 is the one under test throughout.
struct Electron {
    Real vx = 0;
    Real vy = 0;
    Real ax = 0;
    Real ay = 0;
};

// Overwrites all four values, so fields left out of the initializer become 0. The electron's place
// is not touched and has to be set separately.
void set_dynamics(World& world, const Electron& e)
{
    world.electron_vx[1] = e.vx;
    world.electron_vy[1] = e.vy;
    world.electron_ax[1] = e.ax;
    world.electron_ay[1] = e.ay;
}

TEST(SideWalls, HoldTheElectronWhileTheCircuitIsOpen)
{
    struct Case {
        int x;
        Real ax;
        int expected_x;
        Real expected_vx;
        Real expected_ax;
    };
    // The walls stand at x = 6 and x = 915; an electron past one is put back on the line with its
    // velocity reversed. The acceleration is treated differently on the two sides: the near wall
    // flips its sign, 30 to -30 and -30 to 30, while the far wall makes it positive, so 30 stays
    // 30.
    const Case cases[] = {
        {5, 30, 6, -7, -30},      // near wall: velocity and acceleration turn round
        {5, -30, 6, -7, 30},
        {6, 30, 6, 7, 30},        // on the line: left alone
        {915, -30, 915, 7, -30},
        {916, -30, 915, -7, 30},  // far wall: acceleration made positive
        {916, 30, 915, -7, 30},
    };
    for (const auto& c : cases) {
        auto world = lattice_world();
        world->electron_x[1] = c.x;
        set_dynamics(*world, {7, 0, c.ax, 0});
        reflect_at_side_walls(*world, 1);
        EXPECT_EQ(world->electron_x[1], c.expected_x) << "x " << c.x;
        EXPECT_EQ(world->electron_vx[1], c.expected_vx) << "x " << c.x;
        EXPECT_EQ(world->electron_ax[1], c.expected_ax) << "x " << c.x;
    }
}

TEST(SideWalls, LetTheElectronThroughWhileTheCircuitIsClosed)
{
    auto world = lattice_world();
    world->circuit_closed = 1;
    // With the circuit open, x = 2 would be put back to 6 and the velocity turned to -7.
    world->electron_x[1] = 2;
    set_dynamics(*world, {7, 0, 30, 0});
    reflect_at_side_walls(*world, 1);
    EXPECT_EQ(world->electron_x[1], 2);
    EXPECT_EQ(world->electron_vx[1], 7);
}

TEST(WrapAround, CarriesAndCountsElectronsLeavingTheField)
{
    struct Case {
        int x;
        int expected_x;
        int expected_passed;
    };
    // Both -5 and 926 still count as inside; one pixel further the electron reappears at the
    // opposite limit. Leaving on the left adds 1 and leaving on the right takes 1 away, so passed
    // is a net count and can be negative.
    const Case cases[] = {{-6, 926, 1}, {-5, -5, 0}, {926, 926, 0}, {927, -5, -1}, {400, 400, 0}};
    for (const auto& c : cases) {
        auto world = lattice_world();
        world->circuit_closed = 1;
        world->electron_x[1] = c.x;
        wrap_around(*world, 1);
        EXPECT_EQ(world->electron_x[1], c.expected_x) << "x " << c.x;
        EXPECT_EQ(world->passed, c.expected_passed) << "x " << c.x;
    }
}

TEST(TopAndBottomWalls, ReflectInEitherCircuitState)
{
    for (const int closed : {0, 1}) {
        auto world = lattice_world();
        world->circuit_closed = closed;
        world->electron_y[1] = 5;
        set_dynamics(*world, {0, 3, 0, 40});
        reflect_at_top_and_bottom(*world, 1);
        EXPECT_EQ(world->electron_y[1], 6);
        EXPECT_EQ(world->electron_vy[1], -3);
        EXPECT_EQ(world->electron_ay[1], -40);

        // At the bottom line, 515, the acceleration of -40 comes out as 40, as at the far side
        // wall.
        world->electron_y[1] = 516;
        set_dynamics(*world, {0, 3, 0, -40});
        reflect_at_top_and_bottom(*world, 1);
        EXPECT_EQ(world->electron_y[1], 515);
        EXPECT_EQ(world->electron_vy[1], -3);
        EXPECT_EQ(world->electron_ay[1], 40);

        // The electron still has the velocity of -3 from the reflection above, so another flip
        // would show as 3.
        world->electron_y[1] = 515;
        reflect_at_top_and_bottom(*world, 1);
        EXPECT_EQ(world->electron_vy[1], -3) << "y = 515 is left alone";
    }
}

TEST(Drag, WorksAgainstTheAccelerationButNeverReversesIt)
{
    struct Case {
        Real ax;
        Real vx;
        Real expected;
    };
    // Drag takes ten times the speed off the size of the acceleration and stops at zero: 500 with
    // speed 10 becomes 400, while 50 would fall below zero and becomes 0. The sign of the velocity
    // plays no part, as the two cases with -500 show.
    const Case cases[] = {{50, 10, 0}, {500, 10, 400}, {-500, 10, -400}, {-500, -10, -400},
                          {0, 10, 0},  {0, -1e6L, 0},  {-50, 10, 0}};
    for (const auto& c : cases) {
        auto world = lattice_world();
        set_dynamics(*world, {c.vx, c.vx, c.ax, c.ax});
        apply_drag(*world, 1);
        EXPECT_EQ(world->electron_ax[1], c.expected) << "ax " << static_cast<double>(c.ax);
        EXPECT_EQ(world->electron_ay[1], c.expected) << "ay " << static_cast<double>(c.ax);
    }
}

TEST(Advance, TheVoltageDrivesTheElectronLeft)
{
    auto world = lattice_world();
    world->electron_x[1] = 400;
    world->voltage = 100;
    advance(*world, 1);
    // Each unit of voltage takes 60 off the velocity, here 6000. The move is -6000 * 0.0024 =
    // -14.4 pixels, cut to -14.
    EXPECT_EQ(world->electron_vx[1], -6000);
    EXPECT_EQ(world->electron_x[1], 400 - 14);
    damp(*world, 1);
    // 6000 is above the damping limit of 100, so it is divided by 9.5.
    EXPECT_EQ(world->electron_vx[1], -6000 / 9.5L);

    world->electron_vx[1] = 0;
    world->voltage = 1;
    advance(*world, 1);
    EXPECT_EQ(world->electron_vx[1], -60);
    EXPECT_EQ(world->electron_x[1], 400 - 14) << "a move below one pixel is cut away";
}

TEST(Advance, IncrementsBelowOnePixelMoveNothing)
{
    // Both signs are needed: rounding down instead of cutting toward zero would move the electron
    // one pixel for -0.99 but not for 0.99.
    for (const Real v : {412.5L, -412.5L}) {  // v * 0.0024 = +-0.99
        auto world = lattice_world();
        world->electron_x[1] = 400;
        world->electron_y[1] = 300;
        set_dynamics(*world, {v, v, 0, 0});
        advance(*world, 1);
        EXPECT_EQ(world->electron_x[1], 400);
        EXPECT_EQ(world->electron_y[1], 300);
    }
}

TEST(Advance, AccelerationCountsHalfATimeStepSquared)
{
    auto world = lattice_world();
    world->electron_x[1] = 400;
    world->electron_y[1] = 300;
    // 1e6 * 0.5 * 0.0024^2 = 2.88 px from the acceleration, plus the new
    // velocity 2400 * 0.0024 = 5.76 px: 8.64, cut to 8.
    set_dynamics(*world, {0, 0, 1e6L, -1e6L});
    advance(*world, 1);
    EXPECT_NEAR(static_cast<double>(world->electron_vx[1]), 2400, 1e-9);
    EXPECT_EQ(world->electron_x[1], 408);
    // The upward move of -8.64 is cut to -8 as well; rounding down would give 291.
    EXPECT_EQ(world->electron_y[1], 292);
}

TEST(Damping, CutsDownValuesAboveOneHundredOnce)
{
    auto world = lattice_world();
    // The limit applies to the size of a value and is exclusive: 100 and -100 stay, while -101 is
    // divided.
    set_dynamics(*world, {100, -101, -100, 2000});
    damp(*world, 1);
    EXPECT_EQ(world->electron_vx[1], 100);
    EXPECT_EQ(world->electron_vy[1], -101 / 9.5L);
    EXPECT_EQ(world->electron_ax[1], -100);
    EXPECT_EQ(world->electron_ay[1], 2000 / 9.5L) << "divided once, though still above 100";
}

TEST(WallForces, PushFromAllFourWallsWhileOpenAndOnlyTopAndBottomWhileClosed)
{
    for (const int step : {2, 6}) {
        auto world = lattice_world();
        world->hop_length = step;
        // On these lines the distance to the near wall counts as 0.1, not 0, which keeps the
        // divisor from vanishing. The opposite walls are 915.1 and 515.1 away.
        world->electron_x[1] = 915;
        world->electron_y[1] = 515;
        add_wall_forces(*world, 1);
        // At the far lines the near push, 75e6 / (0.1 * step * 0.1), dominates.
        const Real near_push = 7.5e9L / step;
        // The far push is small but not lost in the tolerance: with a step of 2 it is about 44.8
        // against a near push of 3.75e9. A longer step weakens both in proportion.
        const Real far_push = 75e6L / (915.1L * 915.1L * step);
        EXPECT_NEAR(static_cast<double>(world->electron_ax[1]), static_cast<double>(-near_push + far_push), 1e-3);
        EXPECT_NEAR(static_cast<double>(world->electron_ay[1]),
                    static_cast<double>(-near_push + 75e6L / (515.1L * 515.1L * step)), 1e-3);

        world->circuit_closed = 1;
        // The pushes are added to the acceleration, so the earlier ones must be cleared before an
        // exact 0 can show that the side walls are off.
        world->electron_ax[1] = 0;
        world->electron_ay[1] = 0;
        world->electron_x[1] = 3;
        world->electron_y[1] = 3;
        add_wall_forces(*world, 1);
        EXPECT_EQ(world->electron_ax[1], 0) << "no side walls while the circuit is closed";
        EXPECT_GT(world->electron_ay[1], 0) << "the top wall pushes down";
    }
}

TEST(Scattering, KnocksTheElectronOutOfTheAtom)
{
    auto world = lattice_world();
    const int ax = world->atom_x[7][5];
    const int ay = world->atom_y[7][5];
    // An offset of 15 on both axes is still inside the atom's box; the next test shows that 16 on
    // either axis is outside.
    world->electron_x[1] = ax + 15;
    world->electron_y[1] = ay - 15;
    set_dynamics(*world, {11, -13, 0, 0});
    world->random_state = 4242;
    scatter_off_atoms(*world, 1);
    EXPECT_FALSE(inside_atom_box(*world, world->electron_x[1], world->electron_y[1]));
    EXPECT_NE(world->random_state, 4242u);
    // Each scattering reverses the velocity, so its sign tells how many there were.
    EXPECT_EQ(std::fabs(world->electron_vx[1]), 11);
    // The components start with opposite signs, 11 and -13. They still differ in sign after any
    // number of reversals only if both are turned together.
    EXPECT_EQ(world->electron_vx[1] < 0, world->electron_vy[1] > 0);
}

TEST(Scattering, LeavesElectronsSixteenPixelsAwayAlone)
{
    auto world = lattice_world();
    const int ax = world->atom_x[7][5];
    const int ay = world->atom_y[7][5];
    for (const auto& [dx, dy] : {std::pair{16, 0}, std::pair{0, -16}, std::pair{-16, 15}}) {
        world->electron_x[1] = ax + dx;
        world->electron_y[1] = ay + dy;
        // An unchanged state proves that no random number was used; an extra draw would shift the
        // random numbers of every later step.
        world->random_state = 4242;
        scatter_off_atoms(*world, 1);
        EXPECT_EQ(world->electron_x[1], ax + dx);
        EXPECT_EQ(world->electron_y[1], ay + dy);
        EXPECT_EQ(world->random_state, 4242u) << "no draw";
    }
}

TEST(Scattering, CanCarryAnElectronBeyondTheTopClamp)
{
    auto world = lattice_world();
    world->hop_length = 6;
    // Column 0, row 0 stands at (34, 19) in the start-up lattice.
    world->electron_x[1] = 30;
    world->electron_y[1] = 6;
    set_dynamics(*world, {2, 3, 0, 0});
    // The electron is 4 and 13 pixels from the atom, so it scatters. The chosen draws leave x
    // alone and move y by one hop length, from 6 to 0, which is past the top line. There it is 19
    // pixels from the atom and does not scatter again, hence one reversal and two draws.
    world->random_state = testing::seed_drawing_hop(0, +1);
    const std::uint32_t seed = world->random_state;
    scatter_off_atoms(*world, 1);
    EXPECT_EQ(world->electron_x[1], 30);
    EXPECT_EQ(world->electron_y[1], 0);
    EXPECT_EQ(world->electron_vx[1], -2);
    EXPECT_EQ(world->electron_vy[1], -3);
    EXPECT_EQ(world->random_state, testing::seed_after_draws(seed, 2));
}

// A hand-made frame of the whole pass: electrons 179 and 180 sit close
// together, everybody else shares their row far away.
TEST(MotionPass, LaterElectronsFeelEarlierOnesAtTheirNewPlaces)
{
    auto world = lattice_world();
    for (int k = 1; k <= kElectrons; ++k) {
        world->electron_x[k] = 60;
        world->electron_y[k] = 260;
    }
    world->electron_x[179] = 430;
    world->electron_y[179] = 262;
    world->electron_x[180] = 431;
    world->electron_y[180] = 265;
    motion_pass(*world);

    const int x179 = world->electron_x[179];
    const int y179 = world->electron_y[179];
    // Had 179 stayed in place, the comparison below could not tell its new position from its old
    // one.
    ASSERT_TRUE(x179 != 430 || y179 != 262) << "the push of 180 moved 179";
    // Electron 180 is handled last, so its push is computed from its own old place, (431, 265),
    // and the place 179 has already moved to. Updating all electrons at once from old positions
    // would break this.
    const PairForce seen_by_180 = pair_force<LibmFunctions>(431 - x179, 265 - y179, false);
    EXPECT_EQ(world->pair_fx[179], seen_by_180.fx);
    EXPECT_EQ(world->pair_fy[179], seen_by_180.fy);
    // After the pass, the pair arrays hold the pushes on 180 by each partner; its own entry is the
    // self pair and must be zero.
    EXPECT_EQ(world->pair_fx[180], 0);
    EXPECT_EQ(world->pair_fy[180], 0);
}

TEST(MotionPass, NothingIsCountedWhileTheCircuitIsOpen)
{
    auto world = lattice_world();
    // Seeding from the clock means the rule has to hold for whatever start comes up, not just for
    // one chosen layout.
    reseed_from_clock(*world);
    seed_electrons(*world);
    world->voltage = 100;
    for (int frame = 0; frame < 300; ++frame) {
        simulate_frame(*world);
        ASSERT_EQ(world->passed, 0);
    }
}

TEST(MotionPass, ElectronsDriftLeftAndAreCountedWhileTheCircuitIsClosed)
{
    auto world = lattice_world();
    // A fixed seed makes the run repeatable. The voltage drives electrons left, and leaving on
    // that side counts as positive.
    world->random_state = 2024;
    seed_electrons(*world);
    world->voltage = 100;
    world->circuit_closed = 1;
    for (int frame = 0; frame < 300; ++frame)
        simulate_frame(*world);
    EXPECT_GT(world->passed, 100);
}

} // namespace
} // namespace kondrela
