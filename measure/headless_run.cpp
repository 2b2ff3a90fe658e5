#include "headless_run.h"

#include "session.h"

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

HeadlessRun::HeadlessRun(const RunSettings& settings)
    : settings_(settings)
    , session_(std::make_unique<Session>())
{
    start_up(*session_, settings_);
}

HeadlessRun::~HeadlessRun() = default;

// Without a warm-up there is nothing to reset: the voltage has just
// restarted the measurement.
std::int64_t HeadlessRun::run_frames(std::int64_t frames)
{
    const std::int64_t warmup_frames = std::int64_t{settings_.warmup_seconds} * kFramesPerSecond;
    const std::int64_t last_frame = total_frames();
    std::int64_t run = 0;
    while (run < frames && frames_run_ < last_frame) {
        // One frame interval of the time base runs one frame, and the clock
        // tick that falls due with every tenth.
        const std::int64_t number = ++frames_run_;
        session_->advance(kFrameMicroseconds);
        if (number == warmup_frames)
            session_->reset_measurement();
        ++run;
    }
    return run;
}

bool HeadlessRun::finished() const
{
    return frames_run_ >= total_frames();
}

std::int64_t HeadlessRun::frames_run() const
{
    return frames_run_;
}

std::int64_t HeadlessRun::total_frames() const
{
    return frames_of_run(settings_);
}

RunResult HeadlessRun::result() const
{
    const World& world = session_->world();
    RunResult result;
    result.passed = world.passed;
    result.seconds = world.elapsed;
    result.electrons_per_second =
        world.elapsed == 0 ? 0.0 : static_cast<double>(world.passed) / world.elapsed;
    return result;
}

std::optional<RunResult> detail::run_headless(const RunSettings& settings,
                                              const std::atomic<bool>* cancel,
                                              const std::atomic<bool>* also_cancel,
                                              std::atomic<std::uint64_t>* frames_done)
{
    HeadlessRun run(settings);
    while (!run.finished()) {
        if (is_raised(cancel) || is_raised(also_cancel))
            return std::nullopt;
        run.run_frames(1);
        if (frames_done != nullptr)
            frames_done->fetch_add(1, std::memory_order_relaxed);
    }
    return run.result();
}

} // namespace kondrela
