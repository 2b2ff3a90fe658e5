#include "session.h"

#include "electrode_signs.h"

#include <algorithm>
#include <utility>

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
    drop_frames_ahead();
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

Changes Session::advance(std::int64_t elapsed_microseconds, std::int64_t budget_microseconds)
{
    const std::int64_t real = std::max<std::int64_t>(elapsed_microseconds, 0);
    const std::int64_t target = model_time_ + std::min(real, kCatchUpMicroseconds);
    const std::int64_t began = work_clock_.read();
    const std::int64_t stop_at = budget_microseconds > INT64_MAX - began ? INT64_MAX : began + budget_microseconds;
    const std::int64_t model_before = model_time_;
    Changes changes;
    std::int32_t frames = 0;
    bool out_of_time = false;
    bool spent = false;  // the last run stopped for the budget
    for (;;) {
        if (!world_.running) {
            // Only the clock runs, at no cost worth computing ahead.
            if (next_tick_ > target)
                break;
            kondrela::clock_tick(world_);
            next_tick_ += kClockTickMicroseconds;
            continue;
        }
        if (std::min(ahead_.next_frame(), ahead_.next_tick()) > target && ahead_.empty())
            break;
        if (ahead_.empty()) {
            if (spent || frames_from_elsewhere_) {
                out_of_time = true;
                break;
            }
            spent = compute_ahead(stop_at);
        }
        const StepAhead& step = ahead_.front();
        if (step.due > target)
            break;
        changes.merge(ahead_changes_[ahead_.front_index()]);
        model_time_ = step.due;
        if (step.frame) {
            next_frame_ = step.due + kFrameMicroseconds;
            record_shown_frame(step.state.world, step.state.readouts_live);
            ++frames;
        } else {
            next_tick_ = step.due + kClockTickMicroseconds;
        }
        if (ahead_.size() == 1 || ahead_.at((ahead_.front_index() + 1) % FramesAhead::kCapacity).due > target)
            show_state(step.state);
        ahead_.pop();
    }
    if (!world_.running)
        drop_frames_ahead();
    // Short of time, the model stops at its last step: it falls behind.
    if (!out_of_time)
        model_time_ = target;
    frames_run_ += frames;
    pace_.record(real, model_time_ - model_before, frames);
    return changes;
}

bool Session::compute_ahead(std::int64_t stop_at)
{
    ++generation_;
    bool spent = false;
    copy_shown_state(parked_);
    if (!ahead_.empty())
        show_state(ahead_.back().state);
    std::int64_t last_frame = INT64_MAX;
    while (ahead_.frames() < FramesAhead::kRunFrames && !ahead_.full()) {
        const std::size_t slot = ahead_.back_index();
        const bool frame_first = next_ahead_is_frame();
        // Out of time, the run still takes the tick that falls due with its
        // last frame: the model's time stops there.
        if (spent && (frame_first || ahead_.next_tick() > last_frame))
            break;
        ahead_changes_[slot] = run_step(frame_first);
        copy_shown_state(ahead_.at(slot).state);
        const std::int64_t due = push_next_ahead();
        if (frame_first && work_clock_.read() >= stop_at) {
            spent = true;
            last_frame = due;
        }
    }
    show_state(parked_);
    return spent;
}

void Session::ahead_start(AheadStart& into) const
{
    if (ahead_.empty())
        copy_shown_state(into.state);
    else
        into.state = ahead_.back().state;
    into.measure_box = measure_box_;
    into.separator = separator_;
    into.separator_size = separator_size_;
    into.next_frame = ahead_.next_frame();
    into.next_tick = ahead_.next_tick();
    into.generation = generation_;
}

void Session::compute_from(const AheadStart& start)
{
    show_state(start.state);
    measure_box_ = start.measure_box;
    separator_ = start.separator;
    separator_size_ = std::min(start.separator_size, separator_.size());
    next_frame_ = start.next_frame;
    next_tick_ = start.next_tick;
    ahead_.clear(next_frame_, next_tick_);
    generation_ = start.generation;
}

// The step after the last, as compute_ahead() computes it.
bool Session::compute_step(ComputedStep& into)
{
    if (!world_.running)
        return false;
    const bool frame_first = next_frame_ <= next_tick_;
    into.changes = run_step(frame_first);
    if (frame_first) {
        into.step.due = next_frame_;
        next_frame_ += kFrameMicroseconds;
    } else {
        into.step.due = next_tick_;
        next_tick_ += kClockTickMicroseconds;
    }
    into.step.frame = frame_first;
    copy_shown_state(into.step.state);
    into.generation = generation_;
    return true;
}

StepTaken Session::take_step(const ComputedStep& computed)
{
    const bool frame_next = next_ahead_is_frame();
    const std::int64_t due = frame_next ? ahead_.next_frame() : ahead_.next_tick();
    // Steps in their order: by due time, a frame before the tick of its time.
    const auto order = [](std::int64_t at, bool frame) { return std::pair{at, frame ? 0 : 1}; };
    const auto offered = order(computed.step.due, computed.step.frame);
    const auto expected = order(due, frame_next);
    if (computed.generation != generation_ || offered < expected)
        return StepTaken::outdated;
    if (!world_.running || ahead_.full() || offered > expected)
        return StepTaken::not_yet;
    const std::size_t slot = ahead_.back_index();
    ahead_.at(slot).state = computed.step.state;
    ahead_changes_[slot] = computed.changes;
    push_next_ahead();
    ++steps_taken_;
    return StepTaken::taken;
}

// A frame, or a tick of the clock, which changes nothing drawn.
Changes Session::run_step(bool frame)
{
    if (frame)
        return run_frame();
    kondrela::clock_tick(world_);
    return Changes{};
}

std::int64_t Session::push_next_ahead()
{
    const std::int64_t next_frame = ahead_.next_frame();
    const std::int64_t next_tick = ahead_.next_tick();
    if (next_ahead_is_frame()) {
        ahead_.push(true, next_frame, next_frame + kFrameMicroseconds, next_tick);
        return next_frame;
    }
    ahead_.push(false, next_tick, next_frame, next_tick + kClockTickMicroseconds);
    return next_tick;
}

void Session::copy_shown_state(ShownState& into) const
{
    into.world = world_;
    into.readouts_live = readouts_live_;
    into.time_text = time_text_;
    into.passed_text = passed_text_;
    into.rate_text = rate_text_;
}

void Session::show_state(const ShownState& state)
{
    world_ = state.world;
    readouts_live_ = state.readouts_live;
    time_text_ = state.time_text;
    passed_text_ = state.passed_text;
    rate_text_ = state.rate_text;
}

Changes Session::frame()
{
    drop_frames_ahead();
    const Changes changes = run_frame();
    record_shown_frame(world_, readouts_live_);
    return changes;
}

// The followed electron's trail and the drift count the frames as they are
// shown, not as they were computed ahead.
void Session::record_shown_frame(const World& world, bool measuring)
{
    follow_.record(world);
    if (measuring)
        drift_.record(world);
    else
        drift_.restart(world);
}

Changes Session::run_frame()
{
    simulate_frame(world_);
    electrons_shown_ = true;
    Changes changes;
    changes.field = true;
    changes.field_electrons = true;
    const bool readouts_were_live = readouts_live_;
    const bool measuring_now = readout_step(world_, measure_box_);
    if (measuring_now)
        changes.value_labels = shown_readouts().value_labels;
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
    drop_frames_ahead();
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
    drop_frames_ahead();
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
    drop_frames_ahead();
    world_.hop_length = speed + 1;
    Changes changes;
    changes.value_labels = kSpeedValue;
    return changes;
}

void Session::set_measure_box(bool ticked)
{
    drop_frames_ahead();
    measure_box_ = ticked;
}

Changes Session::toggle_running()
{
    world_.running = !world_.running;
    // The first frame after a start comes a whole frame interval later; a
    // stop is not a slow pace, so the pace is measured afresh either way.
    next_frame_ = model_time_ + kFrameMicroseconds;
    drop_frames_ahead();
    pace_.restart();
    Changes changes;
    changes.running_changed = true;
    return changes;
}

void Session::clock_tick()
{
    drop_frames_ahead();
    kondrela::clock_tick(world_);
}

Changes Session::reset_measurement()
{
    drop_frames_ahead();
    kondrela::reset_measurement(world_);
    drift_.restart(world_);
    Changes changes = shown_readouts();
    changes.measurement_restarted = true;
    note_picture_state(changes, readouts_live_);
    return changes;
}

Changes Session::refresh_readouts()
{
    drop_frames_ahead();
    Changes changes = shown_readouts();
    note_picture_state(changes, readouts_live_);
    return changes;
}

void Session::set_decimal_separator(std::string_view separator)
{
    drop_frames_ahead();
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

Changes Session::advance_real(std::int64_t elapsed_microseconds, std::int64_t budget_microseconds)
{
    const std::int64_t real = std::max<std::int64_t>(elapsed_microseconds, 0) + slowed_remainder_;
    slowed_remainder_ = real % slow_motion_;
    return advance(real / slow_motion_, budget_microseconds);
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
