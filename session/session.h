#pragma once
// The window's behaviour without the window: one piece of metal and all that
// the window does with it. A front-end forwards its controls' changes and its
// timers' ticks here and draws what the answers tell it to; it keeps no model
// state of its own. Nothing here throws, allocates after construction or
// knows a toolkit, so the same session runs behind the Qt window, the
// headless measurement and the web page.

#include "measurement.h"
#include "world.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kondrela {

// The model's pace: frames and clock ticks per second of real time.
constexpr int kFramesPerSecond = 100;
constexpr int kClockTicksPerSecond = 10;
constexpr int kFramesPerClockTick = kFramesPerSecond / kClockTicksPerSecond;
constexpr int kFrameIntervalMs = 1000 / kFramesPerSecond;
constexpr int kClockIntervalMs = 1000 / kClockTicksPerSecond;

// The captions a front-end shows for the session, a bit each in
// Changes::captions.
enum Caption : std::uint32_t {
    kVoltageCaption = 1u << 0,  // voltage()
    kSpeedCaption = 1u << 1,    // speed()
    kTimeCaption = 1u << 2,     // time_text()
    kPassedCaption = 1u << 3,   // passed_text()
    kRateCaption = 1u << 4,     // rate_text()
};
constexpr std::uint32_t kReadoutCaptions = kTimeCaption | kPassedCaption | kRateCaption;

// What a call changed of what a front-end shows.
struct Changes {
    // The field is to be drawn anew from the world: cleared, the atoms, and
    // the electrons too when field_electrons is set.
    bool field = false;
    bool field_electrons = false;
    bool electrodes = false;             // both panels, from signs_shown() and sign_scale()
    std::uint32_t captions = 0;          // Caption bits whose text changed
    bool readouts_live_changed = false;  // readouts_live() turned
    bool measurement_restarted = false;  // by a new voltage or the reset
    bool running_changed = false;
};

class Session {
public:
    // The window's start-up with its bars at these settings: the readouts,
    // the start-up lattice (the same at every start), then the random source
    // from the seed or, without one, from the clock, and the electrons. The
    // field shows the atoms only.
    Changes start_up(std::int32_t voltage, std::int32_t speed, std::optional<std::uint32_t> seed);

    // One frame: the atoms placed, the electrons' hops and motion pass, then
    // the readout step with the measure box as it stands.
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
    // One 100 ms tick of the measurement clock, whether frames run or not.
    void clock_tick();
    Changes reset_measurement();
    // The readouts shown again from the world as it stands.
    Changes refresh_readouts();

    // The separator of the time readout, from the user's locale; used from
    // the next refresh of the readouts on. One longer than
    // ReadoutText::kLongestSeparator bytes is taken as ".".
    void set_decimal_separator(std::string_view separator);

    std::int32_t voltage() const { return world_.voltage; }
    std::int32_t speed() const { return world_.jitter_step - 1; }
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

    // The pace the frames keep against the clock: frames per clock second
    // over the last kPaceTicks clock ticks (fewer before that many came since
    // start-up or the last start), 0 before the first. The model counts
    // electrons per clock second, so a front-end whose frames fall behind
    // kFramesPerSecond shows a current low by this pace over that.
    static constexpr int kPaceTicks = 5 * kClockTicksPerSecond;
    double frames_per_clock_second() const;
    // The clock seconds that pace is taken over.
    double pace_seconds() const { return static_cast<double>(pace_ticks_) / kClockTicksPerSecond; }

    std::string_view time_text() const { return time_text_.view(); }
    std::string_view passed_text() const { return passed_text_.view(); }
    std::string_view rate_text() const { return rate_text_.view(); }

    const World& world() const { return world_; }
    // For tests and tools that set up a world by hand.
    World& world() { return world_; }

private:
    Changes shown_readouts();

    World world_{};
    bool measure_box_ = false;
    bool readouts_live_ = false;
    std::array<char, ReadoutText::kLongestSeparator> separator_{'.'};
    std::size_t separator_size_ = 1;
    ReadoutText time_text_;
    ReadoutText passed_text_;
    ReadoutText rate_text_;
    // Frames since the last clock tick, and in each of the last ticks.
    std::int32_t frames_since_tick_ = 0;
    std::array<std::int32_t, kPaceTicks> frames_per_tick_{};
    std::size_t next_tick_ = 0;
    std::int32_t pace_ticks_ = 0;
};

} // namespace kondrela
