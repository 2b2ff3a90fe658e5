#pragma once
// Small hand-made worlds for the rule tests.

#include "world.h"

#include <memory>

namespace kondrela::testing {

// A world is large; tests keep theirs on the heap.
inline std::unique_ptr<World> make_world()
{
    return std::make_unique<World>();
}

// The start-up lattice, the measurement at zero and the controls as the
// window leaves them after creation; every electron parked at (60, y), on the
// free vertical lane between the first two columns of atoms.
inline std::unique_ptr<World> lattice_world()
{
    auto world = make_world();
    place_atoms(*world);
    world->hop_length = 2;
    world->running = true;
    for (int k = 1; k <= kElectrons; ++k) {
        world->electron_x[k] = 60;
        world->electron_y[k] = 100 + 2 * k;
    }
    return world;
}

// The first seed at or after `from` whose next hop is (dx, dy).
inline std::uint32_t seed_drawing_hop(int dx, int dy, std::uint32_t from = 0)
{
    World probe{};
    for (std::uint32_t seed = from;; ++seed) {
        probe.random_state = seed;
        draw_hop(probe);
        if (probe.hop_dx == dx && probe.hop_dy == dy)
            return seed;
    }
}

// random_state after n more draws.
inline std::uint32_t seed_after_draws(std::uint32_t seed, int n)
{
    World probe{};
    probe.random_state = seed;
    for (int k = 0; k < n; ++k)
        random_below(probe, 3);
    return probe.random_state;
}

} // namespace kondrela::testing
