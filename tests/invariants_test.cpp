// Long runs from several seeds, with the controls changing on the way, and the
// promises the rules make checked at the end of every motion pass.

#include "kept.h"
#include "measurement.h"
#include "world_invariants.h"
#include "worlds.h"

#include <gtest/gtest.h>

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
        world.hop_length = random_below(chooser, 5) + 2;
        break;
    case 2:
        measuring = !measuring;
        break;
    case 3: {  // a new piece of metal, as the regeneration does it
        place_atoms(world);
        world.random_state = chooser.random_state;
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

class LongRun : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(LongRun, KeepsEveryPromiseAfterEveryPass)
{
    auto world = testing::make_world();
    World chooser{};
    chooser.random_state = GetParam();
    world->hop_length = 2;
    place_atoms(*world);
    world->random_state = GetParam();
    seed_electrons(*world);

    bool measuring = false;
    for (int frame = 0; frame < 1200; ++frame) {
        if (random_below(chooser, 40) == 0)
            change_controls(*world, chooser, measuring);
        if (frame % 10 == 0) {
            const double elapsed_before = world->elapsed;
            const std::int64_t passed_before_tick = world->passed;
            clock_tick(*world);
            ASSERT_TRUE(testing::kept(testing::clock_tick_kept(elapsed_before, passed_before_tick, *world)))
                << "frame " << frame;
        }

        const std::int64_t passed_before = world->passed;
        const bool circuit_open = world->circuit_closed == 0;
        simulate_frame(*world);
        ASSERT_TRUE(testing::kept(testing::after_a_pass(*world, circuit_open))) << "frame " << frame;
        ASSERT_TRUE(testing::kept(testing::counted_as_a_pass_may(passed_before, world->passed, circuit_open)))
            << "frame " << frame;
        readout_step(*world, measuring);
        ASSERT_TRUE(testing::kept(testing::measurement_after_readout_step(*world, measuring))) << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, LongRun, ::testing::Values(1u, 77u, 31337u, 4000000000u));

} // namespace
} // namespace kondrela
