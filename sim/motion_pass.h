#pragma once
// The motion pass over a source of pair pushes. The program's pass takes them
// from the process-wide table; a test may give its own source to check it.

#include "motion.h"
#include "repulsion.h"

#include <array>
#include <cstddef>

namespace kondrela {

// source(dx, dy, self) gives the push of the partner at offset (dx, dy), as
// pair_force<LibmFunctions> would, self being true for the electron itself. A
// source may also offer prefetch(dx, dy), which is called for every partner
// before the first push is asked for, or all(x, y, partner_x, partner_y,
// pushes), which gives the pushes of all partners 1 to kElectrons of an
// electron at (x, y) at once in place of source(dx, dy, self).
//
// The world keeps each partner's push and the last partner's distance, angle
// and force for the electron that felt them last. Within a pass every
// electron overwrites what the one before kept, so the pass keeps them only
// for its last electron (KeepPartners false for the others).
template <bool KeepPartners = true, class PairSource>
void add_repulsion_from(World& world, int i, const PairSource& source)
{
    const std::int32_t x = world.electron_x[i];
    const std::int32_t y = world.electron_y[i];
    if constexpr (requires { source.prefetch(x, y); }) {
        for (int j = 1; j <= kElectrons; ++j)
            source.prefetch(sub32(x, world.electron_x[j]), sub32(y, world.electron_y[j]));
    }
    // The sums are kept in locals, which hold every bit of an extended real
    // just as the accumulators do: the compiler could not keep them out of
    // memory otherwise, as it cannot tell them from the pair_fx stores.
    Real ax = world.electron_ax[i];
    Real ay = world.electron_ay[i];
    constexpr bool kAllAtOnce = requires(ForceComponents* all_pushes) {
        source.all(x, y, world.electron_x, world.electron_y, all_pushes);
    };
    // Only a source that gives all pushes at once needs room for them: the
    // partner-by-partner pass keeps its frame as small as before.
    [[maybe_unused]] std::array<ForceComponents, kAllAtOnce ? kElectrons + 1 : 0> pushes;
    if constexpr (kAllAtOnce)
        source.all(x, y, world.electron_x, world.electron_y, pushes.data());
    for (int j = 1; j <= kElectrons; ++j) {
        ForceComponents push;
        if constexpr (kAllAtOnce)
            push = pushes[static_cast<std::size_t>(j)];
        else
            push = source(sub32(x, world.electron_x[j]), sub32(y, world.electron_y[j]), j == i);
        if constexpr (KeepPartners) {
            world.pair_fx[j] = push.fx;
            world.pair_fy[j] = push.fy;
        }
        ax += push.fx;
        ay += push.fy;
    }
    world.electron_ax[i] = ax;
    world.electron_ay[i] = ay;
    if constexpr (KeepPartners) {
        // Of distance, angle and force only the last partner's are kept:
        // computed for that one pair alone, as it needs no sine or cosine.
        const PairPolar last = pair_polar<LibmFunctions>(sub32(x, world.electron_x[kElectrons]),
                                                         sub32(y, world.electron_y[kElectrons]), i == kElectrons);
        world.pair_distance = last.dist;
        world.pair_angle = last.angle;
        world.pair_force = last.force;
    }
}

// Each electron is finished before the next starts, so later electrons feel
// earlier ones at their new places.
template <class PairSource>
void motion_pass_from(World& world, const PairSource& source)
{
    for (int i = 1; i < kElectrons; ++i) {
        add_repulsion_from<false>(world, i, source);
        move_electron_after_repulsion(world, i);
    }
    add_repulsion_from<true>(world, kElectrons, source);
    move_electron_after_repulsion(world, kElectrons);
}

} // namespace kondrela
