#include "headless_run.h"

#include "session.h"

#include <memory>

namespace kondrela {

namespace {

// The window's start-up with the chosen seed in place of the clock and the
// measure box ticked, then the voltage bar moved to the chosen voltage.
void start_up(Session& session, const RunSettings& settings)
{
    session.start_up(0, settings.speed, settings.seed);
    session.set_measure_box(true);
    session.set_voltage(settings.voltage);
}

// One frame, and the clock's tick when a tick's worth of frames has passed.
void frame(Session& session, std::int64_t number)
{
    session.frame();
    if (number % kFramesPerClockTick == 0)
        session.clock_tick();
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
    // A world is large; the run keeps its session on the heap.
    const auto session = std::make_unique<Session>();
    start_up(*session, settings);

    // Without a warm-up there is nothing to reset: the voltage has just
    // restarted the measurement.
    const std::int64_t warmup_frames = std::int64_t{settings.warmup_seconds} * kFramesPerSecond;
    const std::int64_t last_frame = frames_of_run(settings);
    for (std::int64_t number = 1; number <= last_frame; ++number) {
        if (is_raised(cancel) || is_raised(also_cancel))
            return std::nullopt;
        frame(*session, number);
        if (number == warmup_frames)
            session->reset_measurement();
        if (frames_done != nullptr)
            frames_done->fetch_add(1, std::memory_order_relaxed);
    }

    const World& world = session->world();
    RunResult result;
    result.passed = world.passed;
    result.seconds = world.elapsed;
    result.electrons_per_second =
        world.elapsed == 0 ? 0.0 : static_cast<double>(world.passed) / world.elapsed;
    return result;
}

} // namespace kondrela
