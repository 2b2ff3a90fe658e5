#include "headless_run.h"

#include "measurement.h"
#include "world.h"

#include <memory>

namespace kondrela {

namespace {

constexpr int kFramesPerSecond = 100;
constexpr int kFramesPerClockTick = 10;

// The window's creation handler with the chosen seed in place of the clock,
// then the voltage bar moved to the chosen voltage.
void start_up(World& world, const RunSettings& settings)
{
    world.circuit_closed = 0;
    world.jitter_step = settings.speed + 1;
    world.running = true;
    world.voltage = 0;
    place_atoms(world);  // from the zero seed: the same lattice at every start
    world.rand_seed = settings.seed;
    seed_electrons(world);
    apply_voltage(world, settings.voltage);
}

// One frame of the animation with the box ticked, and the clock's tick when
// ten frames (100 ms at the nominal pace) have passed.
void frame(World& world, std::int64_t number)
{
    simulate_frame(world);
    readout_step(world, true);
    if (number % kFramesPerClockTick == 0)
        clock_tick(world);
}

bool is_raised(const std::atomic<bool>* flag)
{
    return flag != nullptr && flag->load(std::memory_order_relaxed);
}

} // namespace

std::int64_t frames_of_run(const RunSettings& settings)
{
    return (std::int64_t{settings.warmup_seconds} + settings.measuring_seconds) * kFramesPerSecond;
}

std::optional<RunResult> run_headless(const RunSettings& settings, const std::atomic<bool>* cancel,
                                      std::atomic<std::uint64_t>* frames_done)
{
    return detail::run_headless(settings, cancel, nullptr, frames_done);
}

std::optional<RunResult> detail::run_headless(const RunSettings& settings,
                                              const std::atomic<bool>* cancel,
                                              const std::atomic<bool>* also_cancel,
                                              std::atomic<std::uint64_t>* frames_done)
{
    // A world is large; the run keeps its own on the heap, zeroed.
    const auto world = std::make_unique<World>();
    start_up(*world, settings);

    // Without a warm-up there is nothing to reset: the voltage has just
    // restarted the measurement.
    const std::int64_t warmup_frames = std::int64_t{settings.warmup_seconds} * kFramesPerSecond;
    const std::int64_t last_frame = frames_of_run(settings);
    for (std::int64_t number = 1; number <= last_frame; ++number) {
        if (is_raised(cancel) || is_raised(also_cancel))
            return std::nullopt;
        frame(*world, number);
        if (number == warmup_frames)
            reset_measurement(*world);
        if (frames_done != nullptr)
            frames_done->fetch_add(1, std::memory_order_relaxed);
    }

    RunResult result;
    result.passed = world->passed;
    result.seconds = world->elapsed;
    result.electrons_per_second =
        world->elapsed == 0 ? 0.0 : static_cast<double>(world->passed) / world->elapsed;
    return result;
}

} // namespace kondrela
