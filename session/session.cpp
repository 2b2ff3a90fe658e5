// The model's own steps as the session runs them: start-up, a new piece of
// metal, a frame and what a frame on screen records, and the state a
// front-end reads, as it is parked and shown.
#include "session.h"

#include "electrode_signs.h"

namespace kondrela {

namespace {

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
    scene_to_tell = scene_to_tell || later.scene_to_tell;
    return *this;
}

Changes Session::start_up(std::int32_t voltage, std::int32_t speed, std::optional<std::uint32_t> seed)
{
    world_.circuit_closed = 0;
    world_.hop_length = speed + 1;
    world_.running = true;
    model_time_ = 0;
    schedule_ = StepSchedule{};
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
    scene_drift_.restart(world_);
    electrons_shown_ = false;
    return changes;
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
    scene_drift_.restart(world_);
    electrons_shown_ = true;
    Changes changes;
    changes.field = true;
    changes.field_electrons = true;
    return changes;
}

Changes Session::frame()
{
    drop_frames_ahead();
    const Changes changes = run_frame();
    record_shown_frame(world_, readouts_live_);
    return changes;
}

// A frame, or a tick of the clock, which changes nothing drawn.
Changes Session::run_step(bool frame)
{
    if (frame)
        return run_frame();
    kondrela::clock_tick(world_);
    return Changes{};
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

// The followed electron's trail and the drift count the frames as they are
// shown, not as they were computed ahead.
void Session::record_shown_frame(const World& world, bool measuring)
{
    follow_.record(world);
    scene_drift_.record(world);
    if (measuring)
        drift_.record(world);
    else
        drift_.restart(world);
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

} // namespace kondrela
