// Fuzz target: builds a world from arbitrary bytes, anywhere a running program
// can leave one at the start of a frame, then runs a few frames with the
// controls and the measurement changing between them, and checks after every
// step what must always hold. A hang, a crash, undefined behaviour or a broken
// rule is a finding.

#include "measurement.h"
#include "world.h"
#include "world_invariants.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

namespace {

using kondrela::kElectrons;
using kondrela::kRows;
using kondrela::Real;
using kondrela::World;
using kondrela::testing::atom_holding;
using kondrela::testing::kDynamicsBound;

// Where an electron may stand at the start of a frame: the motion pass leaves
// it within -5..926 and -2..525 (wrap-around lines, clamps, scattering hops);
// a margin of a couple of hops beyond that is given on every side.
constexpr std::int32_t kLowestX = -5 - 12;
constexpr std::int32_t kHighestX = 926 + 12;
constexpr std::int32_t kLowestY = -12;
constexpr std::int32_t kHighestY = 515 + 12;

constexpr std::int64_t kLongestTicks = 100'000'000'000;  // ~300 years of clock

[[noreturn]] void fail(const char* what, int index)
{
    std::fprintf(stderr, "invariant broken: %s (index %d)\n", what, index);
    std::abort();
}

void require(bool holds, const char* what, int index = -1)
{
    if (!holds)
        fail(what, index);
}

// For the checks shared with the tests: an empty string, or what broke.
void require_kept(const std::string& broken)
{
    if (!broken.empty()) {
        std::fprintf(stderr, "invariant broken: %s\n", broken.c_str());
        std::abort();
    }
}

// --- building a world from the bytes ---------------------------------------

// A full-precision extended real of any size up to the bound every pass must
// bring it back within (kDynamicsBound): a 64-bit significand scaled by a
// power of two, or one of the damping's edges.
Real consume_dynamic(FuzzedDataProvider& bytes)
{
    switch (bytes.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
        return 0;
    case 1:
        return bytes.ConsumeIntegralInRange<int>(-202, 202) / 2.0L;  // around the threshold 100
    case 2:
        return bytes.ConsumeBool() ? kDynamicsBound : -kDynamicsBound;
    default: {
        const Real significand = static_cast<Real>(bytes.ConsumeIntegral<std::int64_t>());
        const Real value = std::ldexp(significand, bytes.ConsumeIntegralInRange<int>(-100, -23));
        return std::fmax(-kDynamicsBound, std::fmin(kDynamicsBound, value));
    }
    }
}

// A running program never starts a frame with an electron inside an atom's
// box; an input that has one is pushed out along its shallower axis onto the
// box's edge (boxes lie 17 px apart, so that edge is clear of every other).
void push_out_of_atoms(World& world, int k)
{
    const int n = atom_holding(world, world.electron_x[k], world.electron_y[k]);
    if (n < 0)
        return;
    const std::int32_t dx = world.electron_x[k] - world.atom_x[n / kRows][n % kRows];
    const std::int32_t dy = world.electron_y[k] - world.atom_y[n / kRows][n % kRows];
    if (std::abs(dx) >= std::abs(dy))
        world.electron_x[k] = world.atom_x[n / kRows][n % kRows] + (dx < 0 ? -16 : 16);
    else
        world.electron_y[k] = world.atom_y[n / kRows][n % kRows] + (dy < 0 ? -16 : 16);
    require(atom_holding(world, world.electron_x[k], world.electron_y[k]) < 0, "electron pushed out of an atom", k);
}

// Keeps the seeded place, goes anywhere in the envelope, or crowds next to
// the previous electron (where the repulsion is strongest).
void consume_position(FuzzedDataProvider& bytes, World& world, int k)
{
    switch (bytes.ConsumeIntegralInRange<int>(0, 2)) {
    case 0:
        return;
    case 1:
        world.electron_x[k] = bytes.ConsumeIntegralInRange<std::int32_t>(kLowestX, kHighestX);
        world.electron_y[k] = bytes.ConsumeIntegralInRange<std::int32_t>(kLowestY, kHighestY);
        return;
    default: {
        const int previous = k > 1 ? k - 1 : kElectrons;
        world.electron_x[k] = world.electron_x[previous] + bytes.ConsumeIntegralInRange<std::int32_t>(-2, 2);
        world.electron_y[k] = world.electron_y[previous] + bytes.ConsumeIntegralInRange<std::int32_t>(-2, 2);
        world.electron_x[k] = std::max(kLowestX, std::min(kHighestX, world.electron_x[k]));
        world.electron_y[k] = std::max(kLowestY, std::min(kHighestY, world.electron_y[k]));
        return;
    }
    }
}

void consume_electron(FuzzedDataProvider& bytes, World& world, int k)
{
    consume_position(bytes, world, k);
    push_out_of_atoms(world, k);
    if (bytes.ConsumeBool()) {
        world.electron_vx[k] = consume_dynamic(bytes);
        world.electron_vy[k] = consume_dynamic(bytes);
        world.electron_ax[k] = consume_dynamic(bytes);
        world.electron_ay[k] = consume_dynamic(bytes);
    }
}

// Up to a day of ticks the clock is summed tick by tick, exactly as it runs;
// beyond that (up to centuries) a product stands in for the sum.
double clock_after(std::int64_t ticks)
{
    constexpr std::int64_t kTicksSummed = 864'000;
    if (ticks > kTicksSummed)
        return static_cast<double>(static_cast<Real>(ticks) * 0.1L);
    double elapsed = 0;
    for (std::int64_t n = 0; n < ticks; ++n)
        elapsed = static_cast<double>(static_cast<Real>(elapsed) + 0.1L);
    return elapsed;
}

void consume_measurement(FuzzedDataProvider& bytes, World& world)
{
    world.passed = bytes.ConsumeBool() ? bytes.ConsumeIntegralInRange<std::int64_t>(-1000, 1000)
                                       : bytes.ConsumeIntegral<std::int64_t>();
    world.elapsed = clock_after(bytes.ConsumeBool() ? bytes.ConsumeIntegralInRange<std::int64_t>(0, 1000)
                                                    : bytes.ConsumeIntegralInRange<std::int64_t>(0, kLongestTicks));
}

// Lattice and electrons as regeneration leaves them, with the controls and
// the measurement anywhere in their ranges.
World consume_world(FuzzedDataProvider& bytes)
{
    World world{};
    world.random_state = bytes.ConsumeIntegral<std::uint32_t>();
    kondrela::place_atoms(world);
    world.random_state = bytes.ConsumeIntegral<std::uint32_t>();
    kondrela::seed_electrons(world);
    world.voltage = bytes.ConsumeIntegralInRange<std::int32_t>(0, 100);
    world.hop_length = bytes.ConsumeIntegralInRange<std::int32_t>(2, 6);
    world.circuit_closed = bytes.ConsumeBool() ? 1 : 0;
    world.running = true;
    consume_measurement(bytes, world);
    return world;
}

// Then some electrons, picked by the bytes, are moved and set going; a short
// input changes a few, a long one may change them all.
void consume_electrons(FuzzedDataProvider& bytes, World& world)
{
    for (int changed = bytes.ConsumeIntegralInRange<int>(0, kElectrons); changed > 0; --changed)
        consume_electron(bytes, world, bytes.ConsumeIntegralInRange<int>(1, kElectrons));
}

// --- the measurement ---------------------------------------------------------

std::int64_t parse_integer_text(const std::string& text, const char* what)
{
    require(!text.empty() && text.size() <= 20, what);
    require(text == "0" || (text[0] != '0' && text.rfind("-0", 0) != 0), what);
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    require(errno == 0 && *end == '\0' && text[0] != '+', what);
    return value;
}

// The clock shows whole seconds, then the separator and the tenths digit
// only when that digit is not 0.
std::string expected_time_text(double elapsed, std::string_view separator)
{
    const std::int64_t tenths = kondrela::round_half_even(static_cast<Real>(elapsed) * 10);
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0)
        text += std::string(separator) + std::to_string(tenths % 10);
    return text;
}

// Trunc(passed / elapsed): off from the quotient by less than 1, toward zero.
void check_rate(std::int64_t rate, const World& world)
{
    if (world.elapsed == 0) {
        require(rate == world.passed, "rate is the count while no time has been measured");
        return;
    }
    const Real quotient = static_cast<Real>(world.passed) / static_cast<Real>(world.elapsed);
    if (std::fabs(quotient) >= 9223372036854775808.0L) {
        require(rate == std::numeric_limits<std::int64_t>::min(), "rate out of range is the indefinite integer");
        return;
    }
    const Real r = static_cast<Real>(rate);
    require(std::fabs(r) <= std::fabs(quotient) && std::fabs(quotient - r) < 1, "rate truncates the quotient");
    require(rate == 0 || (rate < 0) == (quotient < 0), "rate has the quotient's sign");
}

void check_readouts(const World& world, std::string_view separator)
{
    const kondrela::Readouts texts = kondrela::readouts(world, separator);
    require(parse_integer_text(texts.passed, "passed text") == world.passed, "passed text reads back");
    check_rate(parse_integer_text(texts.rate, "rate text"), world);
    require(texts.time == expected_time_text(world.elapsed, separator), "time text");
}

void tick_clock(World& world)
{
    const double elapsed_before = world.elapsed;
    const std::int64_t passed_before = world.passed;
    kondrela::clock_tick(world);
    require_kept(kondrela::testing::clock_tick_kept(elapsed_before, passed_before, world));
}

void checked_readout_step(World& world, bool measuring)
{
    const bool refreshed = kondrela::readout_step(world, measuring);
    require_kept(kondrela::testing::measurement_after_readout_step(world, measuring));
    require(refreshed == measuring, "the readouts are refreshed while the box is ticked, and only then");
    if (refreshed) {
        check_readouts(world, ",");
        check_readouts(world, ".");
    }
}

// --- running -----------------------------------------------------------------

void checked_motion_pass(World& world)
{
    const std::int64_t passed_before = world.passed;
    const bool circuit_open = world.circuit_closed == 0;
    kondrela::motion_pass(world);
    require_kept(kondrela::testing::first_broken(
        {kondrela::testing::counted_as_a_pass_may(passed_before, world.passed, circuit_open),
         kondrela::testing::after_a_pass(world, circuit_open)}));
}

void check_atoms(const World& world)
{
    require_kept(kondrela::testing::atoms_near_their_lattice_points(world));
}

// The Generate button: new lattice, fresh random source, electrons at rest
// and seeded clear of the atoms, one electron pass.
void regenerate(World& world, std::uint32_t seed)
{
    kondrela::place_atoms(world);
    check_atoms(world);
    world.random_state = seed;
    kondrela::clear_dynamics(world);
    kondrela::seed_electrons(world);
    for (int k = 1; k <= kElectrons; ++k)
        require(atom_holding(world, world.electron_x[k], world.electron_y[k]) < 0, "seeded clear of the atoms", k);
    kondrela::thermal_hops(world);
    checked_motion_pass(world);
}

// What the user and the clock do before a frame, decided up front so that
// even a short input reaches the controls.
struct FramePlan {
    bool set_voltage;
    std::int32_t voltage;
    bool set_hop_length;
    std::int32_t hop_length;
    bool reset;
    bool regenerate;
    std::uint32_t regeneration_seed;
    int clock_ticks;
    bool measuring;
};

FramePlan consume_plan(FuzzedDataProvider& bytes)
{
    FramePlan plan{};
    plan.set_voltage = bytes.ConsumeBool();
    plan.voltage = bytes.ConsumeIntegralInRange<std::int32_t>(0, 100);
    plan.set_hop_length = bytes.ConsumeBool();
    plan.hop_length = bytes.ConsumeIntegralInRange<std::int32_t>(2, 6);
    plan.reset = bytes.ConsumeBool();
    plan.regenerate = bytes.ConsumeIntegralInRange<int>(0, 7) == 7;
    plan.regeneration_seed = bytes.ConsumeIntegral<std::uint32_t>();
    plan.clock_ticks = bytes.ConsumeIntegralInRange<int>(0, 3);
    plan.measuring = bytes.ConsumeBool();
    return plan;
}

void before_frame(const FramePlan& plan, World& world)
{
    if (plan.set_voltage)
        kondrela::apply_voltage(world, plan.voltage);
    if (plan.set_hop_length)
        world.hop_length = plan.hop_length;
    if (plan.reset)
        kondrela::reset_measurement(world);
    if (plan.regenerate)
        regenerate(world, plan.regeneration_seed);
    for (int tick = 0; tick < plan.clock_ticks; ++tick)
        tick_clock(world);
}

void frame(World& world, bool measuring)
{
    kondrela::place_atoms(world);
    check_atoms(world);
    kondrela::thermal_hops(world);
    checked_motion_pass(world);
    checked_readout_step(world, measuring);
}

constexpr int kMostFrames = 3;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider bytes(data, size);
    World world = consume_world(bytes);
    const int frames = bytes.ConsumeIntegralInRange<int>(1, kMostFrames);
    FramePlan plans[kMostFrames];
    for (int n = 0; n < frames; ++n)
        plans[n] = consume_plan(bytes);
    consume_electrons(bytes, world);
    for (int n = 0; n < frames; ++n) {
        before_frame(plans[n], world);
        frame(world, plans[n].measuring);
    }
    return 0;
}
