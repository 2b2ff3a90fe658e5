#include "session.h"

#include "electrode_signs.h"

#include <algorithm>

namespace kondrela {

namespace {

// Sets the text and says, as a value label's bit, whether it changed.
std::uint32_t show(ReadoutText& shown, const ReadoutText& text, ValueLabel label)
{
    if (shown == text)
        return 0;
    shown = text;
    return label;
}

// The given seed, or the clock's when there is none.
void seed_random_source(World& world, std::optional<std::uint32_t> seed)
{
    if (seed)
        world.random_state = *seed;
    else
        reseed_from_clock(world);
}

} // namespace

Changes& Changes::merge(const Changes& later)
{
    field = field || later.field;
    field_electrons = field_electrons || later.field_electrons;
    electrodes = electrodes || later.electrodes;
    value_labels |= later.value_labels;
    readouts_live_changed = readouts_live_changed != later.readouts_live_changed;
    measurement_restarted = measurement_restarted || later.measurement_restarted;
    running_changed = running_changed || later.running_changed;
    picture_state_changed = picture_state_changed || later.picture_state_changed;
    return *this;
}

Changes Session::start_up(std::int32_t voltage, std::int32_t speed, std::optional<std::uint32_t> seed)
{
    world_.circuit_closed = 0;
    world_.hop_length = speed + 1;
    world_.running = true;
    model_time_ = 0;
    next_frame_ = kFrameMicroseconds;
    next_tick_ = kClockTickMicroseconds;
    frames_run_ = 0;
    pace_.restart();
    // The bar's position at start, without closing the circuit: the first
    // move of the bar does that.
    world_.voltage = voltage;
    if (signs_shown())
        world_.sign_scale = sign_scale_for(world_.voltage);
    Changes changes = shown_readouts();
    changes.value_labels |= kVoltageValue | kSpeedValue;
    changes.field = true;
    changes.electrodes = true;

    // The lattice comes before the random source is seeded, so it is the
    // same at every start; the electrons are not.
    place_atoms(world_);
    seed_random_source(world_, seed);
    electron_seed_ = world_.random_state;
    seed_electrons(world_);
    follow_.let_go();
    drift_.restart(world_);
    electrons_shown_ = false;
    return changes;
}

Changes Session::advance(std::int64_t elapsed_microseconds)
{
    const std::int64_t real = std::max<std::int64_t>(elapsed_microseconds, 0);
    const std::int64_t model = std::min(real, kCatchUpMicroseconds);
    model_time_ += model;
    Changes changes;
    std::int32_t frames = 0;
    for (;;) {
        if (world_.running && next_frame_ <= model_time_ && next_frame_ <= next_tick_) {
            changes.merge(frame());
            next_frame_ += kFrameMicroseconds;
            ++frames;
        } else if (next_tick_ <= model_time_) {
            clock_tick();
            next_tick_ += kClockTickMicroseconds;
        } else {
            break;
        }
    }
    frames_run_ += frames;
    pace_.record(real, model, frames);
    return changes;
}

Changes Session::frame()
{
    simulate_frame(world_);
    follow_.record(world_);
    electrons_shown_ = true;
    Changes changes;
    changes.field = true;
    changes.field_electrons = true;
    const bool readouts_were_live = readouts_live_;
    const bool measuring_now = readout_step(world_, measure_box_);
    if (measuring_now)
        changes.value_labels = shown_readouts().value_labels;
    if (measuring_now)
        drift_.record(world_);
    else
        drift_.restart(world_);
    if (measuring_now != readouts_live_) {
        readouts_live_ = measuring_now;
        changes.readouts_live_changed = true;
    }
    note_picture_state(changes, readouts_were_live);
    return changes;
}

// The descriptions tell the readouts while they follow the measurement: a
// new text is announced when they did before this change, a turn of that
// state always, and a new voltage always.
void Session::note_picture_state(Changes& changes, bool readouts_were_live) const
{
    const bool readouts_changed = (changes.value_labels & kReadoutValues) != 0;
    if ((readouts_changed && readouts_were_live) || changes.readouts_live_changed
        || (changes.value_labels & kVoltageValue) != 0)
        changes.picture_state_changed = true;
}

Changes Session::regenerate(std::optional<std::uint32_t> seed)
{
    place_atoms(world_);
    seed_random_source(world_, seed);
    electron_seed_ = world_.random_state;
    clear_dynamics(world_);
    seed_electrons(world_);
    thermal_hops(world_);
    motion_pass(world_);
    follow_.let_go();
    drift_.restart(world_);
    electrons_shown_ = true;
    Changes changes;
    changes.field = true;
    changes.field_electrons = true;
    return changes;
}

Changes Session::set_voltage(std::int32_t voltage)
{
    apply_voltage(world_, voltage);
    drift_.restart(world_);
    if (signs_shown())
        world_.sign_scale = sign_scale_for(world_.voltage);
    Changes changes;
    changes.value_labels = kVoltageValue;
    changes.electrodes = true;
    changes.measurement_restarted = true;
    note_picture_state(changes, readouts_live_);
    return changes;
}

Changes Session::set_speed(std::int32_t speed)
{
    world_.hop_length = speed + 1;
    Changes changes;
    changes.value_labels = kSpeedValue;
    return changes;
}

void Session::set_measure_box(bool ticked)
{
    measure_box_ = ticked;
}

Changes Session::toggle_running()
{
    world_.running = !world_.running;
    // The first frame after a start comes a whole frame interval later; a
    // stop is not a slow pace, so the pace is measured afresh either way.
    next_frame_ = model_time_ + kFrameMicroseconds;
    pace_.restart();
    Changes changes;
    changes.running_changed = true;
    return changes;
}

void Session::clock_tick()
{
    kondrela::clock_tick(world_);
}

Changes Session::reset_measurement()
{
    kondrela::reset_measurement(world_);
    drift_.restart(world_);
    Changes changes = shown_readouts();
    changes.measurement_restarted = true;
    note_picture_state(changes, readouts_live_);
    return changes;
}

Changes Session::refresh_readouts()
{
    Changes changes = shown_readouts();
    note_picture_state(changes, readouts_live_);
    return changes;
}

void Session::set_decimal_separator(std::string_view separator)
{
    if (separator.empty() || separator.size() > separator_.size())
        separator = ".";
    std::copy(separator.begin(), separator.end(), separator_.begin());
    separator_size_ = separator.size();
}

Changes Session::follow_at(std::int32_t x, std::int32_t y)
{
    const int electron = ElectronFollow::nearest(world_, x, y);
    if (electron == 0)
        return {};
    if (electron == follow_.electron())
        return let_go();
    follow_.pick(world_, electron);
    return field_changes();
}

Changes Session::follow_next()
{
    follow_.pick(world_, ElectronFollow::next(follow_.electron()));
    return field_changes();
}

Changes Session::follow(std::int32_t electron)
{
    if (electron < 1 || electron > kElectrons)
        return {};
    follow_.pick(world_, electron);
    return field_changes();
}

Changes Session::let_go()
{
    if (follow_.electron() == 0)
        return {};
    follow_.let_go();
    return field_changes();
}

Changes Session::field_changes() const
{
    Changes changes;
    changes.field = true;
    changes.field_electrons = electrons_shown_;
    return changes;
}

bool Session::set_slow_motion(std::int32_t divisor)
{
    if (std::find(kSlowMotionDivisors.begin(), kSlowMotionDivisors.end(), divisor) == kSlowMotionDivisors.end())
        return false;
    slow_motion_ = divisor;
    slowed_remainder_ = 0;
    return true;
}

std::int32_t Session::next_slow_motion() const
{
    const auto at = std::find(kSlowMotionDivisors.begin(), kSlowMotionDivisors.end(), slow_motion_);
    return at + 1 == kSlowMotionDivisors.end() ? kSlowMotionDivisors.front() : *(at + 1);
}

Changes Session::advance_real(std::int64_t elapsed_microseconds)
{
    const std::int64_t real = std::max<std::int64_t>(elapsed_microseconds, 0) + slowed_remainder_;
    slowed_remainder_ = real % slow_motion_;
    return advance(real / slow_motion_);
}

Changes Session::single_frame()
{
    if (world_.running)
        return {};
    return frame();
}

double Session::counted_current() const
{
    return world_.elapsed > 0 ? static_cast<double>(world_.passed) / world_.elapsed : 0.0;
}

Changes Session::shown_readouts()
{
    const ReadoutValues values = readout_values(world_);
    ReadoutText text;
    Changes changes;
    write_integer_text(values.passed, text);
    changes.value_labels |= show(passed_text_, text, kPassedValue);
    write_integer_text(values.rate, text);
    changes.value_labels |= show(rate_text_, text, kRateValue);
    write_number_text(values.time, std::string_view(separator_.data(), separator_size_), text);
    changes.value_labels |= show(time_text_, text, kTimeValue);
    return changes;
}

} // namespace kondrela
