#include "motion.h"
#include "motion_pass.h"
#include "pair_force_table.h"

#include <cmath>

namespace kondrela {

namespace {

// A wall pushes with a strength falling off with the square of the distance,
// offset by a tenth of a pixel; longer thermal hops weaken it.
Real wall_push(std::int32_t distance, std::int32_t hop_length)
{
    constexpr Real strength = 7500.0_real * 10000;
    const Real offset = static_cast<Real>(distance) + 0.1_real;
    return strength / (offset * hop_length * offset);
}

// The square of the speed works against the acceleration, whatever the
// direction of motion; it may bring the acceleration to 0 but never reverse it.
void apply_drag(Real& acceleration, Real velocity, int sign_before)
{
    acceleration = acceleration - velocity * 1.0_real * velocity * sign_before;
    if (sign_of(acceleration) * sign_before == -1)
        acceleration = 0;
}

void damp(Real& value)
{
    if (std::fabs(value) > 100)
        value = value / 9.5_real;
}

// An electron beyond a wall line is put back on it and its velocity turned
// round. At the near wall the acceleration is turned round too; at the far
// wall it is made positive (its absolute value), not negated.
void reflect_between(std::int32_t& position, Real& velocity, Real& acceleration, std::int32_t low,
                     std::int32_t high)
{
    if (position < low) {
        position = low;
        velocity = -velocity;
        acceleration = -acceleration;
    }
    if (position > high) {
        position = high;
        velocity = -velocity;
        acceleration = sign_of(acceleration) * acceleration;
    }
}

// The direct computation of every pair: the reference the table is checked
// and measured against.
void add_repulsion_directly(World& world, int i)
{
    const std::int32_t x = world.electron_x[i];
    const std::int32_t y = world.electron_y[i];
    PairForce pair{};
    for (int j = 1; j <= kElectrons; ++j) {
        pair = pair_force<LibmFunctions>(sub32(x, world.electron_x[j]), sub32(y, world.electron_y[j]), j == i);
        world.pair_fx[j] = pair.fx;
        world.pair_fy[j] = pair.fy;
        world.electron_ax[i] += pair.fx;
        world.electron_ay[i] += pair.fy;
    }
    world.pair_distance = pair.dist;
    world.pair_angle = pair.angle;
    world.pair_force = pair.force;
}

struct TabledPairs {
    ForceComponents operator()(std::int32_t dx, std::int32_t dy, bool /*self: the offset (0, 0)*/) const
    {
        return tabled_pair_force(dx, dy);
    }
#if defined(__wasm__)
    void all(std::int32_t x, std::int32_t y, const std::int32_t* partner_x, const std::int32_t* partner_y,
             ForceComponents* pushes) const
    {
        tabled_pair_forces<kElectrons>(x, y, partner_x, partner_y, pushes);
    }
#else
    void prefetch(std::int32_t dx, std::int32_t dy) const { prefetch_pair_force(dx, dy); }
#endif
};

} // namespace

void add_wall_forces(World& world, int i)
{
    const std::int32_t x = world.electron_x[i];
    const std::int32_t y = world.electron_y[i];
    if (world.circuit_closed == 0)
        world.electron_ax[i] = (world.electron_ax[i] - wall_push(sub32(kRightWall, x), world.hop_length))
            + wall_push(x, world.hop_length);
    world.electron_ay[i] = (world.electron_ay[i] - wall_push(sub32(kBottomWall, y), world.hop_length))
        + wall_push(y, world.hop_length);
}

void apply_drag(World& world, int i)
{
    const int sa = sign_of(world.electron_ax[i]);
    const int sb = sign_of(world.electron_ay[i]);
    apply_drag(world.electron_ax[i], world.electron_vx[i], sa);
    apply_drag(world.electron_ay[i], world.electron_vy[i], sb);
}

// The voltage acts straight on the velocity, towards the positive electrode
// on the left.
void advance(World& world, int i)
{
    Real& vx = world.electron_vx[i];
    Real& vy = world.electron_vy[i];
    const Real ax = world.electron_ax[i];
    const Real ay = world.electron_ay[i];
    vx = ax * 0.0024_real + vx - static_cast<Real>(mul32(60, world.voltage));
    vy = ay * 0.0024_real + vy;
    world.electron_x[i] = add32(world.electron_x[i], truncate(ax * 0.5_real * 0.0024_real * 0.0024_real + vx * 0.0024_real));
    world.electron_y[i] = add32(world.electron_y[i], truncate(ay * 0.5_real * 0.0024_real * 0.0024_real + vy * 0.0024_real));
}

// Anything beyond 100 in size is cut down, every pass, so the dynamics can
// never run away.
void damp(World& world, int i)
{
    damp(world.electron_vx[i]);
    damp(world.electron_vy[i]);
    damp(world.electron_ax[i]);
    damp(world.electron_ay[i]);
}

// The side walls hold the electrons only while the circuit is open.
void reflect_at_side_walls(World& world, int i)
{
    if (world.circuit_closed != 0)
        return;
    reflect_between(world.electron_x[i], world.electron_vx[i], world.electron_ax[i], kLeftWall, kRightWall);
}

// Leaving through the left edge counts one electron passed, through the right
// edge one passed backwards. With the circuit open the side walls have
// already held the electron inside, so this never fires.
void wrap_around(World& world, int i)
{
    std::int32_t& x = world.electron_x[i];
    if (x < kWrapLeft) {
        x = kWrapRight;
        world.passed = static_cast<std::int64_t>(static_cast<std::uint64_t>(world.passed) + 1u);
    }
    if (x > kWrapRight) {
        x = kWrapLeft;
        world.passed = static_cast<std::int64_t>(static_cast<std::uint64_t>(world.passed) - 1u);
    }
}

void reflect_at_top_and_bottom(World& world, int i)
{
    reflect_between(world.electron_y[i], world.electron_vy[i], world.electron_ay[i], kTopWall, kBottomWall);
}

// An electron that has run into an atom bounces back and is knocked aside by a
// random hop, until it is clear of every atom. Nothing clamps it afterwards.
void scatter_off_atoms(World& world, int i)
{
    while (inside_atom_box(world, world.electron_x[i], world.electron_y[i])) {
        draw_hop(world);
        world.electron_vx[i] = -world.electron_vx[i];
        world.electron_vy[i] = -world.electron_vy[i];
        world.electron_x[i] = sub32(world.electron_x[i], mul32(world.hop_length, world.hop_dx));
        world.electron_y[i] = sub32(world.electron_y[i], mul32(world.hop_length, world.hop_dy));
    }
}

void move_electron_after_repulsion(World& world, int i)
{
    add_wall_forces(world, i);
    apply_drag(world, i);
    advance(world, i);
    damp(world, i);
    reflect_at_side_walls(world, i);
    wrap_around(world, i);
    reflect_at_top_and_bottom(world, i);
    scatter_off_atoms(world, i);
}

void add_repulsion(World& world, int i)
{
    add_repulsion_from(world, i, TabledPairs{});
}

void move_electron(World& world, int i)
{
    add_repulsion(world, i);
    move_electron_after_repulsion(world, i);
}

void motion_pass(World& world)
{
    motion_pass_from(world, TabledPairs{});
}

void motion_pass_with_libm(World& world)
{
    for (int i = 1; i <= kElectrons; ++i) {
        add_repulsion_directly(world, i);
        move_electron_after_repulsion(world, i);
    }
}

void simulate_frame(World& world)
{
    place_atoms(world);
    thermal_hops(world);
    motion_pass(world);
}

void simulate_frame_with_libm(World& world)
{
    place_atoms(world);
    thermal_hops(world);
    motion_pass_with_libm(world);
}

} // namespace kondrela
