// Long runs from several seeds, with the controls changing on the way, and the
// promises the rules make checked at the end of every motion pass.

#include "measurement.h"
#include "worlds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace kondrela {
namespace {

// What a user may do between frames, chosen by the world's own generator so
// that a seed fixes the whole run.
void change_controls(World& world, World& chooser, bool& measuring)
{
    switch (random_below(chooser, 5)) {
    case 0:
        apply_voltage(world, random_below(chooser, 101));
        break;
    case 1:
        world.jitter_step = random_below(chooser, 5) + 2;
        break;
    case 2:
        measuring = !measuring;
        break;
    case 3: {  // a new piece of metal, as the regeneration does it
        place_atoms(world);
        world.rand_seed = chooser.rand_seed;
        clear_dynamics(world);
        seed_electrons(world);
        thermal_hops(world);
        motion_pass(world);
        break;
    }
    default:
        apply_voltage(world, 0);
        break;
    }
}

::testing::AssertionResult atoms_on_their_lattice_points(const World& world)
{
    for (int column = 0; column < kColumns; ++column) {
        const int stagger = (column % 3) * 50 / 3;
        for (int row = 0; row < kRows; ++row) {
            if (std::abs(world.atom_x[column][row] - (50 * column + 35)) > 1
                || std::abs(world.atom_y[column][row] - (50 * row + 20 + stagger)) > 1)
                return ::testing::AssertionFailure() << "atom " << column << "," << row << " strayed";
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult electrons_sound(const World& world)
{
    for (int k = 1; k <= kElectrons; ++k) {
        const int x = world.elec_x[k];
        const int y = world.elec_y[k];
        if (inside_atom_box(world, x, y))
            return ::testing::AssertionFailure() << "electron " << k << " inside an atom at " << x << "," << y;
        // Beyond the clamps only by a scattering hop out of an atom's box.
        if (x < -5 || x > 926 || y < -2 || y > 525)
            return ::testing::AssertionFailure() << "electron " << k << " out at " << x << "," << y;
        if (world.circuit_closed == 0 && (x < 6 || x > 915))
            return ::testing::AssertionFailure() << "electron " << k << " past a side wall at " << x;
        for (const Real value : {world.elec_vx[k], world.elec_vy[k], world.elec_ax[k], world.elec_ay[k]})
            if (!std::isfinite(value) || std::fabs(value) > 1e13L)
                return ::testing::AssertionFailure() << "electron " << k << " runs away: " << static_cast<double>(value);
    }
    return ::testing::AssertionSuccess();
}

class LongRun : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(LongRun, KeepsEveryPromiseAfterEveryPass)
{
    auto world = testing::make_world();
    World chooser{};
    chooser.rand_seed = GetParam();
    world->jitter_step = 2;
    place_atoms(*world);
    world->rand_seed = GetParam();
    seed_electrons(*world);

    bool measuring = false;
    for (int frame = 0; frame < 1200; ++frame) {
        if (random_below(chooser, 40) == 0)
            change_controls(*world, chooser, measuring);
        if (frame % 10 == 0)
            clock_tick(*world);

        const std::int64_t passed_before = world->passed;
        simulate_frame(*world);
        ASSERT_TRUE(atoms_on_their_lattice_points(*world)) << "frame " << frame;
        ASSERT_TRUE(electrons_sound(*world)) << "frame " << frame;
        if (world->circuit_closed == 0) {
            ASSERT_EQ(world->passed, passed_before) << "counted with the circuit open, frame " << frame;
        }
        readout_step(*world, measuring);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, LongRun, ::testing::Values(1u, 77u, 31337u, 4000000000u));

} // namespace
} // namespace kondrela
