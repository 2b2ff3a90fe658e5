#include "session.h"

#include "electrode_signs.h"

#include <algorithm>

namespace kondrela {

namespace {

// Sets the text and says, as a caption bit, whether it changed.
std::uint32_t show(ReadoutText& shown, const ReadoutText& text, Caption caption)
{
    if (shown == text)
        return 0;
    shown = text;
    return caption;
}

// The given seed, or the clock's when there is none.
void seed_random_source(World& world, std::optional<std::uint32_t> seed)
{
    if (seed)
        world.rand_seed = *seed;
    else
        reseed_from_clock(world);
}

} // namespace

Changes Session::start_up(std::int32_t voltage, std::int32_t speed, std::optional<std::uint32_t> seed)
{
    world_.circuit_closed = 0;
    world_.jitter_step = speed + 1;
    world_.running = true;
    // The bar's position at start, without closing the circuit: the first
    // move of the bar does that.
    world_.voltage = voltage;
    if (signs_shown())
        world_.sign_scale = sign_scale_for(world_.voltage);
    Changes changes = shown_readouts();
    changes.captions |= kVoltageCaption | kSpeedCaption;
    changes.field = true;
    changes.electrodes = true;

    // The lattice comes before the random source is seeded, so it is the
    // same at every start; the electrons are not.
    place_atoms(world_);
    seed_random_source(world_, seed);
    seed_electrons(world_);
    return changes;
}

Changes Session::frame()
{
    simulate_frame(world_);
    ++frames_since_tick_;
    Changes changes;
    changes.field = true;
    changes.field_electrons = true;
    const bool measuring_now = readout_step(world_, measure_box_);
    if (measuring_now)
        changes.captions = shown_readouts().captions;
    if (measuring_now != readouts_live_) {
        readouts_live_ = measuring_now;
        changes.readouts_live_changed = true;
    }
    return changes;
}

Changes Session::regenerate(std::optional<std::uint32_t> seed)
{
    place_atoms(world_);
    seed_random_source(world_, seed);
    clear_dynamics(world_);
    seed_electrons(world_);
    thermal_hops(world_);
    motion_pass(world_);
    Changes changes;
    changes.field = true;
    changes.field_electrons = true;
    return changes;
}

Changes Session::set_voltage(std::int32_t voltage)
{
    apply_voltage(world_, voltage);
    if (signs_shown())
        world_.sign_scale = sign_scale_for(world_.voltage);
    Changes changes;
    changes.captions = kVoltageCaption;
    changes.electrodes = true;
    changes.measurement_restarted = true;
    return changes;
}

Changes Session::set_speed(std::int32_t speed)
{
    world_.jitter_step = speed + 1;
    Changes changes;
    changes.captions = kSpeedCaption;
    return changes;
}

void Session::set_measure_box(bool ticked)
{
    measure_box_ = ticked;
}

Changes Session::toggle_running()
{
    world_.running = !world_.running;
    // A stop is not a slow pace: the count starts again with the frames.
    frames_since_tick_ = 0;
    pace_ticks_ = 0;
    Changes changes;
    changes.running_changed = true;
    return changes;
}

void Session::clock_tick()
{
    kondrela::clock_tick(world_);
    frames_per_tick_[next_tick_] = frames_since_tick_;
    next_tick_ = (next_tick_ + 1) % frames_per_tick_.size();
    pace_ticks_ = std::min(pace_ticks_ + 1, kPaceTicks);
    frames_since_tick_ = 0;
}

double Session::frames_per_clock_second() const
{
    if (pace_ticks_ == 0)
        return 0;
    std::int64_t frames = 0;
    std::size_t tick = next_tick_;
    for (std::int32_t k = 0; k < pace_ticks_; ++k) {
        tick = (tick + frames_per_tick_.size() - 1) % frames_per_tick_.size();
        frames += frames_per_tick_[tick];
    }
    return static_cast<double>(frames) * kClockTicksPerSecond / pace_ticks_;
}

Changes Session::reset_measurement()
{
    kondrela::reset_measurement(world_);
    Changes changes = shown_readouts();
    changes.measurement_restarted = true;
    return changes;
}

Changes Session::refresh_readouts()
{
    return shown_readouts();
}

void Session::set_decimal_separator(std::string_view separator)
{
    if (separator.empty() || separator.size() > separator_.size())
        separator = ".";
    std::copy(separator.begin(), separator.end(), separator_.begin());
    separator_size_ = separator.size();
}

Changes Session::shown_readouts()
{
    const ReadoutValues values = readout_values(world_);
    ReadoutText text;
    Changes changes;
    write_integer_text(values.passed, text);
    changes.captions |= show(passed_text_, text, kPassedCaption);
    write_integer_text(values.rate, text);
    changes.captions |= show(rate_text_, text, kRateCaption);
    write_number_text(values.time, std::string_view(separator_.data(), separator_size_), text);
    changes.captions |= show(time_text_, text, kTimeCaption);
    return changes;
}

} // namespace kondrela
