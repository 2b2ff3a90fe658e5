#pragma once
// The window's behaviour without the window: one piece of metal and all that
// the window does with it. A front-end forwards its controls' changes and its
// timers' ticks here and draws what the answers tell it to; it keeps no model
// state of its own. Nothing here throws, allocates after construction or
// knows a toolkit, so the same session runs behind the Qt window, the
// headless measurement and the web page.

#include "drift.h"
#include "follow.h"
#include "frames_ahead.h"
#include "measurement.h"
#include "pace_meter.h"
#include "polite_announcer.h"
#include "step_schedule.h"
#include "work_clock.h"
#include "world.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace kondrela {

// The most model time one step of the time base runs: after a stall the
// model catches up this far and no further, so a stall brings no burst of
// frames that would freeze the front-end longer still.
constexpr std::int64_t kCatchUpMicroseconds = 250'000;
// The slow motion's divisors of real time, in the order the next one goes
// round them.
inline constexpr std::array<std::int32_t, 4> kSlowMotionDivisors{1, 2, 5, 10};
// No limit on the processor time one step of the time base may take.
constexpr std::int64_t kUnlimitedWork = INT64_MAX;
// The processor time one step of the time base may take when the front-end
// shows a picture every display_interval: half of it, the other half left
// for drawing. A computer too slow for the model's pace then sees the model
// slow down evenly and its pictures keep coming. A display faster than the
// model's frames shows some of them twice; its budget is a frame's, so that
// the model's pace does not hang on the screen's.
constexpr std::int64_t work_budget_for(std::int64_t display_interval_microseconds)
{
    return std::max(display_interval_microseconds, kFrameMicroseconds) / 2;
}

// The value labels a front-end shows for the session, a bit each in
// Changes::value_labels.
enum ValueLabel : std::uint32_t {
    kVoltageValue = 1u << 0,  // voltage()
    kSpeedValue = 1u << 1,    // speed()
    kTimeValue = 1u << 2,     // time_text()
    kPassedValue = 1u << 3,   // passed_text()
    kRateValue = 1u << 4,     // rate_text()
};
constexpr std::uint32_t kReadoutValues = kTimeValue | kPassedValue | kRateValue;

// What a call changed of what a front-end shows.
struct Changes {
    // The field is to be drawn anew from the world: cleared, the atoms, and
    // the electrons too when field_electrons is set.
    bool field = false;
    bool field_electrons = false;
    bool electrodes = false;             // both panels, from signs_shown() and sign_scale()
    std::uint32_t value_labels = 0;      // ValueLabel bits whose text changed
    bool readouts_live_changed = false;  // readouts_live() turned
    bool measurement_restarted = false;  // by a new voltage or the reset
    bool running_changed = false;
    // The pictures' descriptions tell the voltage and, while the readouts
    // are live, the readouts: announce them anew.
    bool picture_state_changed = false;
    // The scene's summary is due to be told, politely (polite_announcer.h).
    bool scene_to_tell = false;

    // The changes of several calls drawn at once. Drawing reads the session
    // as it stands, so the union draws the same; readouts_live() turning
    // twice over is no turn.
    Changes& merge(const Changes& later);

    bool operator==(const Changes&) const = default;
};

// What a run of frames computed elsewhere (the page's model worker, on a
// session of its own) starts from: everything a frame and a clock tick read
// and write, the schedule of the next step, and the generation of the frames
// ahead it continues: a session's frames ahead are of a new generation each
// time it forgets them.
struct AheadStart {
    ShownState state;
    bool measure_box;
    std::array<char, ReadoutText::kLongestSeparator> separator;
    std::size_t separator_size;
    std::int64_t next_frame;
    std::int64_t next_tick;
    std::uint32_t generation;
};

// One step computed elsewhere, what it changed, and its generation.
struct ComputedStep {
    StepAhead step;
    Changes changes;
    std::uint32_t generation;
};

// What a session makes of a step computed elsewhere.
enum class StepTaken {
    taken,     // it is the next step ahead, now in the ring
    not_yet,   // the ring is full or the animation stands: offer it again later
    outdated,  // of another generation, or a step the session has already taken
};

class Session {
public:
    // The window's start-up with its bars at these settings: the readouts,
    // the start-up lattice (the same at every start), then the random source
    // from the seed or, without one, from the clock, and the electrons. The
    // field shows the atoms only.
    Changes start_up(std::int32_t voltage, std::int32_t speed, std::optional<std::uint32_t> seed);

    // The time base: runs what falls due in the next elapsed span of real
    // time, up to kCatchUpMicroseconds of model time, in the order of the
    // StepSchedule; while the animation stands, the ticks go on and the
    // frames do not, and after a start the first frame falls due one frame
    // interval later. Returns the changes of everything it ran, merged. A
    // negative span counts as none.
    //
    // The frames are computed ahead, a run of them back to back while the
    // caches are warm, and shown when they fall due; every reader reads the
    // frame shown. Any other call that changes the session goes back to that
    // frame and forgets those computed ahead, so nothing depends on when a
    // frame was computed. Computing stops once the step has taken
    // budget_microseconds by the work clock (after its first frame, so the
    // picture always moves on): the model then reaches less model time than
    // it was given, it and its clock run slower evenly and the pace report
    // tells how much.
    Changes advance(std::int64_t elapsed_microseconds, std::int64_t budget_microseconds = kUnlimitedWork);
    // The clock the budget is measured with (the steady clock by default).
    // The frames computed ahead by the last one are forgotten: what comes
    // next is computed and measured by the new one.
    void set_work_clock(const WorkClock& clock)
    {
        drop_frames_ahead();
        work_clock_ = clock;
    }
    // Frames ahead computed by another session (the page's worker): this
    // session's state after its last step computed, to start from
    // (ahead_start); the other continues from it (compute_from) and computes
    // step after step (compute_step, false while the animation stands); this
    // one takes each into its ring when it is the next one (take_step).
    // A change that forgets the frames ahead starts a new generation, and
    // steps of another are outdated; so does a run this session computes
    // itself, after which the other is to go on from its end.
    std::uint32_t ahead_generation() const { return generation_; }
    // While the other delivers, this one computes no frames itself: with
    // none taken in time, the model falls behind (and the pace report says
    // so) rather than the picture waiting for this session's own.
    void set_frames_from_elsewhere(bool elsewhere) { frames_from_elsewhere_ = elsewhere; }
    void ahead_start(AheadStart& into) const;
    void compute_from(const AheadStart& start);
    bool compute_step(ComputedStep& into);
    StepTaken take_step(const ComputedStep& computed);
    std::int64_t steps_taken() const { return steps_taken_; }
    // The steps computed ahead of the frame on screen, waiting to be shown.
    std::size_t steps_ahead() const { return ahead_.size(); }
    // The model time of the next frame this session computes or shows.
    std::int64_t next_frame_due() const { return schedule_.next_frame; }

    // The model time the time base has reached, and what it ran in it.
    std::int64_t model_microseconds() const { return model_time_; }
    std::int64_t frames_run() const { return frames_run_; }
    std::int64_t clock_ticks() const { return schedule_.next_tick / kClockTickMicroseconds - 1; }
    // How the model kept pace with real time over about the last 5 s of it,
    // since start-up or the last stop or start.
    PaceReport pace_report() const { return pace_.report(); }

    // One frame: the atoms placed, the electrons' hops and motion pass, then
    // the readout step with the measure box as it stands. The time base runs
    // the frames; a tool or test that steps the model by hand calls this.
    Changes frame();

    // A new piece of metal, the random source from the seed or the clock; its
    // electrons make one hop and one motion pass.
    Changes regenerate(std::optional<std::uint32_t> seed = std::nullopt);

    // The voltage bar: closes the circuit above 0 V, restarts the measurement
    // and sizes the electrode signs. The readouts wait for the next frame.
    Changes set_voltage(std::int32_t voltage);
    // The speed bar, 1..5: the thermal hops' reach.
    Changes set_speed(std::int32_t speed);
    // The measure box, read by every frame's readout step.
    void set_measure_box(bool ticked);
    Changes toggle_running();
    // One 100 ms tick of the measurement clock, whether frames run or not;
    // as frame(), the time base's to call.
    void clock_tick();
    Changes reset_measurement();
    // The readouts shown again from the world as it stands.
    Changes refresh_readouts();

    // The separator of the time readout, from the user's locale; used from
    // the next refresh of the readouts on. One longer than
    // ReadoutText::kLongestSeparator bytes is taken as ".".
    void set_decimal_separator(std::string_view separator);

    std::int32_t voltage() const { return world_.voltage; }
    std::int32_t speed() const { return world_.hop_length - 1; }
    bool running() const { return world_.running; }
    bool measure_box_ticked() const { return measure_box_; }
    // The box is ticked and the circuit closed: the clock and count run.
    bool measuring() const { return measure_box_ && world_.circuit_closed == 1; }
    // The readouts follow the measurement: the last frame saw the box ticked.
    // Otherwise they stand still.
    bool readouts_live() const { return readouts_live_; }
    // The electrode panels carry signs from 1 V up, sign_scale() steps large.
    bool signs_shown() const { return world_.voltage > 0; }
    std::int32_t sign_scale() const { return world_.sign_scale; }

    std::string_view time_text() const { return time_text_.view(); }
    std::string_view passed_text() const { return passed_text_.view(); }
    std::string_view rate_text() const { return rate_text_.view(); }

    // Following one electron. A point of the field picks the nearest electron
    // within kPickReach, or lets go when that is the one followed; a point
    // near none changes nothing. The next one goes round the electrons by
    // index. A regeneration lets go; a stop or start does not.
    Changes follow_at(std::int32_t x, std::int32_t y);
    Changes follow_next();
    Changes let_go();
    // Follows the electron of that index, 1..kElectrons; any other index
    // changes nothing.
    Changes follow(std::int32_t electron);
    const ElectronFollow& followed() const { return follow_; }
    std::int32_t followed_electron() const { return follow_.electron(); }

    // The drift of all electrons over the frames the measurement has run
    // since it last started, and the current it implies (drift.h); the
    // counted current beside it is the net count per measured second.
    DriftFigures drift_figures() const { return drift_.figures(kFramesPerSecond); }
    double counted_current() const;
    FollowedFigures followed_figures() const { return follow_.figures(kFramesPerSecond); }
    // The drift since the voltage was last set, measured or not: what the
    // scene's description says of it.
    DriftFigures scene_drift_figures() const { return scene_drift_.figures(kFramesPerSecond); }
    // The scene's summary was told on request (the next one unasked waits
    // its gap after it).
    void scene_told() { scene_announcer_.told(real_time_); }

    // Slow motion: the model time runs at 1/divisor of real time (1, 2, 5
    // or 10; any other divisor is refused and changes nothing). Frames and
    // clock slow together, so a clock second still holds kFramesPerSecond
    // frames and the current per clock second is unchanged. The next
    // divisor goes round them.
    bool set_slow_motion(std::int32_t divisor);
    std::int32_t slow_motion() const { return slow_motion_; }
    std::int32_t next_slow_motion() const;
    // What a front-end's timer calls: the real time that passed, slowed, into
    // advance(). The remainder of the division waits for the next call.
    Changes advance_real(std::int64_t elapsed_microseconds, std::int64_t budget_microseconds = kUnlimitedWork);
    // While the animation stands: exactly one frame, drawn; the clock does
    // not tick for it, as no model time passes. Running, it changes nothing.
    Changes single_frame();

    // The seed the present electrons were seeded from, the clock's when none
    // was given: a start-up from it seeds them alike.
    std::uint32_t electron_seed() const { return electron_seed_; }

    // The world of the frame on screen. Only to read: the frames computed
    // ahead were computed from it, so a change made here would be undone by
    // the next frame shown.
    const World& world() const { return world_; }
    // For tests and tools that set up a world by hand: the frames computed
    // ahead are forgotten, then the edit changes the frame on screen, from
    // which the next run is computed. The world is lent for the edit only, so
    // no reference to it outlives the frames it was meant for.
    template <class Edit>
    void forget_frames_ahead_and_edit_world(Edit&& edit)
    {
        drop_frames_ahead();
        std::forward<Edit>(edit)(world_);
    }

private:
    // Back to the frame on screen: the frames computed ahead are forgotten.
    void drop_frames_ahead()
    {
        ahead_.clear(schedule_.next_frame, schedule_.next_tick);
        ++generation_;
    }
    // Computes a run of frames, and the ticks among them, after the last one
    // computed, until the run is whole or the work clock passes stop_at.
    // Says whether it stopped for the time.
    bool compute_ahead(std::int64_t stop_at);
    // The schedule after the last step in the ring, which the next step
    // computed continues. Pushing that step (its state and changes in the
    // ring's back slot) moves it on.
    StepSchedule ahead_schedule() const { return {ahead_.next_frame(), ahead_.next_tick()}; }
    void push_next_ahead();
    Changes run_step(bool frame);
    void copy_shown_state(ShownState& into) const;
    void show_state(const ShownState& state);
    Changes run_frame();
    void record_shown_frame(const World& world, bool measuring);
    Changes shown_readouts();
    // The rule of when the pictures' descriptions are announced anew.
    void note_picture_state(Changes& changes, bool readouts_were_live) const;

    // A change of the followed electron: the field anew, and the scene to tell.
    Changes followed_changes();
    // The field as a front-end last drew it, with its electrons or without.
    Changes field_changes() const;

    World world_{};
    ElectronFollow follow_;
    DriftMeter drift_;
    DriftMeter scene_drift_;
    PoliteAnnouncer scene_announcer_;
    std::int64_t real_time_ = 0;  // microseconds the time base was given, unslowed
    bool electrons_shown_ = false;
    std::int32_t slow_motion_ = 1;
    std::uint32_t electron_seed_ = 0;
    std::int64_t slowed_remainder_ = 0;
    bool measure_box_ = false;
    bool readouts_live_ = false;
    std::array<char, ReadoutText::kLongestSeparator> separator_{'.'};
    std::size_t separator_size_ = 1;
    ReadoutText time_text_;
    ReadoutText passed_text_;
    ReadoutText rate_text_;
    // The time base, in model microseconds since start-up.
    std::int64_t model_time_ = 0;
    StepSchedule schedule_;
    std::int64_t frames_run_ = 0;
    PaceMeter pace_;
    FramesAhead ahead_{kFrameMicroseconds, kClockTickMicroseconds};
    ShownState parked_{};  // the frame on screen while a run is computed
    std::array<Changes, FramesAhead::kCapacity> ahead_changes_{};
    WorkClock work_clock_ = WorkClock::steady();
    std::uint32_t generation_ = 0;
    bool frames_from_elsewhere_ = false;
    std::int64_t steps_taken_ = 0;
};

} // namespace kondrela
